// The registry of the design and text tables that the game server sends, and every question the game asks of them.
//
// No getter fails. Without its table or row it gives 0, false, a null row, no list or an empty text, unless its
// comment names another default. Rows are the tables' own; their columns are named in tables/columns/.
#pragma once

#include "tables/Catalogues.h"
#include "tables/RowList.h"
#include "tables/Settings.h"
#include "tables/TableList.h"

#include <memory>

class BaseTable;
class OM_BuildingOfCity;
class OM_City;
class OM_Equipment;
class OM_Quest;
class SFSObject;
struct Color3B;

class OM_BaseTable {
public:
    using Building = IdOf<BuildingType>;
    using City = IdOf<CityType>;
    using Soldier = IdOf<SoldierType>;
    using Item = IdOf<ItemId>;
    using Buff = IdOf<BuffType>;
    using Text = std::optional<std::string>; // where a missing text is treated differently from an empty one

    struct Range {
        int low = 0;
        int high = 0;
    };
    struct SupplyWeight {
        int human = 0;
        int monster = 0;
    };
    struct ItemCost {
        int itemId = -1;
        int count = 0;
    };
    struct HeroProgress {
        int level = 0;
        int exp = 0; // within the level
    };
    struct SynthesisChance {
        int percent = 0;
        bool shown = false;
    };
    struct FailBonus {
        int addedPercent = 0;
        int extra = 0;
    };
    struct WarMedalFactors {
        int first = 0;
        int second = 0;
    };
    struct ResearchCategory {
        int category = 0;
        int icon = 0;
    };
    struct OfferTarget {
        int questId = -1;
        int minutes = 0;
    };

    OM_BaseTable();
    ~OM_BaseTable();

    // Loading

    // These apply a "base.info" or "base.text" body: its version rows, then each table that they mark as new.
    void installDesignTables(const SFSObject& body);
    void installTextTables(const SFSObject& body);
    // Replaces one table whole; no rows give an empty table.
    void setTable(Table table, Rows rows);
    // These keep the version rows and give the names of the tables that are newer than those held.
    std::vector<std::string> setBaseVersion(Rows rows);
    std::vector<std::string> setBaseTextVersion(Rows rows);
    // Whether a version table (design or text) holds an older version of the named table than this, or none.
    bool isNewBaseTable(Table versions, std::string_view name, int version) const;

    void cleanAllBaseTable();
    void cleanBaseVersion(); // also forgets the client's versions, so that the next login downloads everything
    void cleanBaseTextVersion();

    bool holds(Table table) const;
    bool hasRows(Table table) const;
    bool isUnchanged() const; // see tables/TamperCheck.h

    // Settings; tables/Settings.h has shorter forms

    int getBaseSettingValue(IdOf<Setting> id) const;
    int getBaseSettingValueIfNullReturnMinus1(IdOf<Setting> id) const;
    Text getBaseString(IdOf<BaseStringId> id) const;
    static bool isClientBattleMode();

    // Countries, cities and buildings

    Row getBaseCountryTypeInfo(IdOf<CountryType> type) const;
    Row getBaseCityTypeInfo(City type) const;
    Row getBuildingInfo(Building type) const;
    Row getBaseBuildingCityType(Building type, City cityType) const;
    int getIntBuildingPropertyWithBuildingType(Building type, Column column) const;
    int getShortBuildingPropertyWithBuildingType(Building type, Column column) const;
    int getByteBuildingPropertyWithBuildingType(Building type, Column column) const;
    int getBuildingLevelAbility(Building type, int level, int index) const;
    bool checkBuildOnThisCity(Building type, City cityType) const; // true without the table
    bool isCountableBuilding(Building type) const;
    bool isDecoBuilding(Building type) const;
    bool isGroundBuilding(Building type) const;
    bool isPathTypeBuilding(Building type) const;
    static bool isDefenseTower(Building type);
    static ConstructionPage getBuildingCategoryUI(IdOf<BuildingKind> kind);
    int getMaxNumBuildingFromUserGradeBuilding(int userGrade, Building type) const; // -1
    int getConstructLimitCount(Building type, const OM_City* city) const;
    // Decided at the first call, for good.
    bool isEnableNewBuildingLevelCost() const;

