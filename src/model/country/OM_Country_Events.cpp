/*
 * Answers which daily events are running and whether an attendance reward can still be claimed.
 * Event queries go to the dailyEvents list and find nothing until setDailyEvent has filled it. The
 * attendance part needs setAttendInfo for the claim count and reward table, while the rolls arrive
 * separately through setAttendanceRolls.
 */
#include "model/OM_Country.h"

#include "model/events/OM_EventDaily.h"
#include "model/events/OM_RewardAttendance.h"

void OM_Country::setDailyEvent(Rows rows) {
    ensure(dailyEvents).setData(rows);
}

OM_EventDaily* OM_Country::getActiveDailyEventWithType(IdOf<DailyEventType> type) const {
    return dailyEvents ? dailyEvents->getActiveDailyEventWithType(type.named()) : nullptr;
}

OM_EventDaily* OM_Country::getNextDailyEventWithType(IdOf<DailyEventType> type) const {
    return dailyEvents ? dailyEvents->getNextDailyEventWithType(type.named()) : nullptr;
}

bool isShareEventOn() {
    const OM_EventDaily* event =
        g_Country ? g_Country->getActiveDailyEventWithType(DailyEventType::ShareMoment) : nullptr;
    // An active event is not enough here: it must also have a window with time left.
    return event && event->window && event->window->getRemainTime() > 0;
}

bool OM_Country::isOnDiscountSale() const {
    return getActiveDailyEventWithType(DailyEventType::DiscountSale) != nullptr;
}

bool OM_Country::isOnDungeonEvent() const {
    return getActiveDailyEventWithType(DailyEventType::Dungeon) != nullptr;
}

bool OM_Country::isOnPvpEvent() const {
    return getActiveDailyEventWithType(DailyEventType::Pvp) != nullptr;
}

void OM_Country::setAttendInfo(int value, int rewardCount, Rows rewardRows) {
    attendanceValue = value;
    attendanceRewardCount = rewardCount;
    ensure(attendanceRewards).setData(rewardRows);
}

void OM_Country::setAttendanceRolls(Row rolls) {
    attendanceRolls.clear();
    for (int arrow = 0; arrow < rolls.size(); ++arrow)
        attendanceRolls.push_back(rolls.getInt(arrow));
}

// The number of rewards claimed so far is the index of the next roll. With rolls 4, 7, 2 and one
// claim the result is 7; after three claims it is 0.
int OM_Country::attendanceRoll() const {
    const auto arrow = static_cast<std::size_t>(attendanceRewardCount);
    // The sign is tested first, because a negative count turns into a huge index in the cast.
    return attendanceRewardCount >= 0 && arrow < attendanceRolls.size() ? attendanceRolls[arrow] : 0;
}

// For an arrow reward of quantity 3, two claims leave one open and three leave none. Another
// reward is open only at a count of 0.
bool OM_Country::isRemainAttendanceReward() const {
    if (attendanceDay() <= 0 || !attendanceRewards)
        return false;
    const OM_RewardAttendance* reward = attendanceRewards->getRewardInfo(attendanceDay());
    if (!reward)
        return false;
    // Each arrow is a claim of its own.
    return reward->isArrow() ? attendanceRewardCount < reward->quantity : attendanceRewardCount == 0;
}
