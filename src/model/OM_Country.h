// A kingdom. g_Country is the player's own and the root of the player state; others are rows of rankings, target and
// alliance lists, or the kingdom being visited. Each section is defined in country/OM_Country_<Section>.cpp.
//
// A list is null until its first rows arrive; a getter over a missing list gives null, 0 or false unless it says so.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/quests/MissionType.h"
#include "tables/Catalogues.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OM_AchievementHeader;
class OM_Alliance;
class OM_AllianceHeader;
class OM_AllianceMember;
class OM_AllianceMemberHeader;
class OM_ApplicantHeader;
class OM_BattleTroopHeader;
class OM_BuildingOfCity;
class OM_C6Dungeon;
class OM_C6DungeonHeader;
class OM_City;
class OM_CityHeader;
class OM_CountryHeader;
class OM_DungeonEquipBonusHeader;
class OM_EquipmentRental;
class OM_EventDaily;
class OM_EventDailyHeader;
class OM_FBGiftHistoryHeader;
class OM_FBInviteReward;
class OM_FBInviteRewardHeader;
class OM_FBRewardedShareIDListHeader;
class OM_FBVisitPageHeader;
class OM_IAP;
class OM_IAPHeader;
class OM_ItemHeader;
class OM_ItemSlotHeader;
class OM_MailBox;
class OM_Present;
class OM_PresentHeader;
class OM_Quest;
class OM_QuestHeader;
class OM_RecruitHeroOfCity;
class OM_RecruitHeroOfCityHeader;
class OM_RefreshTimeInfo;
class OM_Report;
class OM_Research;
class OM_ResearchHeader;
class OM_RewardAttendanceHeader;
class OM_Trap;
class OM_TrapHeader;
enum class BattleKind;
enum class CityRowForm;
enum class DailyEventType;
enum class MailFolder;
enum class RentalStatus;
enum class ScoutReportForm;

// The layouts of a country row.
enum class CountryForm {
    Short = 1,  // the own country after a small change; a visited country
    Full = 2,   // the own country at login; the two sides of a battle
    Listed = 3, // an alliance member or a target
    Ranked = 99 // a row of a ranking, with columns of its own
};

enum class MsgSwitchStatus : std::uint8_t { Free = 0, Started = 1, Finished = 2, Timeout = 3, EmergencyCancel = 4 };
inline constexpr int kMsgSwitchCount = 50;

enum class CityDirection { Selected = 0, Next = 1, Previous = 2 };
enum class RecruitList { Both = 0, Normal = 1, Premium = 2 };

// The order of a target list: one of the keys, plus kSortDescending for the largest first.
enum class TargetSortKey { Resources = 0, WarMedals = 1, Items = 2 };
inline constexpr int kSortDescending = 10;

class OM_Country final : public OM_LinkedNode {
public:
    enum class Col {
        Id,
        Name,
        CountryType,
        Specialty,
        Jewels,
        Value5,
        PresentCount,
        HelpCount,
        Score,
        MaxHeroLevel,
        Value10,
        Text11,
        AllianceId,
        AllianceName,
        AlliancePoints,
        WarMedals = 16,
        AllianceRank,
        TutorialFinished,
        FlagIndex,
        // A listed country's row ends differently.
        Category = MaxHeroLevel,
        ListedValue1 = TutorialFinished,
        ListedValue2,
        ListedFlagIndex
    };
    enum class RankedCol {
        Id,
        Name,
        CountryType,
        AllianceId,
        AllianceName,
        Score,
        Rank,
        WarMedals,
        AllianceRank,
        FlagIndex
    };
    // A refresh row may end after any column.
    enum class RefreshCol {
        Jewels,
        NewMail0,
        NewMail1,
        NewMail2,
        AllianceId,
        AllianceRank,
        MaxHeroLevel,
        PremiumPoints
    };

    static constexpr int kNotChosen = 255; // country type and specialty

    OM_Country();
    ~OM_Country() override;

    static std::int64_t keyOf(Row row) { return row.getLong(Col::Id); }
    std::int64_t key() const { return id; }

    // ---- Identity and rows

