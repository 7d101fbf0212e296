// The columns of the tables about countries, cities, buildings and resources.
#pragma once

#include "tables/columns/CommonColumns.h"

struct CountryTypeCol {
    enum : int {
        Type = 0,
        FavouredEnemy = 1,
        AttackPercent = 2,
        FavouredSoldier1 = 3,
        FavouredSoldier2 = 4,
        FavouredSoldierPercent = 5,
    };
};

struct CityTypeCol {
    enum : int {
        Type = 0,
        UnlockItem = 1,
        UnlockItemCount = 2,
        BoostedResource = 3,
        BoostPercent = 4,
        AreaSize0 = 5, // to column 9, by expansion stage
        RequiredHeroLevel = 10,
        AreaSize5 = 11, // and the later stages
    };
};

struct BuildingTypeCol {
    enum : int {
        Type = 0,
        ManagerSlots = 1,
        ConstructLimit = 2,
        MaxLevel = 3,
        CityTypeMask = 4, // 0 allows every city type
        Size = 5,         // side of the footprint in tiles
        Kind = 7,
        Listed = 8,
        Order = 9,
        ImageType = 10,
        LockedManagerSlots = 11,
        ManagerSlotCost = 12,
    };
};

struct BuildingCityTypeCol {
    enum : int {
        Type = 0,
        CityType = 1,
        ConstructLimit = 2,
        MaxLevel = 3,
        LockedManagerSlots = 4,
        ManagerSlotCost = 5,
        Order = 6,
        Listed = 7,
    };
};

// Rows of both B_BuildingLevel and B_BuildingLevelCost. The price runs from column 3 to 11.
struct BuildingLevelCol : LevelPriceCol<3> {
    enum : int {
        Type = 0,
        Level = 1,
        Seconds = 2, // negative: the level cannot be built
        CityType = 14,
        Jewels = 15,
    };
};

struct BuildingLevelAbilityCol {
    enum : int { Type = 0, Index = 1, Level = 2, Value = 3 };
};

struct BuildingAbilityCol {
    enum : int { Type = 0, Index = 1 };
};

struct ConstructConstraintCol {
    enum : int { Type = 0, Level = 1, RequiredType = 2, RequiredLevel = 3, CityType = 4 };
};

struct UserGradeBuildingCol {
    enum : int { Grade = 0, Type = 1, Limit = 2 };
};

struct DefTowerCol {
    enum : int { Level = 0, ScoutCapacity = 1, ScoutPower = 2 };
};

struct MagicDefenseCol {
    enum : int { Level = 0, Capacity = 1, Item = 2, ItemCount = 3, Jewels = 4 };
};

struct ResourceTypeCol {
    enum : int { Type = 0, SpecialFlag = 1 };
};

struct ProductionTimeCol {
    enum : int { Type = 0, Level = 1, Amount = 3, Seconds = 4, Max = 5 };
};

struct SpecialResourceCostCol {
    enum : int {
        Specialty = 0,
        Resource = 1,
        AcademyLevel = 2,
        Gold = 3,
        Food = 4,
        Iron = 5,
        Wood = 6,
        Stone = 7,
        Steel = 8,
        Essence = 9,
        Crystal = 10,
        Item = 11,
        ItemCount = 12,
        Jewels = 13,
    };
};

struct StorageCol {
    enum : int { CityType = 0, Group = 1, Level = 2, Capacity = 3 };
};

// Rows of B_Resource2Jewel, whose subject is a price kind, and of B_Item2Jewel, whose subject is an item.
struct JewelPriceCol {
    enum : int { Subject = 0, Low = 1, High = 2, Jewels = 3 };
};
