/*
 * Answers the date and text calls with the standard calendar types and the core's own text
 * helpers. Times count from 1970, and a number that becomes a calendar date is first clamped to a
 * range of years. The text calls are thin wrappers, so their rules for odd input are those of the
 * shared string and Base64 functions.
 */
#include "core/PortableHost.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Strings.h"
#include "wire/Base64.h"

#include <algorithm>
#include <chrono>

namespace chrono = std::chrono;

namespace {

// Kept within the years that a date text can hold.
chrono::sys_seconds momentAt(std::int64_t seconds) {
    constexpr chrono::sys_seconds kFirst{chrono::sys_days{chrono::year{1} / 1 / 1}};
    // This is the start of the last day, so later times on that day are clamped to its midnight.
    constexpr chrono::sys_seconds kLast{chrono::sys_days{chrono::year{9999} / 12 / 31}};
    return std::clamp(chrono::sys_seconds{chrono::seconds{seconds}}, kFirst, kLast);
}

int numberOf(chrono::day day) {
    return static_cast<int>(static_cast<unsigned>(day));
}

} // namespace

std::int64_t PortableHost::getNowTime() {
    return getCurrentTimeMills() / 1000;
}

std::int64_t PortableHost::getSystemTime() {
    return getNowTime();
}

std::int64_t PortableHost::dateToLongLong(std::string_view date) {
    const CalendarTime time = parseDate(date);
    const chrono::year_month month = chrono::year{time.year} / time.month;
    // A year or month that the calendar does not know gives 0, which is also the answer for the
    // start of 1970.
    if (!month.ok())
        return 0;
    // The day is added as a plain number and runs on past the month's end: day 31 of February 2023
    // counts as 3 March.
    const std::int64_t days = chrono::sys_days{month / 1}.time_since_epoch().count() + time.day - 1;
    return days * kSecondsPerDay + (time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second);
}

std::string PortableHost::longlongToDate(std::int64_t milliseconds, std::string_view format) {
    const chrono::sys_seconds moment = momentAt(milliseconds / 1000);
    // floor rounds down before 1970 too, so the time of day below is never negative.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    const int year = static_cast<int>(date.year());

    const std::pair<std::string_view, std::int64_t> fields[]{
        {"yy", year % 100},
        {"MM", static_cast<unsigned>(date.month())},
        {"dd", numberOf(date.day())},
        {"HH", time.hours().count()},
        {"mm", time.minutes().count()},
        {"ss", time.seconds().count()},
    };
    // yyyy must go before yy, which would otherwise match it twice and turn 2024 into 2424.
    std::string text = replaceAll(format, "yyyy", formatText("%04d", year));
    // Only digits are put in, so no later pass can match what an earlier one wrote.
    for (const auto& [letters, value] : fields)
        text = replaceAll(text, letters, formatText("%02d", value));
    return text;
}

// The time is in seconds here, not in milliseconds as in longlongToDate.
int PortableHost::getNumberOfDaysInAMonth(std::int64_t time, int monthOffset) {
    const chrono::year_month_day date{chrono::floor<chrono::days>(momentAt(time))};
    // Adding months to a year and month carries into the year and involves no day: November 2023
    // plus 3 is February 2024, with 29 days.
    const chrono::year_month month = date.year() / date.month() + chrono::months{monthOffset};
    return numberOf((month / chrono::last).day());
}

std::string PortableHost::getBase64Encode(std::string_view text) {
    return base64Encode(asBytes(text));
}

std::string PortableHost::getBase64Decode(std::string_view text) {
    const Bytes bytes = NewBase64Decode(text);
    return {bytes.begin(), bytes.end()};
}

std::string PortableHost::stringByAddingPercentEscapesUsingEncoding(std::string_view text) {
    return percentEncoded(text);
}

std::string PortableHost::decodeString(std::string_view text) {
    return percentDecoded(text);
}

std::string PortableHost::capitalizedString(std::string_view text) {
    // Only the first byte is raised, and only if it is a to z, so a first character of several
    // bytes stays whole.
    return text.empty() ? std::string() : upperCased(text.substr(0, 1)).append(text.substr(1));
}

std::string PortableHost::getShotString(std::string_view text, int maximum) {
    return std::string(firstCharacters(text, maximum));
}

int PortableHost::lengthWithJava(std::string_view text) {
    // Java counts UTF-16 units, so a character above U+FFFF counts as 2.
    return static_cast<int>(toUtf16(text).size());
}

std::string PortableHost::getFotmaterString(std::string_view format, std::span<const std::string> texts) {
    return formatTextWith(format, texts);
}

int PortableHost::readDataPreferSize(std::string_view key) {
    return static_cast<int>(readDataPrefer(key).size());
}
