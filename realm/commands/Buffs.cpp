// The buffs of a city: started with items or with jewels, extended while they run where their type allows it.
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/world/Sales.h"

#include <algorithm>

namespace realm {

namespace {

enum Error { kNotOwned = 1, kShortOfJewels = 3, kNotNow = 4 };
enum Pay { kOwned = 0, kBought = 1, kBoughtOnSale = 2, kMissingBought = 3 };

constexpr int kBuffItemGroup = 0;
constexpr int kCoolTimeSetting = 188;
// The battle boosts: four effects in three strengths, of which one strength of each effect may run.
constexpr int kFirstBoost = 13;
constexpr int kLastBoost = 24;
constexpr int kBoostEffects = 4;

bool runs(const Buff& buff, Time now) {
    return buff.end > now;
}

bool sameEffect(int type, int other) {
    const auto boost = [](int each) { return each >= kFirstBoost && each <= kLastBoost; };
    return type != other && boost(type) && boost(other) && (type - other) % kBoostEffects == 0;
}

// Refuses a buff that may not start or be extended now: one that cannot be extended while it runs, or must rest
// after it ended, or whose effect runs in another strength.
content::Record checkStartable(const Call& call, const City& city, int type) {
    const content::Record design = call.tables["B_BuffType"].find(type);
    require(design && design["kind"] != 1);
    for (const Buff& buff : city.buffs)
        require(!sameEffect(type, buff.type) || !runs(buff, call.now), kNotNow);
    const Buff* current = findBy(city.buffs, &Buff::type, type);
    if (current && design["extendable"] == 0) {
        const Time rest = call.tables.setting(kCoolTimeSetting) * kHour;
        require(!runs(*current, call.now) && call.now >= current->end + rest, kNotNow);
    }
    return design;
}

void start(const Call& call, City& city, const content::Record& design, Time seconds) {
    Buff* current = findBy(city.buffs, &Buff::type, design["type"]);
    if (current && runs(*current, call.now)) {
        current->end += seconds;
        return;
    }
    const Buff buff{.type = design["type"], .start = call.now, .end = call.now + seconds, .value = design["value"]};
    if (current)
        *current = buff;
    else
        city.buffs.push_back(buff);
}

// Uses the items that one use takes: owned ones, and the missing ones bought as the payment says.
void spendBuffItems(const Call& call, const content::Record& item) {
    Kingdom& kingdom = call.kingdom();
    int& owned = kingdom.items[item["id"]];
    require(call.params.getInt(4) == owned, kNotOwned);
    const int needed = std::max(item["countPerUse"], 1);
    const int pay = call.params.getInt(3);
    if (pay == kOwned) {
        require(owned >= needed, kNotOwned);
        owned -= needed;
        return;
    }

    const int used = std::min(owned, needed);
    const int missing = needed - used;
    require(missing > 0);
    const bool onSale = isDiscountSaleOn(kingdom, call.now);
    int jewels = 0;
    switch (pay) {
    case kBought: jewels = missing * item["price"]; break;
    case kBoughtOnSale:
        require(onSale);
        jewels = missing * item["salePrice"];
        break;
    case kMissingBought:
        jewels = jewelsForMissingItems(call, item, missing);
        require(call.params.getInt(6) == owned && call.params.getInt(7) == jewels);
        break;
    default: require(false);
    }
    require(item["price"] > 0 && jewels > 0);
    payJewels(call, jewels, kShortOfJewels);
    owned -= used;
}

// Parameters: the item, the payment, the items and jewels the player saw, and for a purchase of the missing items
// the items used and the jewels agreed.
SFSDataWrapper withItem(const Call& call) {
    City& city = call.city();
    const content::Record item = call.tables["B_Item"].find(call.params.getInt(2));
    require(item && item["group"] == kBuffItemGroup && item["seconds"] > 0);
    const content::Record design = checkStartable(call, city, item["value"]);
    spendBuffItems(call, item);
    start(call, city, design, item["seconds"]);
    return bodyOf(buffRows(city), refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
}

// Parameters: the buff type, and the jewels and seconds that the player saw.
SFSDataWrapper withJewels(const Call& call) {
    City& city = call.city();
    const content::Record design = checkStartable(call, city, call.params.getInt(2));
    const int jewels = design["extendJewels"];
    const int seconds = design["extendSeconds"];
    require(jewels > 0 && seconds > 0 && call.params.getInt(3) == jewels && call.params.getInt(4) == seconds);
    payJewels(call, jewels, kShortOfJewels);
    start(call, city, design, seconds);
    return bodyOf(buffRows(city), refreshRow(call.realm.world, call.kingdom()));
}

SFSDataWrapper ofCity(const Call& call) {
    return bodyOf(buffRows(call.city()));
}

constexpr Command kCommands[] = {
    {"item.buff", withItem},
    {"item.buff.jewel", withJewels},
    {"city.info.buff", ofCity},
};

} // namespace

Commands buffCommands() {
    return kCommands;
}

} // namespace realm
