/*
 * Copies one chart row into a reward, later found by dayKey.
 */
#include "model/events/OM_RewardAttendance.h"

void OM_RewardAttendance::setData(Row row) {
    dayKey = row.getInt(Col::DayKey);
    kind = row.getInt(Col::Kind);
    rewardId = row.getInt(Col::RewardId);
    quantity = row.getCount(Col::Quantity);
}