    // These answer for the country's current city.
    Row getUpgradeRecord(Building type, int level) const;
    Row getConstructionRecord(Building type) const;
    RowList getConstructionList(IdOf<ConstructionPage> page) const; // construction records, in menu order
    RowList getBuildingConstructConstraints(Building type, int level) const;
    bool isNotEnoughTechTree(OM_City* city, Building type, int level) const;
    bool isExposure(Building type) const;
    int getBuildingLimitCount(OM_BuildingOfCity* castle, int level) const;
    // For the visited city; a null castle stands for that city's castle at its own level.
    int getHeroLimitCount(OM_BuildingOfCity* castle, int level) const;

    Row getBaseDefTowerInfo(int level) const;
    int getBaseDefTowerValue(int level, Column column) const;
    Row getMagicDefenseInfo(int level) const;
    int getMagicFlyCapa(int level) const;
    int getMaxMagicFlyCapa() const;

    // Resources and jewel prices

    int getSpecialFlag(IdOf<Resource> type) const;
    int getProductionMax(Building type, int level) const;
    int getProductionTimePerUnit(Building type, int level) const;
    double getProductionRatePerSec(Building type, int level) const;
    int getProductionRatePerHour(Building type, int level) const;
    Row getSpecialResourceProductionCost(IdOf<Resource> type) const; // at the current city's academy
    int getStorageInfo(City cityType, IdOf<StorageGroup> group, int level) const;
    int getResource2Jewel(IdOf<Resource> type, int amount) const;
    int getItem2Jewel(Item item, int count) const;
    int getBaseSpeedUpCost(int seconds) const;
    static StorageGroup getResourceGroupForStorage(IdOf<Resource> type);
    static JewelPriceKind getResourceGroupForJewel(IdOf<Resource> type);

    Text getQtyNotationResource(int quantity) const;
    Text getQtyNotationItem(int quantity) const;
    Text getQtyNotationWM(int quantity) const;
    int getQtyNotationResourceFrom(int quantity) const; // these three: the quantity itself
    int getQtyNotationItemFrom(int quantity) const;
    int getQtyNotationWMFrom(int quantity) const;
    Row getBaseQtyNotationWMWithWarMedalClass(int warMedalClass) const;
    int getBaseWarMedalClassFromQtyNotationWM(int medals) const; // -1
    Range getMinMaxWarMedalClassOfQtyNotationWM() const;         // -1 and -1

    // Soldiers

    Row getSoldierTypeInfo(Soldier type) const;
    int getSoldierStat(Soldier type, Column column) const;
    int getSoldierClass(Soldier type) const;
    int getSoldierAttackType(Soldier type) const;
    SupplyWeight getSoldierSupplyWeight(Soldier type) const;
    bool isSeigeWeapon(Soldier type) const;
    bool isHumanSoldier(Soldier type) const; // true
    bool isMagicUnitWithSoldierType(Soldier type) const;
    static bool isMagicFlySoldierClass(IdOf<SoldierClass> soldierClass);
    static bool isWizardSoldierClass(IdOf<SoldierClass> soldierClass);
    bool isAvailableOnTheCountry(int allowedCountryType) const;
    bool isAvailableOnTheCity(int cityTypeMask, City cityType) const;
    bool isAvailableOnTheLine(int line, int lineMask) const;
    std::string getAvailableLineText(int lineMask, Soldier type, IdOf<SoldierClass> soldierClass) const;

    // The types that the player's country may use, in display order.
    RowList getBaseSoldierList() const;
    RowList getBaseHumanSoldierList() const;
    RowList getBaseMonsterSoldierList() const;
    RowList getBaseHumanSoldierListOnlyExistStandby(OM_City* city) const;
    RowList getBaseMonsterSoldierListOnlyExistStandby(OM_City* city) const;
    RowList getTrainingList(Building type, City cityType) const;
    RowList getMonsterListWithMonsterNestBuildingType(Building nest, City cityType) const;
    RowList getUnlockedSoldierAry(Building type, int level, City cityType) const;
    RowList getAvailableSoldierListFor6thDungeon(City cityType) const;

    // Research

    bool isResearchSystemEnabled() const;
    Row getResearchInfo(int id) const;
    Row getResearchLevelInfo(int id, int level) const;
    RowList getResearchConstraintInfo(int id, int level) const;
    RowList getResearchList(Building type, int category) const;
    RowList getResearchListWithCategory(int category) const;
    std::vector<ResearchCategory> getResearchCategoryInfo(Building type, int most) const;
    int getTargetReserchIDForSoldierResearch(Soldier type, int targetType) const; // -1

