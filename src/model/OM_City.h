// One city of a kingdom: the player's own, a visited or targeted one, or a new land. It owns everything inside it.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "model/city/RowForms.h"
#include "model/heroes/HeroSkillType.h"
#include "model/reports/BattleKind.h"
#include "tables/Catalogues.h"

#include <array>
#include <span>
#include <string>

class OM_BattleInfo;
class OM_BuffOfCity;
class OM_BuffOfCityHeader;
class OM_BuildingManagerUnlockHeader;
class OM_BuildingOfCity;
class OM_BuildingOfCityHeader;
class OM_CityInfoDungeon;
class OM_CityInfoDungeonHeader;
class OM_Country;
class OM_CountryHeader;
class OM_Equipment;
class OM_EquipmentHeader;
class OM_HeroOfCity;
class OM_HeroOfCityHeader;
class OM_HeroTrainingOfCity;
class OM_HeroTrainingOfCityHeader;
class OM_HeroTroop;
class OM_InstalledTrapHeader;
class OM_RecruitHeroOfCity;
class OM_RecruitHeroOfCityHeader;
class OM_ResourceOfCityHeader;
class OM_SoldierFactoryOfCity;
class OM_SoldierFactoryOfCityHeader;
class OM_SoldierOfCityHeader;
enum class CountryForm;

// What is known of the player's cities without entering them; the transfer answers keep it current.
struct CityOverview {
    int heroLimit = 0;
    int heroCount = 0;
    int soldierCapacity = 0;
    int soldierSupply = 0;
    int monsterCapacity = 0;
    int monsterSupply = 0;
    int warehouseCapacity = 0;
    int equipmentCount = 0;
};

// The monsters that hold a new land, and when more of them are due.
struct NewLandState {
    static constexpr int kLineCount = 4;

    bool cleared = false;
    int score = 0;
    int monsterStage = 80; // with the city type, the key of the city-monster table
    std::array<int, kLineCount> monsterCounts{};
    int regenPeriod = 0; // seconds
    std::string regenStartText;
    std::optional<OM_RemainTimeInfo> regenTime; // none when the land does not regenerate
};

// The soldiers still free to place while a troop screen deals them out.
struct StandingSoldiers {
    SoldierType type = SoldierType::None;
    int count = 0;
};

// One soldier type that a troop line or the tower's flyer post may take.
struct SoldierChoice {
    SoldierType type = SoldierType::None;
    int standing = 0;
    int assigned = 0;
    int lineMask = 0;
    SoldierClass soldierClass = SoldierClass::None;
};

// A choice as a list row holds it: [type, standing, assigned, line mask, class]; no row is none.
SoldierChoice soldierChoiceOf(Row row);

class OM_City final : public OM_LinkedNode {
public:
    // The player's own cities.
    enum class Col {
        Id,
        Name,
        AreaSize,
        CityType,
        ServerValue,
        ProtectionEnd = 8,
        HeroRefreshBase,
        HeroRefreshNext,
        EquipmentCapacity,
        ExtraHeroSlots,
        Points,
        Threat = 15,
        UnlockedCastleSlots,
        ScoutCapacity,
        ScoutsInTower,
    };
    // An overview row goes on like this after Points. The limits are those of the storage groups.
    enum class OverviewCol {
        HeroLimit = 16,
        SoldierCapacity,
        MonsterCapacity,
        StoneLimit,
        HeroCount,
        SoldierSupply,
        MonsterSupply,
        EquipmentCount,
        Threat,
        GoldLimit,
        CommonLimit,
        SpecialLimit,
    };
    enum class ForeignCol {
        CountryId,
        Id,
        Name,
        CityType,
        ServerValue,                 // of a target
        ScoutsInTower = ServerValue, // these two of a listed city
        DefenseTowerLevel,
        ProtectionEnd,
        Points,
    };
    enum class NewLandCol {
        Id,
        CityType,
        Name = 3,
        Cleared,
        Threat,
        Score,
        AreaSize,
        MonsterStage,
        MonsterCounts,
        RegenStart = 13
    };
    enum class StorageLimitCol { Gold, Common, Special };
    enum class MagicFlyCol { Level, FlyerType, FlyerCount };

    OM_City();
    OM_City(Row row, IdOf<CityRowForm> form);
    ~OM_City() override;

    // Identity and counters (OM_City.cpp)

    void setData(Row row, IdOf<CityRowForm> form);
    // Takes the id, the name and the city type only.
    void setDataWithCity(const OM_City& other);
    void clean();
    // False for an empty city slot.
    bool isValid() const { return id != -1; }

