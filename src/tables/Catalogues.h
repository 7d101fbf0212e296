// The numbers by which the servers, the design tables and the game name things. The tables may hold more members of
// a catalogue than are listed here: only those that the code singles out have a name.
#pragma once

#include <type_traits>

// A parameter that takes a member of catalogue E, by name or as the plain number found in a row.
template <class E>
    requires std::is_enum_v<E>
class IdOf {
public:
    constexpr IdOf(E id) : value_(static_cast<int>(id)) {}
    constexpr IdOf(int id) : value_(id) {}

    constexpr operator int() const { return value_; }
    constexpr E named() const { return static_cast<E>(value_); }
    constexpr bool is(E id) const { return named() == id; }
    template <class... Ids>
    constexpr bool isOneOf(Ids... ids) const {
        return (is(ids) || ...);
    }

private:
    int value_ = 0;
};

enum class Resource {
    None = -1,
    Gold = 0,
    Food = 1,
    Iron = 2,
    Wood = 3,
    Stone = 4,
    Steel = 5,
    Essence = 6,
    Crystal = 7,
    HumanSupply = 8,
    MonsterSupply = 9,
    Jewel = 10,
    Warehouse = 11,
};
inline constexpr int kStoredResourceCount = 8; // Gold to Crystal

enum class StorageGroup { Gold = 0, Stone = 1, Common = 2, Special = 3 };
enum class JewelPriceKind { Precious = 0, Common = 1 };

// Also the catalogue of image types, which choose a building's pictures and popup.
enum class BuildingType {
    None = -1,
    Castle = 0,
    IronWorks = 1,
    LumberMill = 2,
    StoneCutter = 3,
    Village1 = 4,
    Village2 = 5,
    Village3 = 6,
    HallOfHeroes = 8,
    Barrack = 9,
    Warehouse = 10,
    TowerOfDoom = 11,
    TowerOfLight = 12,
    Blacksmith = 13,
    Market = 14,
    Hospital = 15,
    Academy = 16,
    Arena = 17,
    AllianceOffice = 18,
    AllianceStatue = 19,
    MonsterTower = 20,
    SlimeSwamp = 21,
    WingedAnimalNest = 22,
    Cemetery = 23,
    TowerOfSpirit = 24,
    InsectsNest = 25,
    DragonNest = 26,
    MonsterVillage = 27,
    GroundLv2 = 28,
    GroundLv3 = 29,
    GroundLv4 = 30,
    GroundLv5 = 31,
    Path1 = 32,
    Path2 = 47,
    Path3 = 62,
    Ornament1 = 77, // decorations without an effect
    Ornament2 = 78,
    StorageDeco1 = 79,
    StorageDeco2 = 80,
    HumanSupplyDeco1 = 81,
    HumanSupplyDeco2 = 82,
    MonsterSupplyDeco1 = 83,
    MonsterSupplyDeco2 = 84,
    WoundedDeco1 = 85,
    WoundedDeco2 = 86,
    StorageDeco3 = 90,
    HumanSupplyDeco3 = 91,
    MonsterSupplyDeco3 = 92,
    WoundedDeco3 = 93,
    Farm = 94,
    TimeDungeon = 96,
    ResearchCenter = 97,
    StorageDeco4 = 102,
    HumanSupplyDeco4 = 103,
    MonsterSupplyDeco4 = 104,
    GoldVault1 = 300,
    GoldVault2 = 301,
};

enum class BuildingKind { Ordinary = 0, Decoration = 1, Ground = 2, Path = 4, Fixed = 255 };
enum class ConstructionPage { Structures = 0, Decorations = 1, Expansion = 2 };
inline constexpr int kNoConstructLimit = 255;

// What each ability index means for a building type (getBuildingLevelAbility, getBuildingAbilityText).
namespace Ability {
enum : int {
    Main = 0, // the only ability of villages, decorations, nests, warehouses and grounds
    CastleBuildingLimit = 0,
    CastleHeroLimit = 1,
    TrainingTimeCut = 0,
    HealingTimeCut = 0,
    WoundedLimit = 1,
    TowerBuffPercent = 0,
    TowerStrength = 1,
    TowerTrapSlots = 2,
    BlacksmithSuccessBonus = 0,
    BlacksmithEquipmentLevel = 1,
    MarketCommission = 0,
    OfficeTrapsToGive = 0,
    OfficeTrapGrade = 1,
    OfficeTrapsToReceive = 2,
    TimeDungeonHeroes = 0,
    TimeDungeonHours = 1,
    GroundAreaSize = 0,
};
}

