// Paying for things.
#pragma once

#include "realm/Call.h"

namespace realm {

struct Cost {
    Amounts resources;
    int item = -1;
    int itemCount = 0;
    int jewels = 0;
};

// The error codes of the commands that build.
constexpr int kShortOfResources = 6;
constexpr int kShortOfItems = 7;
constexpr int kShortOfJewels = 9;

// From a row of B_BuildingLevelCost.
Cost costOf(const content::Record& level);

// What is missing is bought with jewels, but only when the player has agreed to at least their price.
void pay(const Call& call, const Cost& cost, int jewelsAgreed);
void payJewels(const Call& call, int jewels, int errorCode);
// Uses up one item: an owned one, or one bought on the spot.
void spendItem(const Call& call, const content::Record& item, bool buy, int noItemError, int noJewelsError);

int jewelsToFinish(const Tables& tables, Time secondsLeft);
// What B_Item2Jewel asks for so many of the item; 0 when it names no price.
int jewelsForItems(const Tables& tables, int item, int count);

} // namespace realm