    // These three are one: they apply a country row and ignore a missing one.
    void setDataCommon(Row row, IdOf<CountryForm> form);
    void setData(Row row, IdOf<CountryForm> form) { setDataCommon(row, form); }
    void setDataForClientBattle(Row row, IdOf<CountryForm> form) { setDataCommon(row, form); }
    // In these two a missing country row deletes the cities. Without item rows an update keeps the items.
    void setData(Row row, Rows cityRows, Rows itemRows, bool clearCities, IdOf<CountryForm> form);
    void setDataWithACityType(Row row, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm);
    void setDataWithACityType(Rows cityRows, IdOf<CityRowForm> cityForm);

    void setRefreshDataForCountry(Row row);  // jewels and new mail
    void setRefreshDataForCountry2(Row row); // every column
    void setRefreshDataForCountry3(Row row); // with the special jewel offer packed into the first mail count

    // Deletes everything that the country owns and forgets who it is.
    void clean();

    int getFlagIndex() const; // -1 while kingdom flags are switched off
    bool isPossibleToHelp() const { return helpCount > 0; }
    void setMaxHeroLevelOfTheCountry(int level); // only raises it
    void setGCAccount(std::optional<std::string> account) { gameServiceAccount = std::move(account); }
    static bool isAIKingdom(std::int64_t countryId);
    int getAIKingdomPower() const; // 1 to 3; 0 for a player's kingdom

    std::int64_t id = -1;
    std::string name;
    int countryType = kNotChosen;
    int specialty = kNotChosen; // the special resource that its academy makes
    int flagIndex = -1;
    std::int64_t jewels = 0;
    int premiumPoints = 0;
    int score = 0;
    int warMedals = 0;
    int maxHeroLevel = 0;
    int presentCount = 0; // presents and helps left to give
    int helpCount = 0;
    bool tutorialFinished = false;
    // The player has entered the game and the connection has not been lost since. The quest checks, the quest guide
    // and the game-service sign-in wait for it.
    bool connected = false;
    std::optional<std::string> gameServiceAccount;
    int value5 = 0;
    std::int64_t value10 = -1;
    std::string text11;

    // ---- Message switches, which a screen polls while it waits for an answer. Other positions read as free.

    void initMsgSwitch() { msgSwitches_.fill(MsgSwitchStatus::Free); }
    // Starts the highest free switch. When all are busy it frees them all and gives the highest.
    int getEmptyMsgSwitch();
    void setMsgSwitchStatus(int position, MsgSwitchStatus status);
    MsgSwitchStatus getMsgSwitchStatus(int position) const;
    bool isStartedMsgSwitch(int position) const { return getMsgSwitchStatus(position) == MsgSwitchStatus::Started; }
    bool isFinishedMsgSwitch(int position) const { return getMsgSwitchStatus(position) == MsgSwitchStatus::Finished; }
    bool isTimeoutMsgSwitch(int position) const { return getMsgSwitchStatus(position) == MsgSwitchStatus::Timeout; }
    bool isEmergencyCancelMsgSwitch(int position) const {
        return getMsgSwitchStatus(position) == MsgSwitchStatus::EmergencyCancel;
    }

    // ---- Cities

    int getCityCount() const;
    OM_City* getCityByCityType(IdOf<CityType> type) const;
    OM_City* getCityByID(std::int64_t cityId) const; // these two report a missing city list
    OM_City* getCityByIndex(int index) const;
    // The neighbour of a city among those the country owns, wrapping round; -1 when there is none.
    std::int64_t searchFromToCityID(IdOf<CityDirection> direction, std::int64_t cityId) const;
    void setResourceArrayOfCities(Rows rows);
    OM_City* setCityDataForCityNewRegen(Row row);

    void setSelectedCity(OM_City* city);       // also sets g_pSelectedCity
    void setSelectedCity(std::int64_t cityId); // an unknown id selects the home city
    // The city on the screen: the visited country's selected city during a visit.
    OM_City* getCurrentVisitCity() const;

    OM_Country* setCurrentVisitCountry(Row row, Rows cityRows);
    void setCurrentVisitCountry(const OM_Country* other); // keeps a copy of its name, flag and cities
    void setDataWithVisitCountry(const OM_Country& other);
    void cleanVisitCountry();

