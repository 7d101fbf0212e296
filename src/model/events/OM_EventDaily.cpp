/*
 * Decides which timed events are running and which one starts next. An event follows either its
 * dated window or its daily hours. The searches ask the clock on each call, so their results
 * change without new rows.
 */
#include "model/events/OM_EventDaily.h"

#include "core/GameTime.h"

namespace {

// In the hour x 100 + minute form of start and end, where midnight at the end of the day is 2400.
// The next constant counts real minutes, so the two must not be mixed.
constexpr int kWholeDay = 2400;
constexpr int kMinutesPerDay = 1440;
// A battle event that adds less than a tenth is not worth announcing.
constexpr int kLowestBattleEventRate = 110;

} // namespace

void OM_EventDaily::setData(Row row) {
    if (!row)
        return;
    type = DailyEventType{row.getUnsignedByte(Col::Type)};
    start = row.getShort(Col::Start);
    end = row.getShort(Col::End);
    rate = row.getShort(Col::Rate);
    enabled = row.getBool(Col::Enabled);
    // The window columns are optional. Without them, a window left from earlier data is dropped.
    if (row.size() > static_cast<int>(Col::WindowStart))
        window.emplace(row.getUtfString(Col::WindowStart), row.getUtfString(Col::WindowEnd), -1);
    else
        window.reset();
}

bool OM_EventDaily::isAllDayEvent() const {
    return end - start >= kWholeDay;
}

bool OM_EventDaily::isActive() const {
    const bool isBattleEvent = type == DailyEventType::Dungeon || type == DailyEventType::Pvp;
    // Only battle events need the minimum rate: 109 keeps one inactive, 110 does not.
    if (!enabled || (isBattleEvent && rate < kLowestBattleEventRate))
        return false;
    if (window)
        return serverNow() >= window->start && window->getRemainTime() > 0;
    return end > start && isActiveEventTime(start, end);
}

OM_EventDaily* OM_EventDailyHeader::getActiveDailyEventWithType(DailyEventType type) const {
    return findIf([type](const OM_EventDaily& event) { return event.type == type && event.isActive(); });
}

OM_EventDaily* OM_EventDailyHeader::getNextDailyEventWithType(DailyEventType type) const {
    const auto minutesToStart = [](const OM_EventDaily& event) { return getRemainActiveEventTime(event.start); };
    const auto isCandidate = [&](const OM_EventDaily& event) {
        return event.type == type && event.enabled && minutesToStart(event) <= kMinutesPerDay;
    };
    // Of events starting in 40 and 300 minutes, the first is chosen.
    return findSmallest(isCandidate, minutesToStart);
}
