// The columns of the tables about heroes, their skills and their equipment.
#pragma once

struct HeroExpCol {
    enum : int { Level = 0, LevelUpExp = 1, AccumExp = 2, StatPoints = 3, AccumLDS = 4 };
};

struct HeroTrainingCol {
    enum : int { Hours = 0, LowLevel = 1, HighLevel = 2, MinExp = 3, MaxExp = 4, Gold = 5, InstantJewels = 6 };
};

struct HeroTrainingGroupCol {
    enum : int { Hours = 0 };
};

struct HeroStatFactorCol {
    enum : int { Kind = 0, Low = 1, High = 2, Factor = 3 };
};

struct HeroGradeProbCol {
    enum : int { HallLevel = 0, Grade = 1, CityType = 4 };
};

struct HeroSynthesisCostCol {
    enum : int { Grade = 0, Item1 = 1, Count1 = 2, Item2 = 3, Count2 = 4 };
};

struct HeroSynthesisProbCol {
    enum : int { Low = 0, High = 1, Percent = 2, Shown = 3 };
};

struct HeroSynthesisSkillCol {
    enum : int { Skill1 = 0, Skill2 = 1, Skill3 = 2 };
};

struct SkillTypeCol {
    enum : int { Type = 0, ForEquipCollection = 5 };
};

struct SkillConstraintCol {
    enum : int { Skill = 0, CityType = 1, AcademyLevel = 2 };
};

struct DragonCommandEquipCol {
    enum : int { Grade = 0, Step = 1, Level = 2, Command = 3 };
};

struct EquipmentTypeCol {
    enum : int {
        Type = 0,
        Level = 1,
        Price = 2,
        Category = 3,
        ATK = 4,
        DEF = 5,
        MAG = 6,
        POL = 7,
        SPD = 8,
        Picture = 9,
    };
};

struct EquipmentGradeCol {
    enum : int { Grade = 0, PriceFactor = 1 };
};

struct EquipmentBonusTypeCol {
    enum : int {
        Type = 0,
        Mode = 1, // 0 absolute, 1 per cent
        SoldierType = 3,
        Stat = 4,
    };
};

struct EquipmentBonusValueCol {
    enum : int { Type = 0, GradeIndex = 1, Low = 2, High = 3 };
};

struct EquipmentBonusForAICol {
    enum : int { LowLevel = 0, HighLevel = 1, AttackCount = 2, DefenseCount = 3, SpeedCount = 4 };
};

struct EquipCollectionCol {
    enum : int {
        Type = 0,
        LevelCondition = 1,
        Grade = 2,
        Step = 3,
        BoostedSkills = 4, // -1 means three
        BoostPercent = 5,
        Precedence = 6,
        FrameIndex = 7,
    };
};

struct EquipmentRentalCol {
    enum : int { Type = 0, Grade = 1, ATK = 2, DEF = 3, MAG = 4, POL = 5, SPD = 6, Step = 7 };
};

struct EquipmentTradeCostCol {
    enum : int { LowStep = 0, HighStep = 1, Item = 2, Count = 3 };
};

struct IntensificationCol {
    enum : int {
        Category = 0,
        Step = 1,
        SuccessPercent = 2,
        Item = 3,
        ItemCount = 4,
        ATK = 5,
        DEF = 6,
        MAG = 7,
        POL = 8,
        SPD = 9,
        Level = 10,
        StoneCount = 11,
    };
};

struct IntensificationFailCol {
    enum : int { Step = 0, LowCount = 1, HighCount = 2, AddedPercent = 3, Extra = 4 };
};