    std::unique_ptr<OM_CityHeader> cities;
    Weak<OM_City> selectedCity;
    std::unique_ptr<OM_Country> visitedCountry;
    std::int64_t transferFromCityId = -1;
    std::int64_t transferToCityId = -1;

    // ---- Items, equipment and the shop

    // What the last intensification or synthesis did, until its announcement has been shown.
    struct ImprovementResult {
        std::int64_t equipmentId = -1;
        int equipmentType = -1;
        int stepBefore = 0;
        int stepAfter = 0;
        bool safe = false;
        bool stepKept = true;
    };

    void setItem(Rows rows); // missing rows delete the list
    // The same for a list whose records name this owner.
    void setItem(const SFSArray* rows, OM_Country* owner);
    int getItemCount(IdOf<ItemId> item) const;
    void addItemCount(IdOf<ItemId> item, int delta);
    void setItemSlotArray(Rows rows);
    void setItemSlotOne(Row row);
    int getItemSlotCount(IdOf<ItemId> slotType) const;

    void setEquipmentRental(Row row);
    std::int64_t getRemainTimeForEquipExperience() const;
    RentalStatus getEquipmentRentalStatus() const;
    std::optional<std::string> getEquipmentRentalCityName() const;
    int getEquipCollectionForEquipExperience(int set) const; // -1 while collections are switched off
    int getEquipCollectionFrameIndexForEquipExperience(int set) const;
    bool isValidEquipmentRental() const;

    void setIAPInfoArray(Rows rows);
    void clearIAPInfo();
    OM_IAP* getIAPInfo(int productId) const;
    int getIapSpecailRemainTime() const;
    int getIapSpecailProductType() const; // 0 unless an offer runs and the shop lists its product

    std::unique_ptr<OM_ItemHeader> items;
    std::unique_ptr<OM_ItemSlotHeader> itemSlots;
    std::unique_ptr<OM_EquipmentRental> equipmentRental;
    std::unique_ptr<OM_IAPHeader> products;
    ImprovementResult improvementResult;
    bool ownsDungeonSpeedUpItem = false; // one has been seen among the items; a guide points it out
    int specialProductType = 0;
    std::int64_t specialOfferEnd = 0;

    // ---- Quests and achievements

    void setQuest(Rows rows, int listIndex, bool clear);
    OM_QuestHeader* getQuestHeader(int listIndex) const;
    OM_Quest* getDailyQuest(int questId) const;
    OM_Quest* getMissionQuest(int questId) const;
    bool isMissionQuestIncomplete(int questId) const;
    bool isMissionQuestNotCleared(int questId) const;
    OM_Quest* getOpenedNumberOfFacebookFriendMissionType() const;
    OM_Quest* getOpenedDungeonMissionType() const;
    int getCompletedQuestCount() const;
    bool isExistUnreadDetail(bool guideListOnly) const;
    void setNewQuestInfo(int listIndex, bool markRead);

    OM_Quest* getSpecialOfferQuest(int questId) const;
    void addSpecialOfferQuest(Row row);
    void cleanSpecalOfferQuest();

    // These send the progress they find to the server; they rest during the first tutorial.
    // The result is the rows [quest id, progress] that were sent.
    SFSArray accumulateQuestCount(IdOf<MissionType> type, int sub = kAnyQuestParameter, int amount = 1);
    void accumulateDailyQuestCount(IdOf<DailyQuestId> quest, int sub = kAnyQuestParameter, int amount = 1);
    void checkQuestRecord(IdOf<MissionType> type);

    // The design parameter of the missions that only the game service counts; -1 when unknown.
    void setMissionValue(IdOf<MissionType> type, int value);
    int getMissionValue(IdOf<MissionType> type) const;

    void initAchievement();
    void addAchievementWithGameCenterData(std::string_view achievementId, int percentage);
    void addAchievementWithCountryData(IdOf<MissionType> type, int record, int goal);

    Weak<OM_Quest> guideQuest; // the quest that the quest guide points at
    std::unique_ptr<OM_AchievementHeader> achievements;

    // ---- Events and attendance

    struct AttendanceDate {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    // What the next claim of an attendance reward asks for.
    struct ChosenReward {
        int kind = -1;
        int id = -1;
        int quantity = 0;
    };

