/*
 * Turns table prices into charges on the city's resources and the kingdom's items and jewels. What
 * is owned is used first where a charge allows it, and in pay and spendItemsOrTheirPrice the
 * shortfall is turned into jewels. Every jewel charge ends in payJewels. A charge that can't be
 * met fails a require with the error code for that shortage, in most cases one the caller passes
 * in.
 */
#include "realm/rules/Costs.h"

#include "realm/world/Sales.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace realm {

namespace {

constexpr int kDaySpeedUpItem = 80;

// The price of the record whose range holds the amount; 0 when there is none.
int priceInRange(const std::vector<content::Record>& records, Time amount) {
    // A result of 0 means that no price is known, not that the amount is free: pay and
    // spendItemsOrTheirPrice refuse on it.
    const std::optional<content::Record> band = bandHolding(records, amount);
    return band ? (*band)["jewels"] : 0;
}

// The types from Food to Stone share one set of price bands and the others a second one, so the
// order of the resource enumeration matters here.
int priceOfResource(const Tables& tables, int type, int amount) {
    const bool common = type >= resource::Food && type <= resource::Stone;
    return priceInRange(tables["B_Resource2Jewel"].records({{"kind", common}}), amount);
}

// Takes as much as there is, and gives what is still owed.
int take(int& stock, int amount) {
    // With 30 in stock and 50 asked, 30 go and 20 stay owed. A stock below 0 counts as empty and
    // is left as it is. The amount must not be negative, since clamp needs its bounds in order.
    const int taken = std::clamp(stock, 0, amount);
    stock -= taken;
    return amount - taken;
}

} // namespace

Cost costOf(const content::Record& level) {
    using namespace resource;
    return {.resources = {{Gold, level["gold"]},
                          {Iron, level["iron"]},
                          {Wood, level["wood"]},
                          {Stone, level["stone"]},
                          {Steel, level["steel"]},
                          {Essence, level["essence"]},
                          {Crystal, level["crystal"]}},
            .item = level["item"],
            .itemCount = level["itemCount"],
            .jewels = level["jewels"]};
}

void pay(const Call& call, const Cost& cost, int jewelsAgreed) {
    std::int64_t jewelsForMissing = 0;
    // The agreed sum covers the running total of all shortages, but not the cost's own jewels.
    // With 50 agreed, shortages priced 30 and 25 fail at the second, with that one's error code.
    const auto buy = [&](int price, int errorCode) {
        jewelsForMissing += price;
        require(price > 0 && jewelsForMissing <= jewelsAgreed, errorCode);
    };

    for (auto [type, amount] : cost.resources)
        if (const int missing = take(call.city().resources[type], amount))
            buy(priceOfResource(call.tables, type, missing), kShortOfResources);
    if (cost.itemCount > 0)
        if (const int missing = take(call.kingdom().items[cost.item], cost.itemCount))
            buy(priceInRange(call.tables["B_Item2Jewel"].records({{"item", cost.item}}), missing), kShortOfItems);
    // No kingdom holds more jewels than a count of the game: a total beyond it is short of them.
    const std::int64_t jewels = cost.jewels + jewelsForMissing;
    require(jewels <= std::numeric_limits<int>::max(), kShortOfJewels);
    payJewels(call, static_cast<int>(jewels), kShortOfJewels);
}

void payJewels(const Call& call, int jewels, int errorCode) {
    require(take(call.kingdom().jewels, jewels) == 0, errorCode);
}

void spendItem(const Call& call, const content::Record& item, bool buy, int noItemError, int noJewelsError) {
    // When buying, the owned items stay untouched, and an item without a price fails as a missing
    // item, not as missing jewels.
    require(buy ? item["price"] > 0 : take(call.kingdom().items[item["id"]], 1) == 0, noItemError);
    if (buy)
        payJewels(call, item["price"], noJewelsError);
}

void spendItemPaidAs(const Call& call, const content::Record& item, int pay, int noItemError, int noJewelsError) {
    if (pay != kBuyAtSalePrice)
        return spendItem(call, item, pay != kOwned, noItemError, noJewelsError);
    require(item["salePrice"] > 0 && isSoldCheaply(call.tables, call.kingdom(), item["id"], call.now), noItemError);
    payJewels(call, item["salePrice"], noJewelsError);
}

int jewelsToFinish(const Tables& tables, Time secondsLeft) {
    // Whole days are charged at the day item's price and only the rest by the bands: two and a
    // half days cost two items plus the band for half a day.
    const int days = static_cast<int>(secondsLeft / kDay);
    return days * tables["B_Item"].find(kDaySpeedUpItem)["price"] +
           priceInRange(tables["B_SpeedUpCost"].records(), secondsLeft % kDay);
}

int jewelsForItems(const Tables& tables, int item, int count) {
    return priceInRange(tables["B_Item2Jewel"].records({{"item", item}}), count);
}

int jewelsForMissingItems(const Call& call, const content::Record& item, int missing) {
    if (!item || item["price"] <= 0 || missing <= 0)
        return 0;
    if (const int listed = jewelsForItems(call.tables, item["id"], missing); listed > 0)
        return listed;
    const bool onSale = isDiscountSaleOn(call.kingdom(), call.now);
    // Multiplied in 64 bits and then capped, so that a huge count can't wrap round to a small
    // price.
    const std::int64_t jewels = std::int64_t{missing} * (onSale ? item["salePrice"] : item["price"]);
    return static_cast<int>(std::min<std::int64_t>(jewels, std::numeric_limits<int>::max()));
}

void spendItemsOrTheirPrice(const Call& call, const content::Record& item, int count, int shortError) {
    require(item && count > 0, shortError);
    int& owned = call.kingdom().items[item["id"]];
    const int used = std::clamp(owned, 0, count);
    if (const int missing = count - used) {
        const int jewels = jewelsForMissingItems(call, item, missing);
        require(jewels > 0, shortError);
        payJewels(call, jewels, shortError);
    }
    // The owned items go only once the missing ones are paid for: with 2 owned of 5, 3 are bought
    // first, then the 2 are used.
    owned -= used;
}

} // namespace realm