    // Items, buffs, offers and rewards

    Row getBaseItemInfo(Item item) const;
    RowList getBaseItemAryWithGroup(IdOf<ItemGroup> group) const;
    RowList getBaseItemAryWithShopType(int shopType) const;
    RowList getBaseItemAryWithBuffType(Buff type) const;
    RowList getBaseItemAryWithGroupForUseItem(IdOf<ItemGroup> group, IdOf<Resource> first, IdOf<Resource> last,
                                              int userGrade) const;
    Row getItemSlotInfo(Item item) const;
    Row getBaseItemToOne(Item item) const;
    RowList getBaseItemToMany(Item item) const;
    Row getBaseTrapItemInfo(Item item) const;
    Row getBaseBuffType(Buff type) const;
    int getBuffValue(Buff type) const;
    RowList getBaseBuffTypeAry() const;

    bool isSpecialOfferSystemEnable() const;
    Row getBaseSpecialOffer(int questId) const;
    int getRecentSpecialOfferTarget() const; // -1
    std::vector<OfferTarget> getValidSpecialOfferTarget(int most) const;

    Row getAttendanceRewardInfo(int group, int day) const;
    RowList getAttendanceAllRewardInfo(int group) const;
    Row getRandomChoiceAttendanceRewardInfo(int group) const;
    // The row whose range holds a roll of 1 to 10000, the first in the table's order; none when no range does.
    Row getAttendanceRewardInfoForRoll(int group, int roll) const;
    int getBaseUserGradePremiumPoint(int userGrade) const;

    // Heroes and skills

    int getLevelUpExp(int level) const; // these two: -1 without the row, 0 without the table
    int getAccumExp(int level) const;
    int getAddedStatPoints(int level) const;
    int getAddedLDS(int level) const;
    std::optional<HeroProgress> getHeroLevelWithAccumExp(int totalExp, int lowestLevel, int highestLevel) const;
    int getLevelAfterTimeDungeon(int totalExp, int startLevel, int lastLevel) const; // the start level
    int getHeroExpRatio(int level) const;                                            // 100
    Row getBaseHeroTrainingInfo(int group, int level) const;
    std::vector<int> getBaseHeroTrainingGroup() const;
    int getBaseHeroStatFactor(int value, IdOf<StatFactor> kind) const;
    int getBaseHeroStatNextMin(int value, IdOf<StatFactor> kind) const;
    RowList getUnlockedGradeAry(int hallLevel) const; // these two: for the current city
    RowList getUnlockedSkillAry(int academyLevel) const;
    bool isSkillTypeForEquipCollection(int skillType) const;

    std::optional<std::vector<ItemCost>> getHeroSynthesisCost(int gradeA, int gradeB) const;
    int getHeroSynthesisCostAdjustRatio(int value) const;
    SynthesisChance getHeroSynthesisProb(int value) const;
    bool isProhibitedCombination(int skillA, int skillB) const;
    // With kPairAmongThree for the third skill: whether the pair is prohibited to a hero that keeps three.
    bool isProhibitedCombination(int skillA, int skillB, int skillC) const;
    static constexpr int kPairAmongThree = -2;

    int getBaseDragonAssignableLine(int command) const;
    int getBaseDragonCommandFromValue(int lineCount) const;
    int getBaseDragonCommandToValue(int lineCount) const;
    int getBaseDragonCommandWithHeroLevel(int level) const;
    int getBaseDragonCommandWithEquip(int level, int grade, int step) const;
    int getBaseDragonMissingRatio(int value) const;

    // Equipment

    Row getEquipmentTypeInfo(int type) const;
    int getEquipmentPriceWithType(int type) const;
    int getEquipmentcategoryWithType(int type) const; // these two: -1 without the row, 0 without the table
    int getEquipmentLevel(int type) const;
    RowList getEquipmentTypeWithCategory(int category, int highestLevel) const;
    RowList getBaseEquipmentLevelAry(int category) const;       // category -1 means all
    int getSearchEquipmentLevel(int category, int level) const; // 9999 without a row, 1 without the table
    int getEquipmentGradeFactor(int grade) const;
    static Color3B getEquipmentGradeColor(int grade);
    Row getBaseEquipmentTradeCost(int step) const;

