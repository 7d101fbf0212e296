// The game's one scene: first the login, then the city with its map, balloons and HUD (g_GameScene). It keeps the
// names that the game's design gives its members, each defined in its feature's section, GameScene_<Feature>.cpp
// beside that feature's screens. Where the design gives a member the work itself, the section does it and the
// feature's door is a thin way in; elsewhere the member passes on to the door, which does the work and is what the
// other folders call. A member whose work is only the HUD's calls the HUD.
#pragma once

#include "scene/FullPopupKind.h"
#include "scene/OrrimundLayer.h"
#include "scene/ScreenModes.h"
#include "scene/Script.h"
#include "screens/heroes/HeroActions.h"
#include "screens/kingdom/SystemMenu.h"

#include <memory>

// These names stay incomplete here, which is enough for the pointers and template arguments below.
// A source file that dereferences one, or that creates or destroys a unique_ptr to one, must
// include its full definition first.
class GetResourceUILayer;
class MapLayer;
class OM_6thDungeon;
class OM_BattleInfo;
class OM_Building;
class OM_Country;
class OM_EquipmentMarketForSellerHeader;
class OM_EquipmentMarketHeader;
class OM_Mail;
class OM_Notice;
class OM_ResourceMarketForSellerHeader;
class OM_ResourceMarketHeader;
class OM_Script;
class Scene;
class ScoutDispatchContent;
class UILayer;
class UI_AcademySynthesisContent;
class UI_AnimationAttack;
class UI_Button;
class UI_EquipmentIcon;
class UI_FullPopup;
class UI_HeroList;
class UI_SimpleAnimationMessage;
// An opaque declaration of a scoped enum fixes its underlying type as int, so BattleKind can be
// passed by value without its enumerators. The full definition must keep int as its base, or the
// two declarations conflict.
enum class BattleKind;

// The public part is a wide set of entry points for buttons, screens and requests, with a few
// inline getters; the private steps can be called by this class alone. The fields at the end keep
// what has to last between calls: the layers, the messages on show, and the progress of the city
// checks, the unlocked-soldier pages and the tutorial focus.
class GameScene : public OrrimundLayer {
public:
    // --- Lifecycle ---
    static Scene* scene();
    static GameScene* create();
    GameScene();
    // Declared here and defined in a source file, like the constructor, so that the slots are
    // destroyed where their full types can be included. An inline body would bring that need into
    // each file that includes this header.
    ~GameScene() override;
    // The override marks on onEnter and onExit make the build fail if the base class changes a
    // signature. Without them the scene would keep a function of the same name that the base no
    // longer calls.
    void onEnter() override;
    void onExit() override;

    void changeSplash();
    void removeSplash();
    void initGameScene();
    void initGameSceneForNewStart();
    void cleanGameContents();

    // --- Layers and scene state ---
    void setMapLayer(MapLayer* layer);
    void setUILayer(UILayer* layer);
    void setGetResourceUILayer(GetResourceUILayer* layer);
    // Null outside the game.
    MapLayer* getMapLayer() const;
    GetResourceUILayer* getGetResourceUILayer() const;
    UILayer* getuiLayer() const;
    UI_FullPopup* getUIFullPopup() const;
    void showUILayer();
    float getMainMenuBarHeight() const;
    float getResourceBarHeight() const;
    bool isAttackDungeon() const;
    // Reports the flag as it was last set and does not look at the animation itself. It is false
    // in a new scene.
    bool getChangeWarMedalAnimationFlag() const { return warMedalAnimationRuns_; }
    // Storing the flag neither starts nor stops an animation. Code that starts one has to set true
    // and code that ends it has to set false, or the getter goes on giving the old answer.
    void setChangeWarMedalAnimationFlag(bool runs) { warMedalAnimationRuns_ = runs; }
    void registRefreshCityInfoAction();

    // --- City configuration ---
    void initCityConfig();
    void refreshCityInfoGeneral();
    void refreshQueueList(int tick);
    void animateBuilding();
    void refreshPaths();
    // For the two buff groups of the HUD: whether the country owns an item that could start one.
    std::array<bool, 2> CheckEnoughBuffItem() const;

