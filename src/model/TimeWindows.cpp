/*
 * Turns time texts into server seconds and works out how long a span or a periodic refresh still
 * has to run. Nothing counts down here: each call compares the stored times with serverNow().
 */
#include "model/TimeWindows.h"

#include "core/GameTime.h"
#include "core/Globals.h"

#include <algorithm>

OM_RemainTimeInfo::OM_RemainTimeInfo(std::string_view startText, std::string_view endText, int extraValue) {
    setData(startText, endText, extraValue);
}

void OM_RemainTimeInfo::setData(std::string_view startText, std::string_view endText, int extraValue) {
    setData(convert2TimeSec(startText), convert2TimeSec(endText));
    extra = extraValue;
}

void OM_RemainTimeInfo::setData(std::int64_t startTime, std::int64_t endTime) {
    start = startTime;
    end = endTime;
}

std::int64_t OM_RemainTimeInfo::getTotalTime() const {
    return end > start ? end - start : 0;
}

std::int64_t OM_RemainTimeInfo::getRemainTime(unsigned addSeconds, bool tutorialFreeze) const {
    if (tutorialFreeze && g_bTutorial && g_bTutorialTimerStopped)
        return getTotalTime() * 3 / 4;
    // getTotalTime is never negative, so the bounds are in order even when end lies before start;
    // the result is then 0.
    return std::clamp<std::int64_t>(end + addSeconds - serverNow(), 0, getTotalTime());
}

void OM_RefreshTimeInfo::setData(std::string_view baseText, std::string_view nextText) {
    base = convert2TimeSec(baseText);
    next = convert2TimeSec(nextText);
}

std::int64_t OM_RefreshTimeInfo::getRefreshInTime(bool repeating) const {
    const std::int64_t now = serverNow();
    if (next >= now)
        return next - now;
    const std::int64_t period = next - base;
    // A period of 0 must stop here, or the remainder below would divide by zero.
    if (!repeating || period <= 0)
        return 0;
    // With base 100, next 160 and now 170, this gives 60 - 1 - 10 = 49.
    return period - 1 - (now - next) % period;
}