    Row getEquipmentBonusType(int bonusType) const;
    int getEquipmentBonusTypeWithSoldierType(Soldier type, IdOf<SoldierStat> stat) const; // kNoEquipmentBonusType
    int getEquipmentBonusValueForAI(int bonusType, int gradeIndex) const;
    int getEquipmentBonusStatCountForAI(int heroLevel, Column column) const;

    Row getBaseEquipCollection(int collection) const;
    int getEquipCollection(int searchLevel, int lowestLevel, int lowestGrade, int lowestStep) const;
    Range getMinMaxEquipuCollection() const; // 99999 and -1

    Row getBaseEquipmentRental(int category) const;
    bool isValidEquipmentRental() const;
    int getCurrentEquipCollectionForRentalSet(int level) const;
    int getBaseEquipmentRentalBonusStat(IdOf<HeroStatType> stat) const;

    int getMaxIntensificationStep(int category) const;
    // A step past the category's highest reads the highest; step 0 gives no row and zeros.
    Row getIntensificationWithCategory(int category, int step, int level) const;
    int getIntensificationCostItemWithCategory(int category, int step, int level) const; // -1
    int getIntensificationCostQtyWithCategory(int category, int step, int level) const;
    int getIntensificationCostStoneQtyWithCategory(int category, int step, int level) const; // 1
    int getRandomIntensificationItemID() const;                                              // -1
    FailBonus getAddSuccessRatioEquipmentIntensificationFail(int step, int failCount) const;
    int getDecreaseRatioWithLevelDiff(int difference) const; // these two: 100
    int getDecreaseRatioWithGradeDiff(int difference) const;
    int getDecreaseRatioForSynthesis(const OM_Equipment* target, const OM_Equipment* material) const;

    // Wars, alliances and competitions

    std::optional<Range> getBaseWarBonusItemQty(int value) const;
    int getBaseWarBonusFactor(int percent, int kind) const;
    int getBaseWarBonusFactor2(int percent) const;  // 100
    int getWarItemWithTragetGroup(int group) const; // -1
    Row getBaseWarMedalClassInfo(int medals) const;
    Row getBaseWarMedalClassInfoWithWarMedalClass(int warMedalClass) const;
    std::optional<WarMedalFactors> getBaseWarMedalFactor(int kind, int medals, int ratio, int leadership) const;
    Row getBasePresentInfoWithWarMedalClass(int warMedalClass) const;
    Row getPvpResource(int value) const;
    Row getPvpBonus(int value) const;
    Row getPvpItem(int value) const;
    Row getPvpItem2(int ownedCount, int cityCount) const;

    int getBaseAllianceGrade(int rank) const; // kLowestAllianceGrade
    int getBaseAllianceGradeBuffValue(int grade, Buff type) const;
    RowList getBaseFlagInfo() const;

    RowList getCompetitionRuleAry(int competitionType) const;
    RowList getBaseCompetitionRewardAry(int listId) const;
    RowList getBaseCompetitionBonusRewardAry(int listId) const;

    // Dungeons and new lands

    RowList getCityDungeonInfo(City cityType) const;
    Row getDungeonInfo(int dungeonType) const;
    int getDungeonHealCost(int dungeonType) const;
    Row getBaseCityMonsterInfo(City cityType, int stage) const;
    Row getPriorCityMonsterInfo(City cityType, int stage) const;
    RowList getBaseCityMonsterSkill(City cityType, int stage) const;
    Row getC6CityTypeInfo(City cityType) const;
    Row getC6CityDungeonWithDungeonType(int dungeonType) const;
    RowList getC6CityDungeonList(City cityType) const;
    Row getC6DungeonTypeInfo(int dungeonType) const;
    Row getC6DungeonStageInfo(int dungeonType, int stage) const;
    RowList getC6DungeonItemRuleAry(int dungeonType) const;

    // Quests, tutorials, achievements and sharing

