// Game time is the server's: the host's clock plus the offset learnt from the last answer. All times are seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

extern std::int64_t g_nServerTime; // of the last answer; -1 before the first
extern std::int64_t g_nAdjustTime;

std::int64_t getNowTime(std::int64_t offset);
inline std::int64_t serverNow() {
    return getNowTime(g_nAdjustTime);
}
std::int64_t getSystemTime();
std::int64_t getCurrentTimeMills();
void adjust2ServerTime(std::string_view date);

// Dates are "yyyyMMddHHmmss", in the host's time zone.
std::int64_t dateToLongLong(std::string_view date);
// 0 for an empty text.
std::int64_t convert2TimeSec(std::string_view date);
std::string longlongToDate(std::int64_t time, std::string_view format);
std::string getServerDateString(std::int64_t time);

struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
CalendarTime parseDate(std::string_view date);
CalendarTime calendarTime(std::int64_t time);

// 0 Sunday to 6 Saturday.
int getDayOfDate(int year, int month, int day);
// 1 Sunday to 7 Saturday.
int getDayOfWeek(std::int64_t time);
// The start of the next such weekday (1 to 7) after the time's date.
std::int64_t getTargetTimeOfNextDayOfWeek(int weekday, std::int64_t time);

// Times of today, as hour * 100 + minute. Only the end counts.
bool isActiveEventTime(int startHhmm, int endHhmm);
// Whole minutes left, less one.
int getRemainActiveEventTime(int endHhmm);

// "2d 5h", "5h 3m", "3m 20s", "20s".
std::string getRemainTimeString(std::int64_t seconds);
// The same for the time left until a moment, or passed since it.
std::string getRemainDateString(std::int64_t time, bool elapsed);
