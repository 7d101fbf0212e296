// Sales and battle events that run at set hours of each day, or between two dates.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"

#include <optional>

enum class DailyEventType { DiscountSale = 0, Dungeon = 1, Pvp = 2, TargetShare = 3, ShareMoment = 4, None = 255 };

class OM_EventDaily final : public OM_LinkedNode {
public:
    enum class Col { Type, Start, End, Rate, Enabled, WindowStart, WindowEnd };

    void setData(Row row);
    bool isAllDayEvent() const;
    bool isActive() const;

    DailyEventType type = DailyEventType::None;
    int start = 0; // hour x 100 + minute
    int end = 0;
    int rate = 0; // per cent
    bool enabled = false;
    std::optional<OM_RemainTimeInfo> window; // when present it counts instead of the daily hours
};

class OM_EventDailyHeader final : public OM_LinkedList<OM_EventDaily> {
public:
    void setData(Rows rows) { replaceAll(rows); }

    OM_EventDaily* getActiveDailyEventWithType(DailyEventType type) const;
    OM_EventDaily* getNextDailyEventWithType(DailyEventType type) const;
};