enum class CityType { None = -1, Home = 0, Land2 = 1, Land3 = 2, Land4 = 3, Land5 = 4, Land6 = 5 };
inline constexpr int kCityTypeCount = 6;

// The four factions are 0 to 3.
enum class CountryType { CommonPictures = 4, None = 255 };
inline constexpr int kCountryTypeCount = 4;

enum class SoldierType { Scout = 5, Unknown = 254, None = 255 };
enum class SoldierKind { Soldier = 0, SiegeWeapon = 1, Monster = 2 };
enum class SoldierClass {
    None = 0,
    Assault = 1,
    Vanguard = 2,
    Guard = 3,
    Dragon = 4,
    FirstWizard = 51,
    LastWizard = 55,
    FirstMagicFlyer = 61,
    LastMagicFlyer = 65,
};
inline constexpr int kBattleLineCount = 5;

enum class ItemId {
    None = -1,
    MedalOfValor = 6,
    RefreshRecruits = 41,
    TrainingSlotShort = 42,
    TrainingSlotLong = 43,
    HealingSlotShort = 44,
    HealingSlotLong = 45,
    EquipmentSaleSlot = 46,
    ResourceSaleSlot = 47,
    EquipmentInventory = 48,
    HeroCapacity = 49,
    SecondLandKey = 61,
    Identify = 66,
    IntensifyStone = 67,
    HeroExperience = 74,
    LootItem = 75,
    DaySpeedUp = 80,
    Bless = 152,
};

enum class ItemGroup {
    Buff = 0,
    OneReward = 1,
    ManyRewards = 2,
    SpeedUp = 3,
    Other = 4,
    Trap = 5,
    RentalExtension = 6
};

enum class BuffType {
    None = -1,
    Protection = 0,
    AllianceAttack = 3,
    AllianceDefense = 4,
    AllianceSpeed = 5,
    AllianceWounded = 6,
    AllianceGold = 7,
    AllianceIron = 8,
    AllianceWood = 9,
    AllianceStone = 10,
    AllianceFood = 11,
    DungeonSpeedUp = 12,
    // Three strengths of the same four effects; one of each effect may run at a time.
    Attack1 = 13,
    Defense1 = 14,
    AttackSkill1 = 15,
    Speed1 = 16,
    Attack2 = 17,
    Defense2 = 18,
    AttackSkill2 = 19,
    Speed2 = 20,
    Attack3 = 21,
    Defense3 = 22,
    AttackSkill3 = 23,
    Speed3 = 24,
};
enum class BuffKind { City = 0, Attack = 4 };

enum class RewardKind {
    None = -1,
    Resource = 0,
    Soldier = 1,
    Item = 2,
    Jewels = 3,
    WarMedals = 10,
    PremiumPoints = 11
};

enum class HeroStatType { ATK = 0, DEF = 1, MAG = 2, POL = 3, SPD = 4, CMD = 5 };
inline constexpr int kHeroStatCount = 5; // without CMD

// What a hero's stat is converted for (getBaseHeroStatFactor).
enum class StatFactor {
    CastleSupervisor1 = 0,
    CastleSupervisor2 = 1,
    BarrackTime = 2,
    MonsterTowerTime = 3,
    HospitalTime = 4,
    AcademyProduction = 5,
    TowerOfDoom = 6,
    TowerOfLight = 7,
    SoldierAttack = 8,
    SoldierDefense = 9,
    SoldierSpeed = 10,
    ActiveSkill = 11,
    DragonCommand = 12,
    DragonCritical = 13,
};

inline constexpr int kEquipmentCategoryCount = 5;
inline constexpr int kAnyEquipmentCategory = 255; // for getMaxIntensificationStep
inline constexpr int kNoEquipmentBonusType = 255;

// The soldier stat that an equipment bonus raises; the numbers are those of the soldier row's columns.
enum class SoldierStat { Attack = 7, Defense = 8, Speed = 9 };

inline constexpr int kSoldierResearchCategoryBase = 1000; // plus the soldier type
inline constexpr int kLowestAllianceGrade = 20;