    void setDailyEvent(Rows rows);
    OM_EventDaily* getActiveDailyEventWithType(IdOf<DailyEventType> type) const;
    OM_EventDaily* getNextDailyEventWithType(IdOf<DailyEventType> type) const;
    bool isOnDiscountSale() const;
    bool isOnDungeonEvent() const;
    bool isOnPvpEvent() const;

    void setAttendInfo(int value, int rewardCount, Rows rewardRows);
    void setAttendDate(int year, int month, int day) { attendanceDate = {year, month, day}; }
    void addAttendanceRewardCount() { ++attendanceRewardCount; }
    // What the server drew for each of today's bonus arrows, in their order.
    void setAttendanceRolls(Row rolls);
    // The roll of the next arrow to shoot; 0 when the server drew none for it.
    int attendanceRoll() const;
    int attendanceStampBase() const { return attendanceValue % 10000 / 100; }
    int attendanceStampCount() const { return attendanceValue % 100; }
    int attendanceDay() const { return attendanceStampBase() + attendanceStampCount(); }
    bool isRemainAttendanceReward() const;

    std::unique_ptr<OM_EventDailyHeader> dailyEvents;
    std::unique_ptr<OM_RewardAttendanceHeader> attendanceRewards;
    AttendanceDate attendanceDate;
    ChosenReward chosenAttendanceReward;
    int attendanceValue = 0;       // stamp base and stamp count, packed
    int attendanceRewardCount = 0; // claimed today
    std::vector<int> attendanceRolls;

    // ---- Heroes and research

    void setRecruitHeroArrayForBuyHero(Rows heroRows, Rows skillRows);
    OM_RecruitHeroOfCity* getRecruitHero(int recruitIndex) const;
    int getRecruitHeroDisplayIndex(int recruitIndex) const;               // -1
    OM_RecruitHeroOfCity* getRecruitHeroWithDisplayIndex(int slot) const; // of the page on show
    void nextRecruitHeroDisplay();
    void setHired(int recruitIndex);
    bool isExistNewRecruitHero(IdOf<RecruitList> list) const;

    void setResearchInfo(Rows rows);
    void addResearch(Row row);
    OM_Research* getResearch(int researchId) const;
    OM_Research* getActiveResearch(int researchId) const;
    OM_Research* getActiveResearchWithTargetType(int targetType) const;
    OM_Research* getOnResearch(IdOf<BuildingType> building) const;
    OM_Research* getOnUpgradeResearch(IdOf<BuildingType> building) const;
    OM_Research* getFinishedResearch(IdOf<BuildingType> building) const;
    // What its researches add to the price of training a soldier type.
    int getIncreaseCostTimePercentageByUnitResearch(IdOf<SoldierType> type) const;
    int getIncreaseCostResourcePercentageByUnitResearch(IdOf<SoldierType> type) const;

    std::unique_ptr<OM_RecruitHeroOfCityHeader> premiumRecruits;
    int recruitDisplayOffset = 0;
    std::unique_ptr<OM_ResearchHeader> researches;

    // ---- Alliance, presents and traps

    bool hasAlliance() const { return allianceId != -1; }
    void setAllianceInfo(Row allianceRow, bool setFlags, bool isManager, bool isOwner);
    void setAllianceInfo(std::int64_t newId, std::string_view newName, int points, bool isManager, bool isOwner);
    void cleanAllianceID();
    void setAllianceRank(int newRank);

    void setAllianceHeader(Rows rows, int total, int page);
    void clearAllianceHeader();
    void setAllianceDetail(Row row, bool isManager);
    void refreshAlliance(Row row);
    void clearAllianceDetail();
    void setAllianceMemberHeader(Rows rows);
    OM_AllianceMember* getAllianceMember(std::int64_t countryId) const;
    void clearAllianceMemberHeader();
    void setApplicantList(Rows rows); // missing rows delete the list
    OM_ApplicantHeader* getApplicantList() const { return applicants_.get(); }

    void setPresentInfo(Rows rows);
    void cleanPresentInfo();
    OM_Present* getPresentWithIndex(int index) const;
    bool isExistNotOpenedGift() const;
    bool isPossibleToGiveAPresent() const;

