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
// How a request pays for an item that it uses up: with one that the city owns, or by buying one at its price, or at
// its sale price while the item is sold cheaply.
enum PayKind { kOwned = 0, kBuy = 1, kBuyAtSalePrice = 2 };
// Uses up one item: an owned one, or one bought on the spot.
void spendItem(const Call& call, const content::Record& item, bool buy, int noItemError, int noJewelsError);
// The same, paid as the request's flag says; a sale price is refused while the item is not sold cheaply.
void spendItemPaidAs(const Call& call, const content::Record& item, int pay, int noItemError, int noJewelsError);

int jewelsToFinish(const Tables& tables, Time secondsLeft);
// What B_Item2Jewel asks for so many of the item; 0 when it names no price.
int jewelsForItems(const Tables& tables, int item, int count);
// The jewels that buy so many of an item that the player lacks: B_Item2Jewel's price, or else so many at the shop's
// price, its sale price while the kingdom's sale runs; 0 when the item is not sold.
int jewelsForMissingItems(const Call& call, const content::Record& item, int missing);
// Uses up so many of the item: those owned first, and the missing ones bought at jewelsForMissingItems.
void spendItemsOrTheirPrice(const Call& call, const content::Record& item, int count, int shortError);

} // namespace realm
