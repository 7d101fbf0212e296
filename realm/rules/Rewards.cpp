#include "realm/rules/Rewards.h"

#include <algorithm>
#include <limits>

namespace realm {

namespace {

void add(int& count, int amount) {
    count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, std::numeric_limits<int>::max()));
}

} // namespace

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
    if (!isReward(reward.kind) || reward.amount < 0)
        return false;
    switch (static_cast<RewardKind>(reward.kind)) {
    case RewardKind::Resource: add(city.resources[reward.id], reward.amount); break;
    case RewardKind::Soldier: add(city.soldiers[reward.id], reward.amount); break;
    case RewardKind::Item: add(kingdom.items[reward.id], reward.amount); break;
    case RewardKind::Jewels: add(kingdom.jewels, reward.amount); break;
    case RewardKind::WarMedals: add(kingdom.warMedals, reward.amount); break;
    case RewardKind::PremiumPoints: add(kingdom.premiumPoints, reward.amount); break;
    }
    return true;
}

} // namespace realm