    // The other country is the ally being visited.
    void setAllinaceOfficeLevel(int level) { allianceOfficeLevel = level; }
    void setOtherCountryAllinaceOfficeLevel(int level) { otherAllianceOfficeLevel = level; }
    void setSentTrapCount(int count) { sentTrapCount = count; }
    void setTrapInfo(Rows rows);
    void setOtherCountryTrapInfo(Rows rows);
    void cleanTrapInfo();
    void cleanOtherCountryTrapInfo();
    OM_Trap* getTrapWithIndex(int index) const;
    OM_Trap* getOtherCountryTrapWithIndex(int index) const;
    int getMaxReceiveTrapCount() const;
    int getOtherCountryMaxReceiveTrapCount() const;
    int getProvidableTrapGrade() const;
    int getProvidableTrapCount() const;
    bool isPossibleToGiveATrap() const;
    bool isExistReceivedTrap() const;
    OM_BuildingOfCity* getDefenseTower(); // of the selected city; sets hasDefenseTower
    int getDefenseTowerTrapSlot(const OM_BuildingOfCity* tower = nullptr);

    std::int64_t allianceId = -1;
    std::string allianceName;
    int alliancePoints = 0;
    int allianceRank = 0;
    int allianceGrade = -1;
    bool allianceManager = false;
    bool allianceOwner = false;
    int applicantCount = 0;
    std::unique_ptr<OM_AllianceHeader> alliances; // to join, or found by a search
    std::unique_ptr<OM_Alliance> allianceDetail;  // the one last fetched
    std::unique_ptr<OM_AllianceMemberHeader> allianceMembers;
    std::unique_ptr<OM_PresentHeader> presents;
    std::unique_ptr<OM_TrapHeader> traps; // received from allies
    std::unique_ptr<OM_TrapHeader> otherCountryTraps;
    int allianceOfficeLevel = 0;
    int otherAllianceOfficeLevel = 0;
    int sentTrapCount = 0;
    int hasDefenseTower = -1; // 1 or 0 once getDefenseTower has looked

    // ---- Rankings and target lists

    void setRanking_CountryHeader(Rows rows, Row pageAndRank);
    void setRanking_CountryHeader2(Rows rows, int ownRank); // the country's place among the rows wins
    OM_CountryHeader* getRanking_CountryHeader() const { return countryRanking_.get(); }
    void clearRanking_CountryHeader();
    void setRanking_AlliancePoint(Rows rows, int total, int page);
    OM_AllianceHeader* getRanking_AlliancePoint() const { return allianceRanking_.get(); }
    void clearRanking_Alliance();
    static void setNextRankTime(std::string_view timeText);
    static std::string getNextRankTimeRemain();

    // Rates this kingdom as a target from the rows that come with the list.
    void setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows enemyAllianceRows);
    bool compareNode(const OM_Country& other, int order) const;

    int rank = 0;
    int rankingPage = 0;
    int category = -1; // the server's reason for listing it as a target
    std::array<int, 2> listedValues{};
    int totalResources = 0;
    int totalItems = 0;
    int resourceNotation = 0; // the lower bounds of the ranges shown in place of the amounts
    int itemNotation = 0;
    int warMedalNotation = 0;
    bool inEnemyAlliance = false;
    bool hiddenInTargetList = false;
    bool citiesExpanded = false;

    // ---- Battles: reports and the dungeons of the 6th land

    void setReport(IdOf<BattleKind> kind, Row row, IdOf<ScoutReportForm> scoutForm = 1);
    void setReportForAttackDungeon(IdOf<BattleKind> kind, Row row, Rows totalTroopRows, Rows bonusRows);
    void setReportForAttackDungeon(Rows totalAttackTroopRows);
    void setReportForAttackDungeonForRefresh(IdOf<BattleKind> kind, Row row, Rows totalTroopRows, Rows bonusRows);
    void setReportForAttackDungeon_ForClientBattle(IdOf<BattleKind> kind, Row row, Rows bonusRows, bool startHealing);
    void setReportForAttackC6_ForClientBattle(IdOf<BattleKind> kind, Row row, Rows bonusRows);
    void setBattleLog(Rows rows);
    void setBattleLogForRefresh(Rows rows);
    OM_BattleTroopHeader* getHealingTroopHeader() const;
    void setHealingTroopHeader(const OM_BattleTroopHeader* troops);