    // --- HUD panels and menus ---
    void refreshCountryPannel();
    void refreshCityInfoResource();
    void refreshCityInfoResourceLimit();
    void refreshCityInfoResourceExceptSoldier();
    void refreshCityInfoSoldier();
    void refreshCountryInfoJewel();
    void refreshMainMenuLanguage();
    void refreshCostJewelColor();
    void rebuildBattleMenu();
    // The main menu number comes first and the sub-menu number second, the order that
    // getSubMenuPosition uses too. Both are plain ints, so exchanged arguments compile and address
    // another entry.
    void up2DepthMenu(int menu, int sub);
    void downAll2DepthMainMenu();
    void refreshAllianceHeroInfoButton(bool enabled);
    void resetSpecialOfferBtn();
    void resetEventButton();
    void showSoldierLimitBar();
    Point getSoldierLimitIconPosition(int limitKind);
    Point getStarPositionOfCountryPannel();
    Point getMainMenuPosition(int menu);
    Point getSubMenuPosition(int menu, int sub);
    // The return value is one position; `anchor` points to a Point that can be changed, so it can
    // carry a second one out. The storage behind it has to live through the call.
    Point getRecommendQuestGuidePosition(Point* anchor);
    void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building);
    void refreshEditPathCostLabelColor();

    // --- Queues and city list ---
    void refreshQueueInfo(QueueKind kind, bool force);
    // There is no force flag here as there is in refreshQueueInfo, so a caller that has to force
    // the refresh must go through the kinds one at a time.
    void refreshQueueInfoAll();
    void stopActionQueueInfo(QueueKind kind);
    void stopActionQueueInfoAll();
    void showCityQueueTabVertical();
    void showCityQueueInfo(QueueKind kind);
    int getQueueCount(QueueKind kind);
    void hideQueueInfo();
    void cleanAllQueueInfo();
    void makeCityListView();
    // Takes the city and the country explicitly, the same pair as setInitBuilding and
    // initCityConfigForVisitingGuild. The version without arguments has to find them itself.
    void makeCityListView(OM_City* city, OM_Country* country);
    void showCityListView();
    void hideCityListView();
    void setFriendsBtnAnimationProgress(bool running);
    // The asking sub-window is passed in, so that the answer can differ with who asks, for
    // instance to leave the asker's own animation out of account.
    bool isSubWindowAnimationProgress(SubWindow asker);

    // --- Badges ---
    void refreshHelpNGift();
    void refreshNewMailBadge();
    void refreshQuestBadge();
    void refreshDailyEventBadge();
    // The delay is an overload, not a default argument. Calling with no argument and calling with
    // 0 therefore reach two different functions; the new-quest and new-heroes badges are built the
    // same way.
    void refreshDailyEventBadge(double delay);
    void refreshNewQuestBadge();
    void refreshNewQuestBadge(double delay);
    void refreshFullPopupNewQuestBadge(int category, int questId);
    void refreshNewHeroesBadge();
    void refreshNewHeroesBadge(double delay);
    void refreshGiftBoxBadge();
    void refreshBuffItemMark();
    void refreshBuffIconOfTheMainUI();
    void refreshWaitingListCountBadge();
    void refreshChatBadge();
    void refreshBuyJewelBtn();
    bool isChangeMailCount() const;

    // --- Chat ---
    void startChattingRefreshAction();
    void stopChattingRefreshAction();
    void resetChattingRefreshAction();
    void showNewChat(int page);
    // The caller decides with stopRefresh whether the chat refresh ends along with the view.
    // hideChattingViewNoAnimation offers no such choice.
    void hideChattingView(bool stopRefresh);
    void hideChattingViewNoAnimation();
    void refreshNewChatBadge(int count);
    void refreshNewWorldChatBadge(int count);
    void refreshChatManagerUI();
    void initWorldChatLangType();
    void showWorldChatPreview();
    void hideWorldChatPreview();
    void showTapVertical();
    Point getChatTabVerticalPosition();
    void cleanupChat();
    void cleanChat();
    void showChatUIForShareBattle();
    void sendBattleShare(const std::string& text);

    // --- Competition HUD ---
    void refreshCompetitionRemainTime();
    void resetCurrentCompetition();
    void refreshCompetitionProgress();
    void registRequestCompRefreshAction();
    void stopRequestCompRefreshAction();
    void stopActionToggleAniCompetitionUI();
    void showCompetitionUI(bool resetSides);
    void resetCompetitionUI(bool resetSides);
    void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType);

    // --- New-land regeneration ---
    void requestCityNewRegen(int cityType);
    void restartRefreshTimeForRegen();
    void startRefreshTimeForRegen();
    void stopRefreshTimeForRegen();
    void refreshRemainTimeForRegenOfCountryPannel();
    void showRedAlarmForRegenCity();
    void hideRedAlarmForRegenCity();
    void refreshNewLandThreatGage(int cityType);

    // --- Navigation ---
    // True when a dungeon report took over with its own way out; the caller must then open nothing.
    bool selectorHome(bool leaveBack, bool restartGuide = false);
    void selectorHome_FromAlert();
    void selectorBack();
    void selectorBack_WithHomeButtonSound();
    // FullPopupButtons::goHome calls this in place of selectorHome while the Report popup is open,
    // and runs checkEquipExperienceGuide after it. For a Battle popup that guide check comes
    // before selectorHome instead.
    void selectorHomeForReportMode();
    void selectorHome_FromDungeonReport();
    void selectorBack_FromDungeonReport();
    // `keep` is the sub-window to spare, so one that is about to be shown can be named here while
    // the others close. hideSubWindow accepts no exception.
    void hideSubWindowWithOption(SubWindow keep, bool deselect);
    void hideSubWindow();
    // The popup title bar calls this only while isAnimatingSelectDungeon() is false. That test is
    // made by the caller, so another button that needs the same rule has to make it as well.
    void selectorHelp();
    void selectorMoreUpgrade();

    // --- Main menu ---
    void selectorMenu_MyCity_City();
    // The page is a BattlePage, whereas selectorMenu_MyCity_Build and selectorMenu_MyCity_Item
    // take a bare int. For those two the compiler cannot notice a page number that was meant for
    // another menu.
    void selectorMenu_MyCity_Battle(BattlePage page);
    void selectorMenu_MyCity_Build(int page);
    void selectorMenu_MyCity_Equipment();
    void selectorMenu_MyCity_Troops(bool clearGoBack);
    void selectorMenu_MyCity_Hero();
    void selectorMenu_MyCity_KingdomInformation();
    void selectorMenu_MyCity_Quest();
    void selectorMenu_MyCity_Mail();
    void selectorMenu_MyCity_Item(int tab);
    void selectorMenu_MyCity_Alliance();
    void selectorMenu_MyCity_SwitchResource();
    void selectorMenu_BuyJewel();
    // Opens the shop when they do not suffice.
    bool checkJewels(int price);
    void selectorMenu_goto_MyCountry();
    void actionShowFullPopupConstruction();
    void requestCompInfoDungeon1();

    // --- Battle and report popups ---
    void showFullPopupBattle(BattlePage page, bool useStoredTarget = false);
    // FullPopupKind keeps BattleForRevenge (40) apart from Battle (7). A test such as
    // isFullPopupOpen(FullPopupKind::Battle) therefore does not cover a popup opened under the
    // revenge kind, and code meant for both has to ask for both.
    void showFullPopupBattle_ForRevenge();
    void hideFullPopupBattle();
    void refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold);
    void refreshFullPopupPvpListFromSortByMenu();
    void refreshDungeonSpeedupStatus();
    void showFullPopupReport(int mode, OM_Report* report);
    void refreshFullPopupReport(int part);
    void hideFullPopupReport();

    // --- Kingdom, ranking and option popups ---
    // The HUD's system menu, with numbers and wire rows, or typed.
    void doActionSystemMenu(int kind, int action, int64_t fromCityId = -1, int64_t toCityId = -1);
    // A literal 0 as third argument is ambiguous, because it converts equally well to a city id
    // and to a null pointer. Write nullptr to reach this overload; -1 reaches the one with the
    // city ids, since it is not a null pointer constant.
    void doActionSystemMenu(int kind, int action, const SFSArray* rows);
    // Each city id defaults to -1, which marks it as not given. A call with a single id fills
    // fromCityId and leaves toCityId at -1, so a destination cannot be passed without also writing
    // out the origin.
    void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId = -1, int64_t toCityId = -1);
    // The type of the third argument picks the overload: TransferRows here and Rename in the next.
    // Neither has room for city ids, so a request of these kinds has to carry what it needs in
    // that argument.
    void doActionSystemMenu(SystemScreen screen, SystemAction action, const TransferRows& rows);
    void doActionSystemMenu(SystemScreen screen, SystemAction action, const Rename& rename);
    void gotoTransfer(TransferOrigin origin, SystemScreen screen);
    void showFullPopupKingdomInformation(SystemAction action = SystemAction::Open);
    // KingdomInformationGeneral has its own number, 38, beside KingdomInformation with 10. The two
    // popups are therefore shown by separate functions and have to be tested for separately.
    void showFullPopupKingdomInformationGeneral(int mode);
    void hideFullPopupKingdomInformationGeneral();
    void showFullPopupRank(int tab);
    void refreshRanking(int tab, int page);
    void showFullPopupSelectFlag(int mode);
    void showFullPopupOption(int mode);
    void refreshFullPopupOption();
    void hideFullPopupOption();
    void refreshQuestInfo(int category);

    // --- Hero popups ---
    void showFullPopupManageHeroForAlliance();
    void showFullPopupManageHeroFromBattle(BattlePage page);
    void showFullPopupManageHeroFromReport();
    void showFullPopupManageHeroFromBattleForRevenge(BattlePage page);
    void showFullPopupManageHeroFromTimeDungeon();
    void showFullPopupManageHeroFromManageTroop();
    void showFullPopupManageHeroFromManageTroopSelectN();
    void showFullPopupManageHeroFromManageEquip();
    void assignHero(Node* sender);
    // The method is const but the hero it returns is not: a caller that holds a const scene can
    // still change the hero through this pointer.
    OM_HeroOfCity* getRecentDispatchHero() const;
    void hideFullPopupManageHero();
    void hideFullPopupTimeDungeon();
    void refreshFullPopupManageHero(int page);
    void refreshFullPopupManageHeroForTimeDungeon();
    void refreshHeroListOfManageHeroPopup(int64_t heroId);
    void refreshHeroNameOfHeroCard(int64_t heroId);
    void refreshHeroBattleType();
    void selectorGotoHeroTroops();
    bool isTroopMode();
    bool isEquipMode();
    void showFullPopupRecruitHero(int mode);
    void refreshRecruitHero(int slot);
    void refreshAllRecruitHero();
    void refreshRecruitHeroForNormalMode();
    void refreshRecruitHeroForBuyHero();
    void refreshHeroLimitOfRecruitHeroPopup();
    void refreshPremiumHeroCostJewelColor();
    void refreshPemiumPointInfo();
    void refreshFullPopupSellPremiumHero();
    void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId);
    void hideFullPopupHeroSynthesis();
    void showFullPopupHeroSynthesisSelectHero();
    void refreshFullPopupHeroSynthesisSelectHero();
    void hideFullPopupHeroSynthesisSelectHero();
    void refreshCastleBuildingPopup_HeroSlot();
    void refreshBuildingPopupHeroSlot(int slot);

    // --- Troop, defense and research popups ---
    void showFullPopupManageTroopsFromTrainingBuilding(OM_BuildingOfCity* building);
    void refreshFullPopupManageTroops();
    void showFullPopupSetTroops(OM_HeroOfCity* hero, int slot);
    void refreshSetTroops();
    void refreshSoldierFactory();
    void refreshSoldierList();
    void stopSoldierFactoryAction();
    void hideFullPopupTrainingSoldier();
    // The order is level, building id, building type, as in showFullPopupManageScouter. The three
    // are ints, so a swapped pair compiles and describes the wrong building.
    void showFullPopupManageMagicFly(int level, int buildingId, int buildingType);
    void refreshFullPopupManageMagicFly();
    void showFullPopupManageScouter(int level, int buildingId, int buildingType);
    void refreshFullPopupManageScouter();
    void showFullPopupInstallTrap();
    void refreshFullPopupInstallTrap();
    void hideFullPopupInstallTrap();
    void showFullPopupTrapList(int mode);
    void refreshFullPopupTrapList();
    void showFullPopupResearchCenter(OM_BuildingOfCity* building);
    void refreshResearchList();

    // --- Equipment and market popups ---
    void showFullPopupSetEquip(OM_HeroOfCity* hero);
    void refreshSetEquip();
    void showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon);
    void refreshFullPopupManageEquipment();
    void refreshEquipmentList();
    void refreshInventory();
    void showFullPopupSynthesisEquip(OM_Equipment* equipment);
    void showBlacksmithShop();
    void showBlacksmithPopupForIntensify();
    void refreshBlacksmithShop();
    void refreshBlacksmithIntensify(OM_Equipment* equipment);
    void hideFullPopupBlacksmith();
    void showMarketTradeResources();
    void showMarketTradeEquipment();
    // Takes over ownership: a caller with a named pointer passes it with std::move, and that
    // pointer is null afterwards whatever happens inside. Offers that the body does not move
    // elsewhere are deleted along with the parameter.
    void refreshTradeResource(std::unique_ptr<OM_ResourceMarketHeader> offers);
    void refreshTradeEquipment(std::unique_ptr<OM_EquipmentMarketHeader> offers);
    // Equipment comes first and resources second; the two types differ, so exchanged arguments do
    // not compile. Either pointer may be empty as far as the types go, and the two functions that
    // follow refresh one side alone.
    void refreshMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                           std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales);
    void refreshMySaleListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales);
    void refreshMySaleListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales, int64_t equipmentId);
    void refreshMySaleListInventory();
    void resetRemainTradeCount();
    void requestMarketTrade();
    void hideAlert_NeedRefreshMarket();

    // --- Alliance popups ---
    void showFullPopupCreateAlliance();
    void hideFullPopupCreateAlliance();
    void showFullPopupJoinAlliance();
    void showFullPopupAllianceInformation(int mode);
    void hideFullPopupAllianceInformation();
    void showFullPopupAllianceEditDiscription(const std::string& text);
    void hideFullPopupEditAllianceInformation();
    void showFullPopupAllianceMembers();
    void refreshAllianceMembers(int64_t memberId);
    void hideFullPopupAllianceMembers();
    void showFullPopupAllianceWaitingList();
    void refreshAllianceWaitingList(int64_t countryId);
    void showFullPopupInviteMembers();
    void refreshInviteMembers();
    void showFullPopupAllianceForum();
    void showAllianceOfficeBuildingPopup();

    // --- Mail, gift and buff popups ---
    void refreshFullPopupMail(int folder);
    void hideFullPopupMail();
    void showFullPopupMailDetail(OM_Mail* mail);
    void showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode);
    void refreshFullPopupMailDetailReport(int part);
    void hideFullPopupMailDetail();
    void showFullPopupNoticeDetail(OM_Notice* notice);
    // The name comes before the id here, while showConfirmVisitOtherCountry takes the id before
    // the name.
    void showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId);
    void showFullPopupGiftList();
    void refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards);
    void showNewGiftBoxList();
    void refreshNewGiftBoxList();
    void showFullPopupBuffList(int tab);
    void showFullPopupAllianceBuffList();
    void showFullPopupBuffListWithBuffType(int buffType);
    void refreshFullPopupBuffList();
    void refreshFullPopupBuffListWithBuffType(int buffType);
    void refreshFullPopupScrollsNItems();

    // --- Alliance and competition requests ---
    void requestGuildInfoEnemy();
    void requestGuildListForSetEnemy();
    void requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId);
    void requestAllianceWaitingList(MsgFlags flags);
    void requestGuildInfoMemberFromShortcutAllianceMember();
    void requestGuildInfoDetailFromShortcutAllianceMember();
    void requestCountryInfoGuildFromShortcutAllianceMember();
    void hideAlert_NeedRefreshAllianceMember();
    void requestAllianceInformation(int mode, int64_t allianceId);
    void requestCountryInfoGuild(MsgFlags flags);
    void requestFullPopupJoinAlliance();
    // A guild flag is given as two parts followed by the jewels, a country flag as one number
    // followed by the jewels. The second argument is thus a part of the flag here and a price in
    // requestChangeCountryFlag, though both are ints.
    void requestChangeGuildFlag(int firstPart, int secondPart, int jewels);
    void requestChangeCountryFlag(int flag, int jewels);
    void requestCompRewardGuild(OM_Competition* competition, Rows rewards);
    void requestCompRewardCountry(OM_Competition* competition);
    void requestCompGuild(int64_t allianceId, int value, MsgFlags flags);
    // The caller picks the MsgFlags here. requestCompRefresh has no such parameter, so its flags
    // are settled inside; requestMGiftInfoWithOption and requestMGiftInfo form the same kind of
    // pair.
    void requestCompRefreshWithOption(MsgFlags flags);
    void requestCompRefresh();
    void requestCompInfo(bool reset);
    // Unlike requestCompInfoDungeon1, this one needs the dungeon number and returns a bool. A
    // caller that drops the result cannot tell its two outcomes apart.
    bool requestCompInfoDungeon2(int dungeonNo);

    // --- City, quest and tutorial requests ---
    void requestPeriodic();
    void requestCityInfoDungeon();
    void sendMsg_AttackDungeonInfo(MsgFlags flags);
    void sendAttendInfo();
    void sendAttendReward();
    // The tutorial id and the step belong together, since a step has meaning only within its
    // tutorial. isValidTutorialStep takes the same pair in the same order and, being static, can
    // be asked beforehand without a scene.
    void sendNewTutoStep(int tutorialId, int step, MsgFlags flags);
    void sendTutoStart();
    void sendTutoEnd();
    bool requestCountryInfoTuto(bool quiet);
    void sendQuestReward(OM_Quest* quest);
    // Daily rows go first and mission rows second. Both have the type Rows, so the compiler does
    // not notice an exchange.
    void sendQuestAchievement(Rows daily, Rows mission);
    void requestCountryInfoPresent(MsgFlags flags);
    void requestCountryInfoResearch(MsgFlags flags);
    void requestCountryInfoTrap(MsgFlags flags);
    void requestCityInfoInstalledTrap(MsgFlags flags);
    void requestCountryInfoRentalEquip(MsgFlags flags);
    void sendRentalEquipHero(OM_HeroOfCity* hero);
    void sendRequestCityInfoRecruit();
    void sendRequestCityInfoRecruitFromMenu();
    void sendRequestCityInfoEquipment();
    void hideAlert_NeedRefreshEquipment();
    void sendRequestCityInfoMarket();
    void sendRequestCityInfoMarketNGotoTradeEquip();
    void sendRequestCityInfoMarketForMarketOpenTimer();

    // --- Capacity, defense and product requests ---
    void requestExpandInventorySlot(PayKind pay);
    void sendIncreaseHeroCapacity(PayKind pay);
    void sendCapaManager();
    void sendBuildingCapaManager(OM_BuildingOfCity* building, int slot);
    void requestExpandMarketSlot(int kind, PayKind pay);
    void requestUpgradeMagicFlyCapa();
    // The soldier type is a uint8_t here, while the dismissal functions take it as an int. A
    // larger number is cut to its low eight bits on the way in: 260 arrives as 4 and 256 as 0, so
    // check the range before the call.
    void requestSetMagicFly(uint8_t soldierType, int count);
    void requestCityInfoMagicFly(MsgFlags flags);
    void getResourceWithBuildingOfCity(OM_BuildingOfCity* building);
    void giveAHelpToSomeone(OM_BuildingOfCity* building);
    void completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags);
    void completeHeroTrain(int64_t heroId);

    // --- Hero and mail requests ---
    void sendMsg_HeroBattleType(int64_t heroId, int battleType);
    void sendMsg_HeroBattleType(OM_HeroOfCity* hero, int64_t heroId, int battleType);
    void requestHeroInfoBuy(MsgFlags flags);
    void requestPremiumHeroInfoNGotoFullPopupRecruitHero(MsgFlags flags, bool hideSale);
    void sendIncreaseHeroExp(PayKind pay, OM_HeroOfCity* hero);
    void sendResetRecruit(PayKind pay);
    void sendSellPreimiumHero(OM_HeroOfCity* hero);
    // After the payment come four ints in the order building id, slot, building type, item id. The
    // slot stands between the two numbers that describe the building, which is easy to get wrong
    // when a call is added.
    void sendActivateSlot(PayKind pay, int buildingId, int slot, int buildingType, int itemId);
    void requestMailDetailWithMailType(int mailType, int64_t mailId, const std::string& reportKey);
    void requestMailDetail(OM_Mail* mail, int folder);
    void requestNoticeDetail(OM_Notice* notice);
    void sendBattleShareToGameServer(int64_t reportId, int folder);

    // --- Social and gift requests ---
    void requestFB2IFriends(Rows friends);
    void requestFB2ERegister(int64_t socialId);
    void requestFB2IRegister(MsgFlags flags);
    // The friend's social id comes first and the country id second. Both are int64_t, so the order
    // is the only thing that tells them apart.
    void requestFB2EGiftWithToFBID(int64_t friendSocialId, int64_t friendCountryId);
    void requestCountryInfoFBShareRewardHistory(MsgFlags flags);
    // Takes the same types as requestFBShareRewardWithShareID. What the first number means depends
    // on which of the two is called, and a share id passed here compiles without complaint.
    void requestFBShareRewardWithMissionID(int missionId, int rewardFlag);
    void requestFBShareRewardWithShareID(int shareId, int rewardFlag);
    void requestMGiftGet2(int64_t giftId, int value);
    void requestMGiftInfoWithOption(MsgFlags flags);
    void requestMGiftInfo();

    // --- Items ---
    // The last two travel only with a buff.
    void sendMsgUseItem(int itemId, PayKind pay, int ownedCount = 0, int jewelCost = 0);
    // At the sale price when discounted.
    void sendMsgBuyItem(int itemId, bool discounted, int price);
    void selectorAddHeroLimit();

    // --- Speed-ups and completion ---
    void speedupBuilding(Node* sender);
    void speedUpTraining(Node* sender);
    void selectorActivateSlot(Node* sender);
    void sendInstantFinish();
    // Building and training speed-ups name the building by its id, the research speed-up by
    // pointer. The jewels are the last argument in each of the three.
    void requestBldgSpeedup(int buildingId, int jewels);
    void requestTrainingSpeedup(int buildingId, int slot, int jewels);
    void requestResearchSpeedup(OM_BuildingOfCity* building, int researchId, int jewels);
    // `slot` -1 collects from every slot that is ready.
    void getSoldierWithBuildingOfCity(OM_BuildingOfCity* building, int slot);
    void selectorComplete(Node* sender);
    void completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags);

    // --- Social prompts and shares ---
    static bool isEnableNewFacebookSystem();
    void checkFacebookAllowed();
    void showConfirmFacebookLike(int triggerQuestId);
    void selectorGotoFBLike();
    void selectorNoFBLike();
    void showConfirmFacebookLogin(int triggerQuestId);
    void selectorGotoFBLogin();
    // The login question has three answers, go there, not today and never, while the like question
    // has two. A new answer therefore needs a handler of its own here.
    void selectorNotTodayFBLogin();
    void selectorNeverFBLogin();
    bool checkFacebookLikeTrigger();
    bool checkFacebookLoginTrigger();
    void sendPushToFBFriends();
    void checkFacebookShareCondition();
    void checkFacebookShareConditionForThisMissionType(int missionType);
    Row getFacebookShareInfoForTheShareQuest(OM_Quest* quest) const;
    void setFacebookShareHeroImageIDWithMissionType(int missionType, Rows quests, int imageId);
    void showHelpForShareMoment(Node* sender);
    void showHelpForFacebookPage(Node* sender);
    void showHelpForFacebookGift(Node* sender);
    void showHelpForFacebookGiftContents(Node* sender);
    void showNewFacebookPopup();
    void hideNewFacebookPopup();
    void refreshThumbnailImageForNewFacebookPopup(const std::string& friendId);
    void refreshFBGiftInfoForNewFacebookPopup();
    void resetFacebookBtn();
    void showEarnedArrowPopupMsg(const std::string& text, int arrowKind, const std::string& buttonText,
                                 MenuHandler handler);

    // --- Announcements ---
    void showAnimationMessage(const std::string& text, int switchId = kNoMsgSwitch);
    // With a handler the switch id has no default, so pass kNoMsgSwitch where no switch is wanted.
    // Calls with one or two arguments go to the version above.
    void showAnimationMessage(const std::string& text, int switchId, MenuHandler closed);
    void showAnimationMessageWithContentNode(Node* content, MenuHandler closed);
    void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId);
    // The level passed is the one before the rise, followed by three gains. A hero going from
    // level 9 to 10 is announced by passing 9, not 10.
    void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                            int commandGain);
    void showSimpleAnimationMessage(const std::string& text, ToastStyle style = ToastStyle::FromTop);
    // With three arguments the middle number is a time in seconds, even if it is written as an
    // int. Calling this with the colour 0xFF0000 and a style would compile and ask for a hold of
    // 16711680 seconds; a colour needs one of the longer overloads.
    void showSimpleAnimationMessage(const std::string& text, double holdSeconds, ToastStyle style);
    // The style stands between the colour and the hold time here, whereas the version above ends
    // with it. The hold has no default, so choosing a colour means choosing a duration too.
    void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds);
    void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                    MenuHandler closed);
    void showBuffMessageWithBuffType(int buffType, bool extended);
    void showAnimationReward(Rows rewards, int kind);
    void showAnimationHeroSynthesis(int switchId);
    void showAnimationHeroCardFor8100(int step);
    void showAnimationIntensify(int switchId);
    void showAnimationNewLandUnlock();
    void showAnimationNewLandIntro(int switchId);
    void showAnimationDungeonIntro();
    void showAnimationPVPIntro(int switchId);
    void showAnimationTelescope();
    void showAnimationOpenGiftBox(MenuHandler closed);
    // The optional separates a title that was not given (std::nullopt) from one that is an empty
    // string. The equipment id is the last argument here but the first in startAnimationForEquip.
    void showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId);
    void startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title);
    void hideAnimationForEquip();
    void showAnimationForHeroHire(int64_t heroId);
    void hideAnimationForHeroHire();
    void hideAnimation();
    void hideSystemAnimation();
    void resetAnimationMsgSwitch(int switchId);
    void gotoMailListForAnimation();
    void checkChangeWarMedalClass();
    void showSystemNotice();
    void showServerNotification(ServerNotification kind, int64_t cityId);

    // The caller sets both the drawing order and the touch priority, which
    // showAnimationMessageWithContentNode does not offer. Both are ints, the drawing order first.
    void showAnimationMessageWithNode(Node* content, int zOrder, int touchPriority, MenuHandler closed);
    void hideAnimationMessageForGameScene();
    // The colour is required in this overload; the one without it is declared among the city
    // status checks.
    void showTappedWarningMessage(const std::string& text, int colour);
    void hideTappedWaringMessage();
    // Looks at the tappedWarning_ slot alone, so an announcement held in animationMessage_ does
    // not make it true.
    bool isAnimationHelp() const { return static_cast<bool>(tappedWarning_); }
    // Hands out the slot by const reference, not the message in it. A kept reference shows later
    // changes of the slot and must not outlive the scene.
    const PopupSlot<UI_SimpleAnimationMessage>& tappedWarning() const { return tappedWarning_; }

    // --- Battle replay ---
    void showAnimationAttack(OM_BattleInfo* battle, int switchId);
    void showAnimationAttackWithMail(OM_Mail* mail);
    void setUIAnimationAttack(UI_AnimationAttack* replay);
    bool isAnimationAttack();
    bool isOnAnimationAttack();
    void endAnimationAttack(int mode);
    void hideAnimationAttack();

    // --- Map ---
    Point isoCoordsForPoint(Point point, int offset);
    // Not interchangeable with isoCoordsForPoint: this one starts from a point in UI coordinates
    // and takes no offset. Both return a Point, so the compiler cannot notice a value from the
    // wrong coordinate space.
    Point isoCoordsForPointWithUIPoint(Point point);
    Point positionAt(Point tile);
    Point getOrigin();
    Size getTileSize();
    int getAreaSize();
    int getMonsterAreaSize();
    float getZoomScale();
    Point getBuildingPositionWindowSpace(OM_Building* building, bool above);
    void setAreaStep(int step);
    void selectBuilding(OM_Building* building);
    void selectBuildingTutorialNextScript(OM_Building* building);
    void deselectBuilding();
    void showGrid(bool on);
    void refreshBuildings();
    void setInitBuilding();
    void setInitBuilding(OM_City* city, OM_Country* country);
    void setMonsterRegeion();
    bool checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building);
    void adjustBuildingUIPosition();
    void adjustBuildingUIScale();

    // --- Placing, moving and destroying buildings ---
    void showRedesignMode(bool on, GameStatus mode);
    // The position is a required argument even when `show` is false and the popup is being hidden.
    void showBuildingPopup(Point at, bool show);
    void showBuildingConstructMenu(bool on);
    void setPosition_BuildingConstructMenu(Point at);
    void showBuildingMoveMenu(bool on);
    void setPosition_BuildingMoveMenu(Point at);
    // Placing a new building and moving an existing one have parallel sets of flip, OK and cancel.
    // constructBuildingOK is declared further down with the upgrades, so a change to the shared
    // behaviour has to look there too.
    void constructBuildingFlip();
    void constructBuildingCancel();
    void moveBuildingFlip();
    void moveBuildingOK();
    void moveBuildingCancel();
    void destructBuilding();
    void selectorDestructBuilding();
    void selectorGotoEditPathMode();
    void makePath(Point tile);
    // A path is laid by naming a tile but removed by naming its OM_Building, because a path that
    // lies on the map is itself handled as a building. Code that knows only the tile has to find
    // that object first.
    void deletePath(OM_Building* path);

    // --- Construction and upgrades ---
    void selectorConstruct(Node* sender);
    void constructBuildingOK();
    void showUpgradeConfirm(Node* sender);
    void upgradeBuilding(Node* sender);
    // Parks a request whose costs are short until the player agrees to pay the rest in jewels.
    void showBuyMissingResource(std::string_view command, const SFSArray& body);
    // Takes no arguments, because the command and body were given earlier to
    // showBuyMissingResource. The private fields declared in this class do not include that parked
    // request, so look for it outside this header.
    void sendRequest_BuyMissingResource();
    void showExpandMagicStone(Node* sender);
    void sendExpandMagicStone(Node* sender);
    void gotoUnlockCastleSlot();
    void sendUnlockManager(Node* sender);
    void selectorCloseConfirm();

    // --- Balloons and harvest ---
    void addGetResourceUI(OM_BuildingOfCity* building);
    // A balloon is added from a building object but removed by the building's id, so removal does
    // not need the object to exist any more.
    void removeGetResourceUI(int buildingId);
    void removeGetResourceUIAll();
    void initBallonType(OM_BuildingOfCity* building);
    void resetBallon(OM_BuildingOfCity* building);
    void clearRewardAnimation(OM_BuildingOfCity* building);
    void setGettingUI(int buildingId);
    void resetNormalUI(int buildingId);
    void refreshGetResourceUI();
    // Takes one building, while the version without arguments is not tied to any. The four
    // functions that follow are each for one kind of building but share the same pointer type, so
    // it is up to the caller to pick the one that fits.
    void refreshGetResourceUI(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building);
    void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building);
    void refreshGetResourceUIForVisitingGuild(OM_City* city);
    Point getDefenseTowerBallonPosition();
    // Also removes every balloon. Node::stopAllActions, which the engine calls, leaves them.
    void stopAllActions();
    void getResource(Node* sender);
    void getResourceOrGetSoldier(OM_BuildingOfCity* building);
    void showSelectSpecialResource();
    void selectorCountrySpecialty(Node* sender);
    void selectorCloseSpecialResourceConfirm();
    void startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards);
    void startHarvestParticle(OM_BuildingOfCity* building);
    // The caller supplies the parent, the position and the tag in place of a building, so the
    // effect can also be shown where there is no building, for instance on a popup's node.
    void startHarvestParticle(Node* parent, Point position, int tag);
    void startSpeedupParticle(OM_BuildingOfCity* building);
    void refreshAllanceOfficeBallon();
    void refreshAllanceStatueBallon();
    void refreshDefenseTowerBallon();
    void refreshHallOfHeroesBallonStatus();
    void showMarketOpenTimer();
    void resetProductBuildingStatus();
    bool isFinishedHeroForTimeDungeon(int buildingId) const;

    // --- Buffs ---
    // Notes which of the HUD's two buff groups have a buff running; true when neither has.
    bool CheckBuffStatus(std::array<bool, 2>& running) const;
    void checkBuffFinish();
    bool checkBuffOnWithGroup(int group);

    // --- Visiting ---
    void showVisitGuildMode(bool on);
    void initCityConfigForVisitingGuild(OM_City* city, OM_Country* country);
    void refreshCityInfoForVisitingGuild(OM_City* city, OM_Country* country);
    void cleanVisitCountryInfo();
    void showConfirmVisitOtherCountry(int64_t countryId, const std::string& name);
    // Takes no country, although showConfirmVisitOtherCountry is given one. The destination has to
    // be remembered between the question and the answer, and none of the private fields declared
    // below holds it.
    void gotoOtherCountry();

    // --- Hero checks ---
    // These return true when the action may go on, and otherwise tell the player why not.
    bool checkManagerHeroOnWorking(OM_HeroOfCity* hero, OM_City* city, ManagerAction action);
    // Meant as a gate in front of the action, as in: if (!checkHeroOnTimeDungeon(hero, action))
    // return. The player has been told the reason by then, so the caller should not add a second
    // message.
    bool checkHeroOnTimeDungeon(OM_HeroOfCity* hero, TimeDungeonAction action);
    bool checkManagerHeroHaveSoldier(OM_BuildingOfCity* building, OM_HeroOfCity* hero);
    bool checkSellPreimiumHero(OM_HeroOfCity* hero);
    bool checkPremiumHeroExist();
    bool checkHeroCountIsNonZero();
    bool checkHeroCountIsNonZero(OM_City* city);
    bool checkAttackNewLandMaxHeroLevel(OM_City* target);
    bool checkVisitCityMaxHeroLevel(OM_City* city);
    bool checkVisitCityMaxHeroLevelFor6thLand(OM_City* city);
    // These two return true to refuse.
    bool checkCastleLevelCondition();
    // The gate is the other way round from the checks above: if (checkHeroLimitCount()) return.
    // Copying the negated form used with checkPremiumHeroExist would let the refused case through
    // and stop the permitted one.
    bool checkHeroLimitCount();

    // --- Hero actions ---
    void selectorAppointHero(Node* sender);
    void selectorDismissHero(Node* sender);
    // Firing is split into a step that asks and a step that acts, and hiring likewise. A button
    // wired straight to selectorFire or selectorHire would leave the question out.
    void selectorShowConfirmFire(Node* sender);
    void selectorFire(Node* sender);
    void selectorShowConfirmHire(Node* sender);
    void selectorHire(Node* sender);
    void selectorRefreshRecruit();
    void showConfirmRefreshRecruitHeroList();
    std::string getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero) const;
    void selectorShowSellPremiumHeroFromRecruitHero();
    void selectorShowSellPremiumHeroFromMenu();
    void sendHeroEquipCollection(OM_HeroOfCity* hero);
    // The first item is the base and the second the material. Both are OM_Equipment pointers, so
    // exchanged arguments compile and swap the roles of the player's two items.
    void sendEquipSynthesis(OM_Equipment* base, OM_Equipment* material);

    // --- Training, scouting and synthesis ---
    void trainingSoldier();
    void showControlCountTrainingSoldier(Node* sender);
    void selectorTraining(Node* sender);
    void refreshOwnedMagicStone();
    void requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags);
    // Lets the caller decide on the time check, with the choice placed between the slot and the
    // flags. The shorter overload gives no say in it, so use this one where the check matters.
    void requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags);
    void showConfirmSoldierDismiss(int soldierType, int count, Node* unit);
    // The type and count that the player confirmed, whatever the row shows by then.
    void sendRequestSoldierDismiss(int soldierType, int count);
    void showConfirmDispatchScouter();
    // The question and its answer are separate calls with no arguments passed between them.
    // scoutContent_ links them by referring to the contents on show, and being Weak it has to be
    // tested, as they may have gone. The academy synthesis question is built the same way.
    void selectorGoAheadDispatchScouter();
    void selectorCloseConfirmDispatchScouter();
    void showConfirmAcademySynthesis(int uncollected);
    void selectorGoAheadAcademySynthesis();
    void selectorCloseConfirmAcademySynthesis();

    // --- Hero dispatch ---
    void selectorDispatchHero(Node* sender);
    void selectorDispatch(Node* sender);
    void selectorDispatch_Real(Node* sender);
    void dispatchHero(OM_HeroOfCity* hero, UI_HeroList* list);
    // Gets the hero alone, whereas dispatchHero also has the hero list. Whatever needs the list
    // must be done before this step.
    void dispatchHero_Real(OM_HeroOfCity* hero);
    void selectorAttackDungeon();

    // --- Battle requests ---
    void sendMsg_AttackDungeonEQ();
    void sendMsg_AttackDungeonNQ(int dungeonNo);
    void sendMsg_AttackDungeonExit(int dungeonNo);
    // A string_view does not own its characters. A literal can be passed freely, a temporary
    // string lives only until the full call expression ends, and code that keeps the command for
    // later has to copy it into a string of its own.
    void sendMsg_AttackCityQ(std::string_view command, BattleKind kind);
    void sendMsg_CityNewAttackQ();
    void sendMsg_AttackC6Q();
    void sendMsg_BattleWithCity(std::string_view command, BattleKind kind);
    void sendMsg_BattleWithNewLand(std::string_view command);
    // `dungeonNo` -1 enters the dungeon; `healChoice` is -1 unless the troops are to be healed for `jewels`.
    void sendMsg_BattleWithMonster(std::string_view command, int dungeonNo, bool withSwitch, int healChoice,
                                   int jewels);

    // --- 6th land ---
    void show6thLandMode(bool on);
    void set6thLandMap();
    void show6thLandMainMenu(bool show);
    void makeNew6thLandUI();
    void clean6thDungeon();
    void remove6thLandLockUI(int land);
    void refreshCurrentCityFor6thLand();
    void refresh6thDungeonStatus(int dungeonId);
    void showNewLandMode(bool on);
    bool isActiveFor6thLand();
    void select6thDungeon(OM_6thDungeon* dungeon);
    void deselect6thDungeon();
    void selector6thDungeonSelected(Node* item);
    bool check6thDungeonSelected(int index);
    void refresh6thDungeonSelected();
    void requestCountryInfoC6(MsgFlags flags);
    void requestC6Unlock(int land);
    // The second argument is an amount of jewels here and an item id in requestC6SpeedItem, both
    // ints after the same dungeon type. The item version also takes a PayKind.
    void requestC6Speed(int dungeonType, int jewels);
    void requestC6SpeedItem(int dungeonType, int itemId, PayKind pay);
    void requestC6Regen(int dungeonType);
    void showDungeonEquipBonusHistory();
    void hideDungeonEquipBonusHistory();
    // The popup title bar asks this before the help, the guide list and the dungeon speed-up, and
    // ignores the press while it is true. An answer stuck at true would leave those three dead,
    // though the Home button, which does not ask, would still work.
    bool isAnimatingSelectDungeon();
    void requestDungeonInfoEquip();
    void showWebViewHelpFor6thLand();
    void selectorHelpFor6thLandType();

    // --- Quick quest guide ---
    static constexpr int kGuideModeFactor = 100000;

    // Integer division drops the type and keeps the mode: guide number 300042 gives 3, and a
    // number from 0 to 99999 gives 0. Being static, it can be used without a scene.
    static int getQuickQuestGuideMode(int guideNumber) { return guideNumber / kGuideModeFactor; }
    // What is left once the mode is taken out: 300042 gives 42, and mode * kGuideModeFactor + type
    // restores the number. A type has to stay within 0 to 99999, since 100000 would be read back
    // as one more mode and type 0. For -1 the mode is 0 and the type -1, because division
    // truncates toward zero.
    static int getQuickQuestGuideType(int guideNumber) { return guideNumber % kGuideModeFactor; }
    void initQuestGuideTimer();
    void monitoringQuickQuestGuide();
    void showQuickQuestGuide();
    void hideQuickQuestGuide();
    void resetQuickQuestGuide();
    void gotoQuickQuestGuide(Node* sender);
    // Expects the combined guide number, not a type alone. Passing 42 where 300042 is meant would
    // change the mode that getQuickQuestGuideMode reads from it from 3 to 0.
    void gotoQuickQuestGuideReal(int guideNumber);
    void gotoQuickQuestDetail();
    void showQuickQuestGuideFocusArrow(Node* target, int angle);
    void setFocusSpriteForQuickQuestGuideWithButton(UI_Button* button);
    void doNotCheckQuestGuideOnThisCity();
    // True when nothing covers the city.
    bool checkQuestGuideCondition(bool allowQuestDetail);

    // --- City status checks ---
    void checkNewCityStatus(bool withEvents, int firstStep, NodeCallback done);
    void checkCityStatus();
    void hideAndNextCityStatus();
    void restartQuestGuideMonitoring();
    void selectorForCheckCityStatusGoNext();
    void showTappedWarningMessage(const std::string& text);
    // Whether a round of checks has begun since the city was entered; it goes on by itself until a warning waits on
    // the player's tap.
    bool hasCheckedCityStatus() const { return cityStatusChecked_; }

    // --- Guide checks ---
    bool checkEquipExperienceGuide();
    void checkPvpStartGuide();
    void startJewelEventGuide();
    void checkCanAttackNewLandType(int itemId);
    void setRewardedQuestForSpecialOffer(int questId);
    void goAheadAttackNewLand(int cityType);
    bool checkDetailConditionForNewTutorialStart(int tutorialId, int questId);
    void checkConstructCompleteForNewTutorial();
    void hideWaitMessageForNewTutorial();
    void showNewTutorialMode(bool on);
    void setDataForNewTutorial(int step);
    void showChatUIForNewTutorial(bool show);

    // --- New tutorials ---
    static bool isValidTutorialID(int tutorialId);
    static bool isValidTutorialStep(int tutorialId, int step);
    // Two bools stand side by side, the screen check first and the test-only choice second.
    // Exchanging them compiles, and could start a tutorial where only an answer was wanted.
    bool checkStartNewTutorial(bool checkScreen, bool testOnly);
    void startNewTutorial(int tutorialId);
    // Enters the tutorial at a chosen step, where startNewTutorial leaves the step open. The pair
    // can be tested with isValidTutorialStep first.
    void startNewTutorialWithStep(int tutorialId, int step);
    // A plain endScript() passes false, so a caller that wants the guides to outlast the script
    // has to pass true.
    void endScript(bool keepGuides = false);
    void endScriptForEnterBackground();
    void endNewTutorial(bool silent);
    void exceptionTuto();
    void checkTrainCompleteForNewTutorial();

    // --- Unlocked soldiers ---
    void showUnlockedSoldierInfo(const RowList& soldierTypes);
    // The same rows as the answer holds them.
    void showUnlockedSoldierInfo(const SFSArray* soldierTypes);
    void refrehUnlockedSoldierInfo();
    Node* refreshStatInfoNodeForUnlockedSolder(int index);
    void hideUnlockedSoldierInfo();
    void hideUnlockedSoldierInfoForMenu();
    // Tests the slot of the popup, not unlockedSoldiers_, so rows that are held without a popup on
    // show do not count.
    bool isUnlockedSoldierInfoShown() const { return static_cast<bool>(unlockedSoldierNode_); }
    void selectorPreviousPageForUnlockSoldier();
    void selectorNextPageForUnlockSoldier();
    void selectorChangeSoldierForUnlockSoldier(Node* sender);

    // --- Tutorial scripts and guides ---
    OM_Script* getCurrentScript() const;
    void doNextScript();
    // The delay is in seconds, while delayScript takes whole milliseconds. A pause of one and a
    // half seconds is 1.5 here and 1500 there; passing 1500 here would mean 25 minutes.
    void doNextScriptWithDelay(double seconds);
    void goToScript(OM_Script* command);
    void delayScript(int milliseconds);
    void startScript(int scriptId);
    void startScriptWithStep(int scriptId, int step);
    void startScriptForQuestGuide(int scriptId);
    void startScriptForFirstScreenGuide(int scriptId);
    void startTutorial();
    void endTutorial();
    void connectSFS();
    void startFirstScreenGuide(int guide);
    // Adds a node for the guide to point at and a callback, for which the class has the fields
    // firstGuideTarget_ and firstGuideDone_. The shorter form gives its caller no callback to wait
    // for.
    void startFirstScreenGuide(int guide, Node* target, NodeCallback done);
    void gotoForFirstGuide(int guide);
    void endFirstScreenGuide();
    void startQuestGuide(int guide);
    void endQuestGuide();
    void checkEndQuestGuide();
    void ifConditionIsFullfillThenEndScript(int conditionType, int value);

    // --- Tutorial layers ---
    void showMenu(int width, int height, int anchorType, bool blink);
    void hideMenu();
    void showFocus(int kind, bool arrowOnly, int angle, int target, const std::string& code);
    // The target is named by a number here and by a code string in the next overload. Unlike
    // showFocus, both take a callback for the tap.
    void showAFocus(int kind, int target, NodeCallback tapped);
    void showAFocus(int kind, const std::string& code, NodeCallback tapped);
    void hideFocus();
    void showBG(int picture);
    void hideBG();
    void showBG2(int picture, bool withSkip, const std::string& folder);
    void hideBG2();
    // The last number is the hold time in both overloads. showBGText(7, 1500) is text 7 for 1500
    // milliseconds, and showBGText(7, 8, 1500) is texts 7 and 8. Two texts without a time would be
    // taken as one text with a very short hold.
    void showBGText(int text, int holdMilliseconds);
    void showBGText(int firstText, int secondText, int holdMilliseconds);
    void goNextBGText();
    void showBoxText(int first, int second, const std::string& key);
    void showBoxFText(int first, int second, const std::string& key);
    void hideBoxText();
    void fillOn(int rgb);
    void fillOff();
    void lockOn();
    void lockOff();
    void showLetterText(int text, int rgb);
    void showImage(int picture, Point position);
    // showImage returns nothing, so the picture number is the only handle: hiding an image or
    // changing its opacity needs the number it was shown with.
    void hideImage(int picture);
    // The opacity is a percentage, so 100 stands for fully opaque, not the 255 of a byte value.
    void setImageOpacity(int picture, int percent);
    // The keys go in the order brief, report, log. They share one type, so a swapped pair is not
    // caught when compiling.
    void showBattleAniWithReportID(const std::string& briefKey, const std::string& reportKey,
                                   const std::string& logKey);
    void cleanFocusMenuForNewTutorial();
    void cleanHireFocusMenuForNewTutorial();
    void startEarnedEquipAniNode();
    void setFocusMenuAnchorType(int anchorType);
    void setFocusMenuSize(Size size);

    // --- Tutorial focus geometry ---
    Point getFocusMenuUIPosition(int number, int angle);
    Size getFocusMenuUISize(int number);
    int getFocusMenuUIRotation(int number);
    // Takes a rotation, not a menu number like its neighbours. For menu number n, pass it the
    // result of getFocusMenuUIRotation(n); passing n itself compiles but asks about the wrong
    // thing.
    int getFocusMenuUIAnchorType(int rotation);
    Point getFocusMainMenuPosition(int menu);
    Size getFocusMainMenuSize(int menu);
    Point getFocusSubMenuPosition(int sub);
    Size getFocusSubMenuSize(int sub);
    // Starts at -1. While a tutorial runs, FullPopupButtons::goHome compares this with 14 and lets
    // the press through only if they match, so a change to the number used for the home step has
    // to be made there too. There is no public setter; only members of this class can write the
    // field.
    int getTutorialFocusEtcMode() const { return tutorialFocusMode_; }
    int getTutorialFocusType() const { return tutorialFocusType_; }
    // Replaces the stored type and does nothing else. The field starts at -1, so passing -1 puts
    // it back to its first state.
    void setTutorialFocusType(int type) { tutorialFocusType_ = type; }
    // Starts at 0, unlike the focus mode and type, which start at -1. A test for a value that has
    // not been set must differ accordingly.
    int getFocusMenuBuildingType() const { return focusMenuBuildingType_; }
    void setFocusMenuBuildingType(int buildingType) { focusMenuBuildingType_ = buildingType; }

