/*
 * Puts a reward where it is kept: resources and soldiers go to the city, everything else to the
 * kingdom. The two switches must list the same kinds, because credit trusts isReward to have
 * turned away any kind that its own switch does not handle.
 */
#include "realm/rules/Rewards.h"

#include "realm/state/Counts.h"

namespace realm {

bool isReward(int kind) {
    switch (static_cast<RewardKind>(kind)) {
    case RewardKind::Resource:
    case RewardKind::Soldier:
    case RewardKind::Item:
    case RewardKind::Jewels:
    case RewardKind::WarMedals:
    case RewardKind::PremiumPoints: return true;
    }
    return false;
}

bool credit(Kingdom& kingdom, City& city, const Reward& reward) {
    // An amount of nought passes, so credit then returns true with no count raised.
    if (!isReward(reward.kind) || reward.amount < 0)
        return false;
    switch (static_cast<RewardKind>(reward.kind)) {
    case RewardKind::Resource: addUpToTheLargest(city.resources[reward.id], reward.amount); break;
    case RewardKind::Soldier: addUpToTheLargest(city.soldiers[reward.id], reward.amount); break;
    case RewardKind::Item: addUpToTheLargest(kingdom.items[reward.id], reward.amount); break;
    case RewardKind::Jewels: addUpToTheLargest(kingdom.jewels, reward.amount); break;
    case RewardKind::WarMedals: addUpToTheLargest(kingdom.warMedals, reward.amount); break;
    case RewardKind::PremiumPoints: addUpToTheLargest(kingdom.premiumPoints, reward.amount); break;
    }
    return true;
}

} // namespace realm
