// What the design tables make of a city: its storage and its room for troops.
#pragma once

#include "content/reader/Tables.h"
#include "realm/state/World.h"

namespace realm {

using content::Tables;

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
    Hospital = 15,
    Academy = 16,
    MonsterTower = 20,
    CobbledPath = 47,
    Oak = 77,
    Flowers = 78,
    Farm = 94,
};
}

enum class StorageGroup { Gold, Stone, Common, Special };

struct Supply {
    int humans = 0;
    int monsters = 0;
};

bool trainsSoldiers(int buildingType);
StorageGroup storageGroupOf(int resourceType);

int abilityOf(const Tables& tables, const Building& building, int index = 0);
// The castle's own limit at its level and the slots bought on top of it.
int heroLimit(const Tables& tables, const City& city);
int storageOf(const Tables& tables, const City& city, StorageGroup group);
bool isMonster(const Tables& tables, int soldierType);
Supply supplyCapacity(const Tables& tables, const City& city);
// The soldiers at home and those in the heroes' troops.
Supply supplyUsed(const Tables& tables, const City& city);

} // namespace realm