private:
    // --- Private steps ---
    void showSplash(const std::string& file);
    void hideSplashPicture();
    void startInGameMode(int tutorialZ);

    // The kind comes in as an argument, so the choice of what to close does not depend on
    // openFullPopupKind() still giving the same answer halfway through the closing.
    void closePopupForHome(FullPopupKind kind);
    void closeQuestPopup();
    void goBackFromHeroes();
    void goBackFromReport();
    // The kind is passed because several screens share this way back: the transfer popups alone
    // have the five kinds 12 to 16. goBackFromHeroes and goBackFromReport take no kind.
    void goBackFromTransfer(FullPopupKind kind);
    void goBackFromMail(FullPopupKind kind);
    void goBackFromAlliance(FullPopupKind kind);
    void goBackToOpener(FullPopupKind kind);
    // The caller has to note the kind before it closes the popup. Once the FullPopup status is
    // cleared, openFullPopupKind() gives None and can no longer say which popup it was.
    void offerShareAfterPopup(FullPopupKind closed);
    void prepareMenuPopup(FullPopupKind kind);

    // Ends the body with the jewels that cover what is missing, and sends it or asks whether to pay them.
    void sendOrOfferPurchase(std::string_view command, SFSArray body, int costCode, MsgFlags flags = MsgFlags::Busy);
    // The battle's replay, which waits for the answer on a message switch, then its request. False when neither.
    bool sendWithReplay(std::string_view command, const SFSArray& body, MsgFlags flags = MsgFlags::Switch,
                        bool scouting = false);
    // The city is a reference, so a caller that holds a pointer must rule out null before it
    // calls. The same goes for checkFreeBuilder and, with the building, for guideToBuilding.
    void startPlacing(OM_City& city, int buildingType);
    bool checkFreeBuilder(const OM_City& city);

    void followQuestGuide(int guideNumber);
    void guideToBuilding(OM_BuildingOfCity& building, bool completeIfFinished);
    bool runCityStatusStep();
    void selectUnlockedSoldier(int index);

    // What an action owes to the tutorial that may be running.
    void hideMenuInNewTutorial();
    void advanceTutorial();
    void abortNewTutorial();

    // --- Private state ---
    PopupSlot<Sprite> splash_;
    // The backdrop has a slot of its own beside splash_, so the picture can go while the colour
    // stays. Clearing the whole splash means dealing with both.
    PopupSlot<ColorLayer> splashBackground_;
    // The three layers are held weakly: the scene refers to them without keeping them alive. Code
    // that uses one has to allow for null, as the callers of the getters do.
    Weak<MapLayer> map_;
    Weak<UILayer> hud_;
    Weak<GetResourceUILayer> balloons_;

    PopupSlot<UI_SimpleAnimationMessage> tappedWarning_;
    // Separate from tappedWarning_, so an announcement and a warning can be held at the same time
    // without one replacing the other.
    PopupSlot<Node> animationMessage_;
    bool warMedalAnimationRuns_ = false;

    // Starts at -1, so a comparison with a quest id of 0 or more does not match until an id has
    // been stored.
    int unguidedQuestId_ = -1;
    // Has to last between calls, because a warning can hold a round of checks up until the player
    // taps. The start value -1 leaves 0 free for a real step.
    int cityStatusStep_ = -1;
    // hasCheckedCityStatus() returns this as it stands, so it has to go back to false when a city
    // is entered, or the answer would describe the city before.
    bool cityStatusChecked_ = false;
    bool cityStatusWithEvents_ = false;
    // Kept in a field because a round can outlast the call that began it. Whatever the callback
    // refers to has to stay valid for that long.
    NodeCallback cityStatusDone_;

    // The contents of the confirmation on show.
    Weak<ScoutDispatchContent> scoutContent_;
    Weak<UI_AcademySynthesisContent> academyContent_;

    // An optional without a value means that no rows are held, which differs from an array that is
    // held but has no rows. It is stored by value, so SFSArray has to be a complete type in this
    // header.
    std::optional<SFSArray> unlockedSoldiers_;
    PopupSlot<Node> unlockedSoldierNode_;
    // The page and the selection are two separate positions in the same rows. When new rows
    // replace the old ones, both have to be set again, or one is left pointing at a place from the
    // earlier set.
    int unlockedSoldierPage_ = 0;
    int unlockedSoldierSelected_ = 0;

    int tutorialFocusMode_ = -1;
    int tutorialFocusType_ = -1;
    int focusMenuBuildingType_ = 0;
    // Construction and training have a flag each, so that the end of one cannot be taken for the
    // end of the other. Both begin as false.
    bool tutorialConstructionDone_ = false;
    bool tutorialTrainingDone_ = false;
    // Held weakly because the node may go away while the guide is still running; test it before
    // use.
    Weak<Node> firstGuideTarget_;
    NodeCallback firstGuideDone_;
};
