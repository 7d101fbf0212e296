// The columns of the tables about soldiers and research.
#pragma once

#include "tables/columns/CommonColumns.h"

struct SoldierCol {
    enum : int {
        Type = 0,
        TrainingBuilding = 1,
        RequiredBuilding = 2,
        RequiredLevel = 3,
        LineMask = 4,
        Kind = 5,
        HP = 6,
        ATK = 7,
        DEF = 8,
        SPD = 9,
        CAP = 10,
        LDS = 11,
        SCO = 12,
        CRI = 13,
        EXP = 14, // experience for each soldier put out of the fight
        HealSeconds = 16,
        HealFood = 17,
        TrainSeconds = 18,
        Jewels = 19,
        Gold = 20,
        Food = 21,
        Iron = 22,
        Wood = 23,
        Stone = 24,
        Steel = 25,
        Essence = 26,
        Crystal = 27,
        SupplyWeight = 28,
        CostCutBuilding = 29,
        CostCutAbility = 30,
        Enabled = 31,
        CountryType = 32, // 100 every country, -1 none
        Item = 33,
        ItemCount = 34,
        Order = 35,
        CityTypeMask = 36,
        Picture = 37,
        Class = 38,
        RequiredLevelLand2 = 39, // to column 43, for city types 1 to 5
    };
};

struct ResearchCol {
    enum : int { Id = 0, Building = 1, MaxLevel = 2, Category = 3, TargetType = 4, Icon = 5, Order = 7 };
};

// The price runs from column 4 to 12.
struct ResearchLevelCol : LevelPriceCol<4> {
    enum : int {
        Id = 0,
        Level = 1,
        CenterLevel = 2,
        Seconds = 3,
        Jewels = 13,
        Effect1 = 14,
        Effect2 = 15,
        Effect3 = 16,
        Effect4 = 17,
        Effect5 = 18,
        RequiredBuilding = 19,
        RequiredLevel = 20,
        TrainTimePercent = 21,
        TrainCostPercent = 22,
    };
};

struct ResearchConstraintCol {
    enum : int { Id = 0, Level = 1, RequiredId = 2, RequiredLevel = 3 };
};