    void setNewWarehouseLimit(Row row, int stoneLimit);
    void setMagicFlyInfo(Row row);
    // A newly built defense tower starts without scouts.
    void initCityAbility(IdOf<BuildingType> buildingType, int buildingId);
    bool isProtectionEnd() const;
    int getRegenCountOfNewLand() const;
    const OM_RefreshTimeInfo* getHeroRefreshTimeInfo() const { return heroRefresh ? &*heroRefresh : nullptr; }

    // Buildings (OM_City_Buildings.cpp)

    void setBuildingArrayOfCity(Rows rows, OM_Country* country, bool clear);
    void addBuildingOfCity(Row row);
    void updateBuildingOfCity(Row row) { addBuildingOfCity(row); }
    void deleteBuildingOfCity(OM_BuildingOfCity* building);
    void setupBuildingsForDisplay(OM_Country* country);

    OM_BuildingOfCity* getBuilding(IdOf<BuildingType> type, IdOf<BuildingPick> pick = BuildingPick::First,
                                   int level = 0) const;
    OM_BuildingOfCity* getBuildingOfCity(int buildingId) const;
    // The buildings that count against the castle's limit.
    int getBuildingCount() const;
    int getBuildingCountWithBuildingType(IdOf<BuildingType> type) const;
    int getCastleLevel() const;
    std::int64_t getHelperID(int buildingId) const;
    std::string getHelperName(int buildingId) const;

    void monitoringBuildingOfCity(bool refreshProduction);
    void animateBuildingOfCity();
    void checkBuildingInMonsterArea(int boundary);

    void setBuilderLimit();
    int getRemainBuilderCount() const;
    bool checkAreaSize(IdOf<BuildingType> groundType) const;
    bool isConstraintBuildingExist(IdOf<BuildingType> type, int level) const;
    // Also gives the type's highest level, except for ground types and without a building list.
    bool isConstraintBuildingExistForCheckMission(IdOf<BuildingType> type, int level, int* maxLevel) const;

    void setUnlockedManagerSlotCountOne(Row row);
    void setUnlockedManagerSlotCountAll(Rows rows);
    int getUnlockedManagerSlotCount(IdOf<BuildingType> type) const;
    bool isExistLockedCastleSlot() const;

    // Resources, storage and buffs (OM_City_Resources.cpp)

    void setResourceArrayOfCity(Rows rows, IdOf<ResourceRowForm> form = ResourceRowForm::OwnCity,
                                bool questCheck = true, bool refill = true);
    void addResourceQty(IdOf<Resource> type, int delta);
    // The stock; for the two supplies, the room that is left.
    int getResourceQty(IdOf<Resource> type) const;

    static bool isWarehouseBuildingType(IdOf<BuildingType> type);
    static void resetWarehouseCapacityInfo();
    int getWarehouseCapacity() const;
    int getNewWarehouseCapacity(IdOf<Resource> resource) const;
    int getNewLimitWarehouse_ForOverview(IdOf<Resource> resource) const;
    bool isWarehouseFull(IdOf<Resource> resource, bool recompute) const;

    void setBuffArrayOfCity(Rows rows, bool clear);
    OM_BuffOfCity* getBuffOfCity(IdOf<BuffType> type) const;

    // Soldiers and their factories (OM_City_Soldiers.cpp)

    void setSoldierArrayOfCity(Rows rows, IdOf<SoldierRowForm> form = SoldierRowForm::OwnCity, bool refill = true);
    int getStandingSoldierCount(IdOf<SoldierType> type) const;
    int getSoldierCount(IdOf<SoldierType> type) const { return getStandingSoldierCount(type); }
    int getTrainingCount(IdOf<SoldierType> type) const;
    int getHealingCount(IdOf<SoldierType> type) const;
    int getDeployedCount(IdOf<SoldierType> type, IdOf<SoldierClass> soldierClass) const;

    void setSoldierFactoryArrayOfCity(Rows rows, bool clear);
    OM_SoldierFactoryOfCity* getSoldierFactoryOfCity(int buildingId, int slot) const;
    void deleteSoldierFactory(int buildingId);
    // Links the slots to their buildings again; a slot whose building is gone is emptied.
    void resetSoldierFactory();
    void monitoringSoldierFactoryOfCity(bool resetStatus);
    int getAvailableTrainingSlotCount(const OM_BuildingOfCity* building) const;
    int getAvailableTrainingSlotIndex(const OM_BuildingOfCity* building) const;
    int getOpenedTrainingSlotCount(const OM_BuildingOfCity* building) const;

    int getSoldierCapacity() const;
    int getMonsterCapacity() const;
    int getSoldierSupplyCount() const;
    int getMonsterSupplyCount() const;
    int getHospitalLimitWounded(int hospitalLevel) const;
    int getMaxSCO() const;
    int getMagicFlyCapa() const;