    void backupReport();
    void restoreReport(); // the backup stays; without one there is no report afterwards
    void restoreReportFromDungeonRefresh();
    void clearReport(bool alsoBackup);
    void clearBackupReport();

    void setC6DungeonArray(Rows rows, bool clear);
    void setC6DungeonOne(Row row);
    OM_C6Dungeon* getC6Dungeon(int dungeonType) const;
    bool is6thDungeonLock(int landGroup) const; // true without the list
    void checkRegen6thDungeon();
    void setDungeonEquipBonus(Rows rows);

    std::unique_ptr<OM_Report> report;
    std::unique_ptr<OM_Report> refreshReport; // of a dungeon stage, until its replay has ended
    std::unique_ptr<OM_C6DungeonHeader> c6Dungeons;
    std::unique_ptr<OM_DungeonEquipBonusHeader> dungeonEquipBonuses;

    // ---- Mail and the social network

    void setMailBox(IdOf<MailFolder> folder, int total, int unread, Rows rows, Rows noticeRows);
    void setNewMail(IdOf<MailFolder> folder, int count);
    int getNewMail(IdOf<MailFolder> folder) const;

    void setFBGiftHistory(Rows rows, bool clear);
    bool isAlreadyGive(std::int64_t countryId, std::int64_t friendId) const;
    int getFBRemainGiftCount() const;
    void setFBShareRewardHistory(Rows rows, bool clear);
    bool isAlreadyRewardedFBShareID(int shareId) const; // true without the list
    void setFBInviteRewardInfoHeader(Rows rows);
    OM_FBInviteReward* getFBInviteRewardForGift() const;
    OM_FBInviteReward* getFBInviteRewardForRegist() const;
    OM_FBInviteReward* getFBInviteRewardOfNextInvite() const;
    void setFBVisitPageHeader(Rows rows);
    std::optional<std::string> getFBVisitPage() const;

    std::unique_ptr<OM_MailBox> mailBox;
    int valuableInviteCount = 0; // the invitations that count towards rewards

private:
    void readRankedRow(Row row);
    void readAlliance(Row row, Column idColumn, Column nameColumn, Column rankColumn);
    void takeAllianceRank(int newRank);
    std::vector<OM_QuestHeader*> missionLists() const;
    int sumOverUnitResearch(int soldierType, Column levelColumn) const;

    std::array<MsgSwitchStatus, kMsgSwitchCount> msgSwitches_{};
    std::array<std::unique_ptr<OM_QuestHeader>, 6> questLists_;
    std::unique_ptr<OM_QuestHeader> specialOfferQuests_;
    std::array<int, 4> missionValues_{-1, -1, -1, -1};
    std::unique_ptr<OM_ApplicantHeader> applicants_;
    std::unique_ptr<OM_CountryHeader> countryRanking_;
    std::unique_ptr<OM_AllianceHeader> allianceRanking_;
    std::unique_ptr<OM_Report> backupReport_;
    std::array<int, 3> newMail_{};
    int reportWatches_ = 0; // the updates of the new mail under way, one inside another

    // Runs an update of the new mail; once the outermost is done, a grown count of unread reports is told of.
    void watchingReports(const std::function<void()>& update);
    void setRefreshDataForCountry2Now(Row row);
    std::unique_ptr<OM_FBGiftHistoryHeader> giftHistory_;
    std::unique_ptr<OM_FBRewardedShareIDListHeader> rewardedShares_;
    std::unique_ptr<OM_FBInviteRewardHeader> inviteRewards_;
    std::unique_ptr<OM_FBVisitPageHeader> visitPages_;
};

// Null until the country's general information has arrived.
extern std::unique_ptr<OM_Country> g_Country;
extern std::int64_t g_nNextRankTime;

// The player's selected city; null also while there is no country.
OM_City* currentCity();
// When the selected city's hero recruits are next renewed, if it knows.
std::optional<OM_RefreshTimeInfo> recruitRefreshTime();
// The message switch has begun to play its effect.
void startSwitch(int switchId);
// The share event runs, with time left.
bool isShareEventOn();
// The same, or the visited city during a visit.
inline OM_City* cityOnScreen() {
    return g_Country ? g_Country->getCurrentVisitCity() : nullptr;
}
