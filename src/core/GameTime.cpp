/*
 * Keeps game time by adding a stored offset to the host's clock, and turns seconds into date text
 * and back through host calls. adjust2ServerTime sets the offset; until it runs, the offset is 0
 * and the host's clock counts unshifted. Calendar fields are cut out of a time's formatted date
 * text, and the weekday functions build on them.
 */
#include "core/GameTime.h"

#include "core/Format.h"
#include "core/GlobalReset.h"
#include "core/Strings.h"
#include "host/HostCalls.h"

#include <algorithm>

std::int64_t g_nServerTime = -1;
std::int64_t g_nAdjustTime = 0;
static const GlobalReset reset(g_nServerTime, g_nAdjustTime);

namespace {

constexpr int kDaysPerWeek = 7;

std::int64_t secondsUntilToday(int hhmm) {
    const std::int64_t now = serverNow();
    const std::string today = getServerDateString(now).substr(0, std::string_view("yyyyMMdd").size());
    // Today's date and the wanted time are joined into one date text: at noon on 3 May 2024, 1230
    // gives "20240503123000" and so 1800 seconds. The result is negative once that time has
    // passed.
    return dateToLongLong(formatText("%s%02d%02d00", today, hhmm / 100, hhmm % 100)) - now;
}

} // namespace

std::int64_t getNowTime(std::int64_t offset) {
    return getNowTimeJNI() + offset;
}

std::int64_t getSystemTime() {
    return getSystemTimeJNI();
}

std::int64_t getCurrentTimeMills() {
    return getCurrentTimeMillsJNI();
}

void adjust2ServerTime(std::string_view date) {
    g_nServerTime = dateToLongLong(date);
    g_nAdjustTime = g_nServerTime - getSystemTime();
}

std::int64_t dateToLongLong(std::string_view date) {
    return dateToLongLongJNI(date);
}

std::int64_t convert2TimeSec(std::string_view date) {
    return date.empty() ? 0 : dateToLongLong(date);
}

std::string longlongToDate(std::int64_t time, std::string_view format) {
    // Unsigned, so that an absurd time from a server wraps instead of overflowing.
    return longlongToDateJNI(static_cast<std::int64_t>(static_cast<std::uint64_t>(time) * 1000), format);
}

std::string getServerDateString(std::int64_t time) {
    return longlongToDate(time, "yyyyMMddHHmmss");
}

CalendarTime parseDate(std::string_view date) {
    const auto field = [date](int start, int end) { return intValue(substr(date, start, end)); };
    return {field(0, 4), field(4, 6), field(6, 8), field(8, 10), field(10, 12), field(12, 14)};
}

CalendarTime calendarTime(std::int64_t time) {
    return parseDate(getServerDateString(time));
}

// Zeller's congruence.
int getDayOfDate(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end.
    if (month <= 2) {
        month += 12;
        --year;
    }
    const int yearOfCentury = year % 100;
    const int century = year / 100;
    // Adding 5 * century, where the textbook subtracts twice the century, keeps the sum from going
    // negative before the remainder. For 3 May 2024 it is 3 + 15 + 24 + 6 + 5 + 100 - 1 = 152, and
    // 152 % 7 = 5, a Friday.
    return (day + 26 * (month + 1) / 10 + yearOfCentury + yearOfCentury / 4 + century / 4 + 5 * century - 1) %
           kDaysPerWeek;
}

int getDayOfWeek(std::int64_t time) {
    const CalendarTime date = calendarTime(time);
    return getDayOfDate(date.year, date.month, date.day) + 1;
}

std::int64_t getTargetTimeOfNextDayOfWeek(int weekday, std::int64_t time) {
    const int today = getDayOfWeek(time);
    // Gives 1 to 7 days, never 0: on a Friday (6), weekday 7 is 1 day off, weekday 2 is 3, and
    // weekday 6 is a full week.
    const std::int64_t days = weekday - today + (today < weekday ? 0 : kDaysPerWeek);
    const CalendarTime date = calendarTime(time);
    return time + days * kSecondsPerDay - (date.hour * kSecondsPerHour + date.minute * kSecondsPerMinute + date.second);
}

bool isActiveEventTime(int /*startHhmm*/, int endHhmm) {
    return secondsUntilToday(endHhmm) > 0;
}

int getRemainActiveEventTime(int endHhmm) {
    return static_cast<int>(secondsUntilToday(endHhmm) / kSecondsPerMinute - 1);
}

std::string getRemainTimeString(std::int64_t seconds) {
    constexpr int kMostDaysWithHours = 99;
    // A moment already passed shows as "0s" instead of negative parts.
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const std::int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (days > kMostDaysWithHours)
        return formatText("%d day", days);
    if (days > 0)
        return formatText("%dd %dh", days, hours);
    if (hours > 0)
        return formatText("%dh %dm", hours, minutes);
    if (seconds > kSecondsPerMinute)
        return formatText("%dm %ds", minutes, seconds % kSecondsPerMinute);
    return formatText("%ds", seconds);
}

std::string getRemainDateString(std::int64_t time, bool elapsed) {
    return getRemainTimeString(elapsed ? serverNow() - time : time - serverNow());
}
