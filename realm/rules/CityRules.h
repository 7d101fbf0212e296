// What the design tables make of a city: its storage and its room for troops.
#pragma once

#include "content/reader/Tables.h"
#include "realm/state/World.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace realm {

using content::Tables;

// The first row of a banded table whose range, from "low" to "high", holds the value; none when no band does.
inline std::optional<content::Record> bandHolding(const std::vector<content::Record>& bands, std::int64_t value) {
    for (const content::Record& band : bands)
        if (band["low"] <= value && value <= band["high"])
            return band;
    return std::nullopt;
}

// Items and pictures that several rules name.
constexpr int kSpeedUpItems = 3;       // the item group that shortens a job
constexpr int kTrophyItem = 75;        // the item that target lists count
constexpr int kFirstTrapItem = 200;    // the trap of grade g is item 200 + g
constexpr int kFirstPortrait = 103500; // the heroes' portraits follow it
// Both streets that a city is founded with run along this line of tiles, so many tiles long.
constexpr int kCrossroads = 11;
constexpr int kStreetLength = 22;

namespace resource {
enum { Gold, Food, Iron, Wood, Stone, Steel, Essence, Crystal };
}

namespace building {
enum {
    Castle = 0,
    IronWorks = 1,
    LumberMill = 2,
    StoneCutter = 3,
    Village = 4,
    HallOfHeroes = 8,
    Barrack = 9,
    Warehouse = 10,
    TowerOfDoom = 11,
    TowerOfLight = 12,
    Blacksmith = 13,
    Hospital = 15,
    Academy = 16,
    AllianceOffice = 18,
    AllianceStatue = 19,
    MonsterTower = 20,
    CobbledPath = 47,
    Oak = 77,
    Flowers = 78,
    Farm = 94,
};
}

enum class StorageGroup { Gold, Stone, Common, Special };

// Soldiers' supply, in 64 bits: a count at the largest the game holds times its supply passes 32 bits.
struct Supply {
    std::int64_t humans = 0;
    std::int64_t monsters = 0;
};

bool trainsSoldiers(int buildingType);

// Each training building has four slots: two open for good (the second only with a supervisor), two that items open
// for a time.
constexpr int kFactorySlots = 4;
constexpr int kSupervisorSlot = 1;
constexpr bool isBasicSlot(int slot) {
    return slot == 0 || slot == kSupervisorSlot;
}
StorageGroup storageGroupOf(int resourceType);

int abilityOf(const Tables& tables, const Building& building, int index = 0);
// The castle's own limit at its level and the slots bought on top of it.
int heroLimit(const Tables& tables, const City& city);
// The supervisor slots of a building type that the city may fill: those of the type less the last ones, which its
// land locks until they are bought, one at a time. A land that asks no price for them locks none.
int openManagerSlots(const Tables& tables, const City& city, int buildingType);
// The builders of a city: one, and one more for each supervisor of its castle.
int buildersOf(const Tables& tables, const City& city);
// Whether a building's supervisors must stay at their post: the castle's while its builders work, for each of them
// is a builder, and a training building's while soldiers train or heal in it.
bool holdsItsSupervisors(const City& city, const Building& building, Time now);
// Whether the city may lose a building or a hero: a first city keeps them until its castle reaches the level of
// setting 194, when that is above 1.
bool castleLetsGo(const Tables& tables, const City& city);
int storageOf(const Tables& tables, const City& city, StorageGroup group);
// Whether the settings keep the city's storage per resource, gold too; otherwise gold knows no warehouse.
bool storesPerResource(const Tables& tables);
// The one warehouse for every resource, while storage is not kept per resource: the tables' base and what the
// warehouse and its decorations add.
int sharedStorageOf(const Tables& tables, const City& city);
// What the city's warehouse holds of a resource: its storage group's share, or, while storage is not kept per
// resource, the one warehouse, which gold knows nothing of (the largest int).
int storageFor(const Tables& tables, const City& city, int resource);
// The warehouse capacity that a city's rows tell the game, beside the limits of the storage groups: the one warehouse
// while storage is not kept per resource.
int warehouseCapacityOf(const Tables& tables, const City& city);
bool isMonster(const Tables& tables, int soldierType);
Supply supplyCapacity(const Tables& tables, const City& city);
// The soldiers at home, those in the heroes' troops and those in the slots of the training buildings.
Supply supplyUsed(const Tables& tables, const City& city);
// What a producing building has made and not yet handed over, until `until`: the start of its builders' job, if any.
struct Produce {
    double perSecond = 0;
    double stock = 0;
    Time until = 0;
};
Produce produceOf(const Tables& tables, const Building& producer, Time now);

// The slots a kingdom has for one kind of magic stone.
int itemSlotsOf(const Tables& tables, const Kingdom& kingdom, int stone);

// How many wounded the city's hospitals and their decorations can lay down.
int hospitalBeds(const Tables& tables, const City& city);

// The city's tower of doom or of light, once built up to its first level; null while it has none.
const Building* towerOf(const City& city);

} // namespace realm