    Row getBaseQuestInfo(const OM_Quest* quest) const;
    Row getBaseMissionQuestInfo(int questId) const;
    Row getBaseDailyQuestInfo(int questId) const;
    int getBaseMissionQuestValue(int questId, Column column) const;
    int getBaseDailyQuestValue(int questId, Column column) const;
    bool isExistRatingQuestTable() const;
    bool isRatingQuest(int questId) const;
    RowList getTutorialTriggerQuest() const;
    Row getTutorialTriggerQuestWithTutorialID(int tutorialId) const;
    RowList getTutorialTriggerQuestWithQuestID(int questId) const;
    int getFTEIDWithTutorialID(int tutorialId, int step) const; // -1
    Text getBaseAchievementID(int platform, int missionType) const;
    int getBaseAchievementMissionType(int platform, std::string_view achievementId) const; // -1
    RowList getFBTriggerQuest() const;
    RowList getFBTriggerQuestForLike() const;
    Row getBaseFacebookShareWithShareID(int shareId) const;
    Row getBaseFacebookShareWithMissionID(int missionId) const;
    // The jewels of the thresholds passed while the number of friends rose from the first count to the second.
    int getBaseFBRewardJewel(int friendsBefore, int friendsNow) const;

    // Texts. Those with placeholders come from the server: fill them with formatText only.

    std::string getBuildingTypeText(Building type, Column column) const; // a missing row is reported
    Text getBuildingTypeManagerText(Building type, Column column) const;
    Text getBuildingAbilityText(Building type, int index) const;
    std::string getResourceTypeText(IdOf<Resource> type) const;
    std::string getSoldierTypeText(Soldier type) const;
    std::string getCityTypeText(City type, Column column) const;
    std::string getCountryTypeText(IdOf<CountryType> type, Column column) const;
    std::string getSkillText(int skillType, Column column) const;
    std::string getSkillDesc(int skillType) const;
    std::string getSkillDescForCardOnly(int skillType) const;
    std::string getSkillDesc_ForBattleLog(int skillType) const;
    std::string getSkillDescForDetail(int skillType) const;
    std::string getTextHeroGrade(int grade) const;
    std::string getDungeonTypeText(int dungeonType) const;
    std::string getC6DungeonTypeText(int dungeonType) const;
    std::string getMissionQuestText(int questId, Column column) const;
    std::string getDailyQuestText(int questId, Column column) const;
    std::string getQuestDisplayTypeText(int displayType) const;
    std::string getEquipCollectionText(int collection, Column column) const;
    std::string getEquipmentTypeText(int type) const;
    std::string getEquipmentBonustypeText(int bonusType) const;
    std::string getEquipmentCategoryText(int category) const;
    std::string getEquipmentGradeText(int grade) const;
    std::string getItemText(Item item, Column column) const;
    std::string getTrapItemDescription(Item item) const; // filled with the trap's chance, amount and stat count
    std::string getBuffTypeText(Buff type, Column column) const;
    std::string getShopTypeText(int shopType, Column column) const;
    std::string getResearchText(int id, Column column) const;
    std::string getUserGradeText(int grade, Column column) const;
    std::string getTextMailGift(int id, Column column) const;
    std::string getTextSpecialOffer(int questId, Column column) const;
    std::string getTextFacebookShare(int shareId, Column column) const;
    std::string getTextCompetitionTargetName(int target) const;
    std::string getTextWarMedalClass(int warMedalClass, Column column) const;
    Text getLogTypeText(int logType) const;
    Text getMailTypeTitleText(int mailType) const;
    Text getMailTypeBodyText(int mailType) const;
    Text getTextCompetition(int textType, Column column) const; // these two: none also when blank
    Text getTextInAppText(std::string_view key) const;

private:
    // A table that has not arrived reads as one without rows, whose scans give no list.
    const BaseTable& at(Table table) const;
    void install(std::span<const TableDescription> tables, const SFSObject& body,
                 const std::vector<std::string>& newNames);
    std::vector<std::string> replaceVersions(Table table, Rows rows);

    std::array<std::unique_ptr<const BaseTable>, kTableCount> tables_;
    std::array<int, kEquipmentCategoryCount> highestSteps_ = {};
    mutable std::optional<bool> usesLevelCostTable_;
};

// Null until the first login to a game server.
extern std::unique_ptr<OM_BaseTable> g_BaseTable;

// The registry, or an empty one while there is none.
const OM_BaseTable& baseTable();
// A share's text in the column given, empty while there is no registry.
std::string shareText(int shareId, Column column);
// The leadership that one soldier of the type takes; none for no soldier.
int leadershipOf(SoldierType type);

// The jewels that replace everything on the list of missing costs.
int getNeedJewelForNotEnoughCost();
