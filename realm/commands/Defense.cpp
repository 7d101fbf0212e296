// The defense tower's scouts and magic flyers: posting them from the city's soldiers and raising how many it holds.
#include "realm/rules/Costs.h"
#include "realm/rules/Rows.h"
#include "realm/state/Soldiers.h"

namespace realm {

namespace {

// Both positions are read by towerOf, so each command here carries the tower's id and type there.
// Parameters from 4 on differ by command and are read by number.
enum Param { kTower = 2, kTowerType = 3 };

constexpr int kScout = 5;
constexpr int kScoutCapacityItem = 6;
constexpr int kGoldPerScoutStep = 123;
constexpr int kItemsPerScoutStep = 124;
constexpr int kFirstFlyerClass = 61;
constexpr int kLastFlyerClass = 65;
constexpr int kMagicFlyersSwitch = 203; // the client's sixth land shares it

// The tower that the parameters name, built and idle enough to hold troops.
const Building& towerOf(const Call& call) {
    const Building* tower = findBy(call.city().buildings, &Building::id, call.params.getInt(kTower));
    // The type sent must match the building as well as the id, and a tower at level 0 is refused.
    // The null test comes first because the other tests read through the pointer.
    require(tower && (tower->type == 11 || tower->type == 12) && tower->type == call.params.getInt(kTowerType) &&
            tower->level >= 1);
    return *tower;
}

// --- Scouts ---

int towerScoutCapacity(const Call& call, int level) {
    return call.tables["B_DefTower"].find(level)["scoutCapacity"];
}

// What the city holds now: what it bought, at least what the tower's first level gives, and at least one.
int scoutCapacity(const Call& call) {
    return std::max({call.city().scouts.capacity, towerScoutCapacity(call, 1), 1});
}

// Parameter 4 is the number of scouts the client believes are posted and 5 the number it wants.
// Both are totals, so the difference moves between the standing soldiers and the tower. Going from
// 3 to 5 takes 2 soldiers from the city, and going from 5 to 3 gives 2 back.
SFSDataWrapper postScouts(const Call& call) {
    enum Error { kCountOutOfDate = 2, kTooFewScouts = 3 };

    towerOf(call);
    City& city = call.city();
    // Built only when called, so a refusal carries the rows as they stand and the final answer
    // shows them after the move.
    const auto body = [&] { return bodyOf(cityRow(call.tables, city, call.now), soldierRows(city)); };
    const int before = call.params.getInt(4);
    const int after = call.params.getInt(5);
    if (before != city.scouts.assigned)
        throw Refusal{kCountOutOfDate, body()};
    if (after < 0 || after > scoutCapacity(call) || after - before > standingSoldiers(city, kScout))
        throw Refusal{kTooFewScouts, body()};

    if (after > before)
        removeSoldiers(city, kScout, after - before);
    else
        addSoldiers(city, kScout, before - after);
    city.scouts.assigned = after;
    return body();
}

// Capacity grows in whole steps, each paid in gold or in items, and one request may mix the two.
// With a step of 10, going from 10 to 30 is two steps, which one step's gold and one step's items
// cover together.
SFSDataWrapper raiseScoutCapacity(const Call& call) {
    enum Error { kShortOfCost = 2, kNotAllowed = 3 };

    const Building& tower = towerOf(call);
    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    // At least 1, since the remainder below divides by it.
    const int step = std::max(towerScoutCapacity(call, 1), 1);
    const int current = scoutCapacity(call);
    const int after = call.params.getInt(5);
    const int gold = call.params.getInt(6);
    const int items = call.params.getInt(7);
    const int goldPrice = call.tables.setting(kGoldPerScoutStep);
    const int itemPrice = call.tables.setting(kItemsPerScoutStep);

    // The client must name the current capacity, so a request repeated after it succeeded no
    // longer matches and is not charged again.
    require(call.params.getInt(4) == current && after > current && (after - current) % step == 0 &&
                after <= towerScoutCapacity(call, tower.level),
            kNotAllowed);
    // The prices are tested for being above zero before anything is divided by them. Exact
    // multiples are required, so no part of a payment is lost to rounding.
    require(gold >= 0 && items >= 0 && goldPrice > 0 && itemPrice > 0 && gold % goldPrice == 0 &&
                items % itemPrice == 0 && gold / goldPrice + items / itemPrice == (after - current) / step,
            kNotAllowed);
    // Both balances are checked before either is reduced.
    if (city.resources[resource::Gold] < gold || kingdom.items[kScoutCapacityItem] < items)
        throw Refusal{kShortOfCost,
                      bodyOf(cityRow(call.tables, city, call.now), itemRows(kingdom), resourceRows(city))};

    city.resources[resource::Gold] -= gold;
    kingdom.items[kScoutCapacityItem] -= items;
    // Stores the new total, not the increase, because scoutCapacity compares this field with the
    // tower's own minimum.
    city.scouts.capacity = after;
    return bodyOf(cityRow(call.tables, city, call.now), itemRows(kingdom), resourceRows(city));
}

// --- Magic flyers ---

SFSArray flyerRow(const MagicFlyers& flyers) {
    return {Int(flyers.level), Byte(flyers.soldierType), Int(flyers.count)};
}

// Level 0 has no capacity, so no flyers can be posted until raiseMagicDefense has succeeded once.
int flyerCapacity(const Call& call, int level) {
    return level < 1 ? 0 : call.tables["B_MagicDefense"].find(level)["capacity"];
}

// Flyers are posted only while their switch is on.
bool isFlyer(const Call& call, int soldierType) {
    // The record may be absent, so it is tested before its columns are read.
    const content::Record design = call.tables["B_SoldierType"].find(soldierType);
    return call.tables.setting(kMagicFlyersSwitch) != 0 && design && design["enabled"] != 0 &&
           design["class"] >= kFirstFlyerClass && design["class"] <= kLastFlyerClass;
}

// Changes nothing, yet still calls towerOf for its checks.
SFSDataWrapper magicFlyers(const Call& call) {
    towerOf(call);
    return bodyOf(flyerRow(call.city().magicFlyers));
}

SFSDataWrapper postMagicFlyers(const Call& call) {
    towerOf(call);
    City& city = call.city();
    MagicFlyers& flyers = city.magicFlyers;
    const int type = call.params.getUnsignedByte(4);
    const int count = call.params.getInt(5);
    const bool none = type == MagicFlyers::kNone;
    // Posting none must come with a count of 0; any other type must be an allowed flyer within the
    // capacity of the present level.
    require(none ? count == 0 : isFlyer(call, type) && count >= 0 && count <= flyerCapacity(call, flyers.level));

    // The earlier flyers rejoin the city first, so they count towards the new posting. With 5
    // posted and 3 standing, 8 of the same type can be posted.
    if (flyers.soldierType != MagicFlyers::kNone && flyers.count > 0)
        addSoldiers(city, flyers.soldierType, flyers.count);
    require(none || standingSoldiers(city, type) >= count);
    if (!none)
        removeSoldiers(city, type, count);
    // A count of 0 clears the type too, so an empty posting has a single form.
    flyers.soldierType = count > 0 ? type : MagicFlyers::kNone;
    flyers.count = count;
    return bodyOf(flyerRow(flyers), soldierRows(city));
}

// Raises the level by one, paid in jewels and, where the table asks for it, an item.
SFSDataWrapper raiseMagicDefense(const Call& call) {
    enum Error { kShortOfCost = 2, kLevelOutOfDate = 3 };

    towerOf(call);
    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    MagicFlyers& flyers = city.magicFlyers;
    const auto body = [&] {
        return bodyOf(flyerRow(flyers), refreshRow(call.realm.world, kingdom), itemRows(kingdom));
    };
    // The row of the level to be reached holds its price; when there is none, the defense is at
    // its highest.
    const content::Record next = call.tables["B_MagicDefense"].find(flyers.level + 1);
    if (call.params.getInt(4) != flyers.level || !next)
        throw Refusal{kLevelOutOfDate, body()};

    // An item of -1 means that jewels alone are asked. The count is then 0, which keeps the tests
    // below from looking up item -1.
    const int item = next["item"];
    const int itemCount = item == -1 ? 0 : next["itemCount"];
    if (kingdom.jewels < next["jewels"] || (itemCount > 0 && kingdom.items[item] < itemCount))
        throw Refusal{kShortOfCost, body()};
    kingdom.jewels -= next["jewels"];
    if (itemCount > 0)
        kingdom.items[item] -= itemCount;
    flyers.level += 1;
    return body();
}

constexpr Command kCommands[] = {
    {"def.scout.troop", postScouts},      {"def.scout.max", raiseScoutCapacity}, {"def.magic.info", magicFlyers},
    {"def.magic.troop", postMagicFlyers}, {"def.magic.capa", raiseMagicDefense},
};

} // namespace

Commands defenseCommands() {
    return kCommands;
}

} // namespace realm
