// What a quest measures or counts.
#pragma once

enum class MissionType {
    Any = -1, // asks checkQuestRecord to examine every quest

    // Measured on the player's state by checkQuestRecord.
    ResourceAmount = 0,
    BuildingLevel = 1,
    BuildingCount = 2,
    HeroCount = 3,
    ManagerCount = 4,
    WornEquipment = 5,
    SoldierCount = 6,
    TroopsAssigned = 7,
    DecorationCount = 11,
    AllianceJoined = 14,
    NewLandCount = 17,
    EquipmentSaleSlots = 19,
    ResourceSaleSlots = 20,
    CountryNamed = 21,
    CitiesNamed = 22,
    WarMedals = 23,
    IntensifyStep = 25,
    TowerLevel = 26,
    TowerManaged = 27,
    HeroLevel = 28,
    AlliancePoints = 29,
    PasswordSet = 30,
    HomeBuildingLevel = 31,
    CityAreaSize = 32,
    BuildingInCity = 33,
    CountryScore = 37,
    ScoutCount = 38,
    ScoutCapacity = 39,
    ResearchLevel = 40,
    MonsterTowerLevel = 43,
    ManagerSlotUnlocked = 49,
    ItemCount = 50,
    HeroesOfGrade = 51,
    HeroesOfLevel = 52,
    CastleManagerStats = 101,
    EquipmentOnOneHero = 104,

    // Counted as they happen by accumulateQuestCount.
    DungeonAttacked = 8,
    DungeonCleared = 9,
    CityRearranged = 10,
    ScoutSent = 12,
    CityAttacked = 13,
    HelpGiven = 15,
    HealingStarted = 16,
    RecruitsRefreshed = 18,
    TransferMade = 34,
    ItemUsed = 41,
    FacebookFriends = 42,
    HeroSynthesis = 45,
    HeroSynthesisInCity = 46,
    HeroHired = 47,
    SoldiersDefeated = 48,
    ScoutRevealedAll = 100,
    CityBattleWon = 102,
    CityBattleLost = 103,
    IntensifySucceeded = 105,
    IntensifyFailed = 106,
    KillsInOneBattle = 107,
    TowerDestroyed = 108,
    TrapGiven = 109,
    PresentGiven = 110,
    TrapTaken = 111,
    PresentOpened = 112,
    KillPoints1 = 113, // each for the soldier type that its mission names
    KillPoints2 = 114,
    KillPoints3 = 115,
};

// Daily quests are counted by their id.
enum class DailyQuestId { DungeonAttacked = 1, DungeonCleared = 2, CityAttacked = 3, AllyVisited = 4 };

// Matches a quest whatever its parameter.
inline constexpr int kAnyQuestParameter = -1;
