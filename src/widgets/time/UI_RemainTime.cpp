/*
 * Turns seconds into rows of digit and unit pictures. TimeDigits builds a row field by field, each
 * starting where the width so far ends. UI_RemainTime sends its seconds through splitTime and
 * shows two units that change with the duration, while UI_RemainTime_HHMMSS fills three fields
 * with fixed units. Neither counts by itself: setTime draws the value it is given, and a negative
 * one as zero.
 */
#include "widgets/time/UI_RemainTime.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "widgets/layout/Layout.h"
#include "widgets/text/ExLabelTTF.h"

#include <algorithm>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// The largest numbers that fit the fields: two digits for days, three for hours.
constexpr int kMostDays = 99;
constexpr int kMostHours = 999;

// A duration in its two largest units. A whole minute still counts as seconds.
struct TimePair {
    std::int64_t first = 0;
    char firstUnit = 0;
    std::int64_t second = 0;
    char secondUnit = 0;
};

// 90061 seconds give 1d 1h, 7500 give 2h 5m and 90 give 1m 30s. Exactly 60 stay 60s, because the
// minute test is strict while those for day and hour are not.
TimePair splitTime(std::int64_t seconds) {
    if (seconds >= kDay) {
        const std::int64_t days = seconds / kDay;
        // Past 99 days the second unit stays 0, which hides the second field.
        return days > kMostDays ? TimePair{days, 'd'} : TimePair{days, 'd', seconds % kDay / kHour, 'h'};
    }
    if (seconds >= kHour)
        return {seconds / kHour, 'h', seconds % kHour / kMinute, 'm'};
    if (seconds > kMinute)
        return {seconds / kMinute, 'm', seconds % kMinute, 's'};
    // Only the second half is filled, so the first field is hidden and the seconds keep their
    // place on the right.
    return {.second = std::max<std::int64_t>(seconds, 0), .secondUnit = 's'};
}

std::string unitFrame(char letter) {
    return std::string("ui_time_") + letter + ".png";
}

} // namespace

// Gives numbers and units the same colour, replacing the two that a Style may have set apart.
void TimeDigits::setColor(Color3B colour) {
    Node::setColor(colour);
    for (Node* part : children())
        part->setColor(colour);
}

void TimeDigits::setOpacity(Opacity opacity) {
    Node::setOpacity(opacity);
    for (Node* part : children())
        part->setOpacity(opacity);
}

TimeDigits::Field TimeDigits::appendField(int digits, char unitLetter, float gap, const Style& style) {
    float x = contentWidth() + gap;
    const auto append = [&](Node* part, Color3B colour, float scale) {
        // A part that could not be placed takes up no room.
        if (!place(this, part, kAnchorBottomLeft, {x, 0}))
            return;
        part->setColor(colour);
        part->setScale(scale);
        x += widthOf(part);
    };
    // The zeros reserve the width for that many digits. Later values change the text but do not
    // move the parts.
    Field field{makeNumber(std::string(digits, '0')), Sprite::fromFrame(unitFrame(unitLetter))};
    append(field.number, style.numberColour, style.numberScale);
    append(field.unit, style.unitColour, style.unitScale);
    setContentSize({x, heightOf(field.number)});
    return field;
}

void TimeDigits::Field::show(std::int64_t value, char unitLetter, int digits) const {
    setVisible(unitLetter != 0);
    if (unitLetter == 0)
        return;
    // Padding with spaces keeps the number as long as the zeros it replaces: 5 becomes " 5". The
    // digits must therefore match those given to appendField.
    if (number)
        number->setText(formatText(digits == 3 ? "%3d" : "%2d", value));
    // The picture is swapped because a field's unit can change as time runs down, say from hours
    // to minutes.
    if (unit)
        unit->showFrame(unitFrame(unitLetter));
}

void TimeDigits::Field::setVisible(bool visible) const {
    if (number)
        number->setVisible(visible);
    if (unit)
        unit->setVisible(visible);
}

UI_RemainTime* UI_RemainTime::allocUI_RemainTime(std::int64_t seconds) {
    return makeInit(&UI_RemainTime::initUI_RemainTime, seconds);
}

UI_RemainTime* UI_RemainTime::allocUI_RemainTimeForCompetition(std::int64_t seconds, Color3B numberColour,
                                                               Color3B unitColour, float numberScale, float unitScale) {
    return makeInit(&UI_RemainTime::initUI_RemainTimeForCompetition, seconds,
                    {numberColour, unitColour, numberScale, unitScale});
}

void UI_RemainTime::initUI_RemainTime(std::int64_t seconds) {
    initUI_RemainTimeForCompetition(seconds, {});
}

void UI_RemainTime::initUI_RemainTimeForCompetition(std::int64_t seconds, const Style& style) {
    // The 'm' only reserves room for a unit; setTime puts in the right ones straight away.
    first_ = appendField(2, 'm', 0, style);
    second_ = appendField(2, 'm', 3, style);
    setTime(seconds);
}

void UI_RemainTime::setTime(std::int64_t seconds) {
    const TimePair time = splitTime(seconds);
    // 120 days are drawn as 99d.
    first_.show(std::min<std::int64_t>(time.first, kMostDays), time.firstUnit);
    second_.show(time.second, time.secondUnit);
}

std::string UI_RemainTime::getRemainTimeString(std::int64_t seconds) {
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::getRemainTimeString(seconds);
}

UI_RemainTime_HHMMSS* UI_RemainTime_HHMMSS::allocUI_RemainTime(std::int64_t seconds) {
    return makeInit(&UI_RemainTime_HHMMSS::initUI_RemainTime, seconds);
}

void UI_RemainTime_HHMMSS::initUI_RemainTime(std::int64_t seconds) {
    hours_ = appendField(3, 'h', 0, {});
    minutes_ = appendField(2, 'm', 6, {});
    seconds_ = appendField(2, 's', 6, {});
    setTime(seconds);
}

void UI_RemainTime_HHMMSS::setTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 3725 seconds give 1, 2 and 5. From 1000 hours on the hours stay at 999, while minutes and
    // seconds still follow the real value.
    hours_.show(std::min<std::int64_t>(seconds / kHour, kMostHours), 'h', 3);
    minutes_.show(seconds % kHour / kMinute, 'm');
    seconds_.show(seconds % kMinute, 's');
}

// The text has no such cap on the hours: 3600000 seconds give "1000h 0m 0s".
std::string UI_RemainTime_HHMMSS::getRemainTimeString(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return formatText("%dh %dm %ds", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

double getDelayTimeForRefreshTime(std::int64_t secondsLeft) {
    constexpr double kAboveADay = 30;
    constexpr double kAboveAnHour = 5;
    constexpr double kLastHour = 0.5;
    // Both limits are strict: exactly a day gives 5, exactly an hour 0.5.
    if (secondsLeft > kDay)
        return kAboveADay;
    return secondsLeft > kHour ? kAboveAnHour : kLastHour;
}
