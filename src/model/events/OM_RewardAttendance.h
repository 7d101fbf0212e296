// The rewards of the monthly attendance chart.
#pragma once

#include "model/OM_LinkedList.h"

class OM_RewardAttendance final : public OM_LinkedNode {
public:
    enum class Col { DayKey, Kind, RewardId, Quantity };
    static constexpr int kNextMonthDayBase = 100;
    // Besides the members of RewardKind, a day may grant arrows for the bonus game: bronze, silver, gold, platinum.
    static constexpr int kFirstArrowKind = 4;
    static constexpr int kLastArrowKind = 7;

    int key() const { return dayKey; }
    void setData(Row row);
    static bool isArrowKind(int kind) { return kind >= kFirstArrowKind && kind <= kLastArrowKind; }
    bool isArrow() const { return isArrowKind(kind); }

    int dayKey = 255; // the day of the month, plus kNextMonthDayBase in the next month
    int kind = -1;
    int rewardId = -1;
    int quantity = 0;
};

class OM_RewardAttendanceHeader final : public OM_LinkedList<OM_RewardAttendance> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    OM_RewardAttendance* getRewardInfo(int dayKey) const { return find(dayKey); }
};
