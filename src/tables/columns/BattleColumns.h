// The columns of the tables about wars, loot, competitions, dungeons and new lands.
#pragma once

struct WarBonusCol {
    enum : int { Low = 0, High = 1, MinCount = 2, MaxCount = 3 };
};

struct WarBonusFactorCol {
    enum : int { Low = 0, High = 1, Factor = 2, Kind = 3 };
};

struct WarItemCol {
    enum : int { TargetGroup = 0, Item = 1 };
};

struct WarMedalClassCol {
    enum : int {
        Class = 0,
        LowMedals = 1,
        HighMedals = 2,
        Label = 3,
        BonusResourceCount = 4,
        BonusPercent0 = 5, // to column 12, by resource
    };
};

struct WarMedalFactorCol {
    enum : int {
        Kind = 0,
        LowMedals = 1,
        HighMedals = 2,
        First = 3,
        LowRatio = 4,
        HighRatio = 5,
        LowLeadership = 6,
        HighLeadership = 7,
        Second = 8,
    };
};

struct PresentCol {
    enum : int { WarMedalClass = 0, Value = 5 };
};

struct PvpResourceCol {
    enum : int { Low = 0, High = 1, LootPercent = 2, LootCap = 3 };
};

struct PvpBonusCol {
    enum : int { Low = 0, High = 1, MinBonus = 2, MaxBonus = 3 };
};

struct PvpItemCol {
    enum : int { Low = 0, High = 1, Permill = 2, MinCount = 3, MaxCount = 4 };
};

struct PvpItem2Col {
    enum : int { LowOwned = 0, HighOwned = 1, MaxCities = 2, RatePercent = 3 };
};

struct AllianceGradeCol {
    enum : int { Grade = 0, LowRank = 1, HighRank = 2 };
};

struct AllianceGradeBuffCol {
    enum : int { Grade = 0, Buff = 1, Value = 2 };
};

// The rules of kills and of dungeons share the table, and read some columns differently.
struct CompetitionRuleCol {
    enum : int {
        RuleType = 1,
        Counter = 2,
        CompetitionType = 3,
        Enabled = 4,
        Sides = 5,
        Items = 6,
        ItemsAgainstComputer = 7,
        Round = 9,
        KillerLine = 10,
        VictimLine = 11,
        ShareA = 12,
        ShareB = 13,
        Chance = 14,
        // Of the dungeon rules.
        DungeonKind = 2,
        BaseCount = 6,
        HighestLevel = 9,
        LevelThreshold = 10,
        LevelStep = 11,
        StepBonus = 12,
        HighestCityType = 13,
        FirstSoldierType = 15,
        LastSoldierType = 18,
        LeastLines = 19,
        StepMode = 20,
    };
};

struct CompetitionRatioPrizeCol {
    enum : int { List = 0, FromPercent = 2, ToPercent = 3, RewardKind = 4, RewardId = 5, Amount = 6 };
};

struct CompetitionNumberPrizeCol {
    enum : int { List = 0, Threshold = 2, RewardKind = 3, RewardId = 4, Amount = 5 };
};

struct CityDungeonCol {
    enum : int { CityType = 0, Dungeon = 1, X = 2, Y = 3, Offered = 4 };
};

// The columns of a troop line repeat every LineStride columns, for four lines.
struct DungeonCol {
    enum : int {
        Type = 0,
        StageCount = 1,
        MinLevelCode = 2, // hero level + 100 x equipment level
        MaxLevelCode = 3, // hero level + 100 x intensification step
        Gold = 4,
        Jewels = 5,
        SkillLevels = 6,
        LineSoldier = 8,
        LineMinCount = 9,
        LineMaxCount = 10,
        ExpPercent = 20,
        LineStride = 3,
    };
};

struct DungeonHealCostCol {
    enum : int { Dungeon = 0, Stage = 1, Jewels = 2 };
};

// The columns of the second troop line repeat every LineStride columns, for the third and the fourth.
struct CityMonsterCol {
    enum : int {
        CityType = 0,
        Stage = 1,
        Item = 2,
        ItemCount = 3,
        Line0Soldier = 4,
        Line0Count = 5,
        Line0Regen = 6,
        Score = 7,
        AreaLevel = 8,
        Line0Weight = 9,
        Line1Soldier = 10,
        Line1Count = 11,
        Line1Regen = 12,
        Line1Weight = 13,
        LineStride = 4,
    };
};

struct CityMonsterSkillCol {
    enum : int { CityType = 0, Stage = 1, Skill = 3, Value = 4 };
};

struct C6CityTypeCol {
    enum : int { CityType = 0, UnlockItem = 1, UnlockItemCount = 2 };
};

struct C6CityDungeonCol {
    enum : int { CityType = 0, Dungeon = 1, Offered = 4 };
};

struct C6DungeonCol {
    enum : int {
        Type = 0,
        StageCount = 1,
        MinHeroLevel = 2,
        MaxHeroLevel = 3,
        CostKind = 4,
        CostId = 5,
        CostAmount = 6,
        ItemBonus1 = 9,
        ItemBonus2 = 10,
        Picture = 11,
        Enabled = 12,
    };
};

struct C6DungeonStageCol {
    enum : int { Dungeon = 0, Stage = 1, RegenSeconds = 2, RegenRate = 3, FifthLine = 6 };
};

struct C6ItemRuleCol {
    enum : int { Id = 0, Dungeon = 1, Applies = 2 };
};