    // Copies of the design rows of the types that have wounded; none without any soldier record.
    std::optional<SFSArray> getHealingList() const;
    std::vector<SoldierChoice> getSoldierListForMagicFly(std::span<const StandingSoldiers> pool) const;
    static std::vector<SoldierChoice> getSoldierListForSetTroops(int line, std::span<const StandingSoldiers> pool,
                                                                 const OM_HeroTroop* troop);
    static int getStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, std::span<const StandingSoldiers> pool);
    static void setStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, int count,
                                                    std::span<StandingSoldiers> pool);
    static void addStandingSoldierCount_ForSetTroop(IdOf<SoldierType> type, int delta,
                                                    std::span<StandingSoldiers> pool);

    void setInstalledTrap(Rows rows);
    int getInstalledTrapCount() const;

    // What supervisors, buildings and researches take off costs or add to yields (OM_City_Bonuses.cpp).
    // A soldier row is a row of the soldier-type table. Results are per cent unless the name says otherwise.

    static std::string getStatString_ForSupervisorStat(const OM_BuildingOfCity* building);
    int getSupervisorSumOfStat(const OM_BuildingOfCity* building) const;
    double getCastleSupervisorBuf(IdOf<HeroSkillType> skill) const;
    double getAcademyProductionBuf(const OM_BuildingOfCity* building) const;
    double getDefenseTowerBuf(const OM_BuildingOfCity* building, IdOf<HeroSkillType> skill, int level) const;
    double getHospitalCostTime(const OM_BuildingOfCity* building, int level) const;
    double getMonsterTowerCostTime(const OM_BuildingOfCity* building, int level) const;
    double getBarrackCostTime(const OM_BuildingOfCity* building, int level) const;

    int getTrainingCostResourceBufOfBuildingLevel(Row soldierRow) const;
    int getTrainingDecreaseCostFoodPercentage(const OM_BuildingOfCity* building, Row soldierRow) const;
    int getTrainingDecreaseCostTimePercentage(const OM_BuildingOfCity* building, Row soldierRow) const;
    // The amount in one cost column, and the seconds for one soldier, after those reductions.
    int getTrainingCostResource(const OM_BuildingOfCity* building, Row soldierRow, Column column) const;
    int getTrainingCostTime(const OM_BuildingOfCity* building, Row soldierRow) const;
    int getHealingCostTime(const OM_BuildingOfCity* building, Row soldierRow) const;

    double getPathBuf() const; // per mille
    double getBonusPermill(IdOf<BuildingType> type) const;

    // Heroes, recruits and trainings (OM_City_Heroes.cpp)

    void setHeroArrayOfCity(Rows heroRows, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form, bool clear,
                            bool withSkills = true, bool withTroops = true);
    void setHeroOfCity(std::int64_t heroId, Row heroRow, Rows skillRows, Rows troopRows, bool withSkills,
                       bool withTroops, IdOf<HeroRowForm> form);
    // Skills and troops change only when their rows are given.
    OM_HeroOfCity* updateHeroOfCity(Row heroRow, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form);
    void setHeroTroops(std::int64_t heroId, Rows troopRows);
    void deleteHeroOfCity(std::int64_t heroId);
    int getHeroCount() const;
    OM_HeroOfCity* getFirstHeroOfCity() const;
    OM_HeroOfCity* getHeroOfCity(std::int64_t heroId) const;

    void appointHero(std::int64_t heroId, int buildingId);
    void dismissHero(std::int64_t heroId);
    void dismissHeroWithBuildingID(int buildingId, int slotCount);
    void resetHeroManagedBuildingInfo();
    std::int64_t getManagedHeroID(int buildingId, int slot) const;
    OM_HeroOfCity* getManagedHero(int buildingId, int slot) const;
    bool isMagnagedByHero(int buildingId) const;
    int getSupervisorSkillValue(int buildingId, IdOf<HeroSkillType> skill) const;

    void setRecruitHeroArrayOfCity(Rows heroRows, Rows skillRows);
    OM_RecruitHeroOfCity* getRecruitHeroOfCity(int index) const;
    int getRecruitHeroDisplayIndex(int index) const;
    OM_RecruitHeroOfCity* getRecruitHeroOfCityWithDisplayIndex(int position) const;
    void setHired(int index);

    void setHeroTraininOfCityHeader(Rows rows, bool refill);
    // Gives null for the row that starts the list.
    OM_HeroTrainingOfCity* updateHeroTrainingOfCity(Row row);
    void resetHeroTraining();
    OM_HeroTrainingOfCity* getHeroTrainingInfo(int buildingId) const;
    bool isExistHeroTrainingProgress(int buildingId) const;
    bool isExistHeroTrainingCompleted(int buildingId) const;

    // Equipment (OM_City_Equipment.cpp)

    void setEquipmentArrayOfCity(Rows rows, Rows bonusRows, IdOf<EquipmentRowForm> form, bool clear);
    // With replaceBonuses a known piece loses its bonus lines even when no bonus rows are given.
    void addEquipmentArray(Rows rows, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form);
    void addEquipmentOnePiece(Row row, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form);
    void deleteEquipmentOfCity(std::int64_t equipmentId);
    void deleteEquipmentOfCityWithFireHeroID(std::int64_t heroId);
    OM_Equipment* getEquipmentWithID(std::int64_t equipmentId) const;
    int getInventoryEquipmentCount() const;
    int getEquipmentBonus_ForSoldierStat(const OM_HeroOfCity* hero, IdOf<SoldierStat> stat,
                                         IdOf<SoldierType> soldierType) const;
    int getEquipmentBonusStat(const OM_HeroOfCity* hero, IdOf<HeroStatType> stat, double* percent = nullptr,
                              std::int64_t excludedId = -1) const;
    int getEquipmentCollection(const OM_HeroOfCity* hero) const;

    // Targets, dungeons and the battle being prepared (OM_City_Battle.cpp)

    void setKingdomArrayOfCity(Rows rows, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm, bool clear,
                               bool filter);
    void resetBlindHistory();
    // Both give the number of kingdoms left to show.
    int setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows allianceRows);
    int checkVisibleCountOnlyForNewPvpList();

    void setDungeonInfo(Rows gradeRows, Rows dungeonRows, Rows stageRows);
    OM_CityInfoDungeon* getDungeonInfo(int dungeonType) const;

    void setBattleInfoFromReport(IdOf<BattleKind> kind);
    void setBattleInfoWithTargetCity(IdOf<BattleKind> kind, OM_Country* country, OM_City* city);
    void setBattleInfoWithTargetSlot(IdOf<BattleKind> kind, IdOf<CityType> landType);
    void setBattleInfoWithDungeonType(IdOf<BattleKind> kind, int dungeonType);

    std::int64_t id = -1;
    std::string name;
    CityType cityType = CityType::Home;
    int areaSize = 0; // the expansion level; of a new land, how many of its five circles are held
    int points = 0;
    int threat = 0;      // per cent of a new land that monsters hold
    int serverValue = 0; // sent with the city; the client has no use for it
    std::int64_t protectionEnd = 0;
    std::optional<OM_RefreshTimeInfo> heroRefresh;

    int builderLimit = 1;
    int equipmentCapacity = 0;
    int extraHeroSlots = 0; // bought on top of what the castle allows
    int unlockedCastleSlots = 0;
    int equipmentSaleSlots = 0;
    int resourceSaleSlots = 0;
    std::array<int, 4> storageLimits{}; // by StorageGroup

    int defenseTowerLevel = 0; // known only of other kingdoms' cities
    int scoutCapacity = 0;
    int scoutsInTower = 0;
    int magicDefenseLevel = 0;
    SoldierType magicFlyerType = SoldierType::None;
    int magicFlyerCount = 0;

    CityOverview overview;
    NewLandState land;
    BattleTargetType battleTargetType = BattleTargetType::Dungeon;

    // Each list is null until its first rows arrive.
    std::unique_ptr<OM_BuildingOfCityHeader> buildings;
    std::unique_ptr<OM_BuildingManagerUnlockHeader> managerUnlocks;
    std::unique_ptr<OM_ResourceOfCityHeader> resources;
    std::unique_ptr<OM_BuffOfCityHeader> buffs;
    std::unique_ptr<OM_SoldierOfCityHeader> soldiers;
    std::unique_ptr<OM_SoldierFactoryOfCityHeader> soldierFactories;
    std::unique_ptr<OM_InstalledTrapHeader> installedTraps;
    std::unique_ptr<OM_HeroOfCityHeader> heroes;
    std::unique_ptr<OM_RecruitHeroOfCityHeader> recruits;
    std::unique_ptr<OM_HeroTrainingOfCityHeader> heroTrainings;
    std::unique_ptr<OM_EquipmentHeader> equipment;
    std::unique_ptr<OM_CountryHeader> kingdoms; // the targets on offer
    std::unique_ptr<OM_CityInfoDungeonHeader> dungeons;
    std::unique_ptr<OM_BattleInfo> battleInfo;
};

// Capacities of the city on screen, kept until its buildings change.
extern std::array<int, kStoredResourceCount> g_nNewWarehouseCapacity;
extern int g_nHospitalLimitWounded;
