// What a reward gives, wherever it comes from: a quest, an attendance stamp, a competition's prize, a share, a gift
// or a present. The tables give a reward as a kind, an id of that kind and an amount, and each kind goes to one place.
#pragma once

#include "realm/state/World.h"

namespace realm {

enum class RewardKind { Resource = 0, Soldier = 1, Item = 2, Jewels = 3, WarMedals = 10, PremiumPoints = 11 };

struct Reward {
    int kind = 0;
    int id = 0;
    int amount = 0;
};

// Whether a reward of this kind can be given at all.
bool isReward(int kind);

// Gives the reward to the kingdom and the city that receives it; false, with nothing given, for a kind that is no
// reward or an amount below nought. A count that would pass the largest the game holds stops there.
bool credit(Kingdom& kingdom, City& city, const Reward& reward);

} // namespace realm
