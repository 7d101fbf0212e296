// The HUD of the city screen: its permanent widgets, and the host of the building popup, the one full-screen popup and
// the announcements. Each section is defined in a file of its own, UILayer_<Feature>.cpp.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Layer.h"
#include "scene/FullPopupKind.h"
#include "scene/ScreenModes.h"
#include "screens/kingdom/SystemMenu.h"
#include "widgets/PopupSlot.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Names are enough here, because the class handles these types through pointers, references and
// holder templates. The four market headers travel in std::unique_ptr by value, so a file that
// calls or defines those methods must include the full type: the pointer's destructor needs it.
class OM_BattleInfo;
class OM_Building;
class OM_BuildingOfCity;
class OM_City;
class OM_Competition;
class OM_Country;
class OM_Equipment;
class OM_EquipmentMarketForSellerHeader;
class OM_EquipmentMarketHeader;
class OM_HeroOfCity;
class OM_Mail;
class OM_Notice;
class OM_Report;
class OM_ResourceMarketForSellerHeader;
class OM_ResourceMarketHeader;
class OM_SystemNotice;
class UI_AnimationAttack;
class UI_AnimationControlBase;
class UI_FullPopupBattle;
class UI_AnimationMessage;
class UI_BuffIconPannel;
class UI_BuildingConstructMenu;
class UI_BuildingMoveMenu;
class UI_BuildingPopup;
class UI_Chat;
class UI_ChatTabVertical;
class UI_CityQueueInfo;
class UI_CityQueueTabVertical;
class UI_CityResourceInfo;
class UI_CompetitionPannel;
class UI_CountryPannel;
class UI_CustomDropDownView;
class UI_EquipmentIcon;
class UI_FullPopup;
class UI_GameCenterBtnPannel;
class UI_Help_N_Gift_Count;
class UI_Menu_MyCity;
class UI_Menu_VisitGuild;
class UI_NewFacebookPopup;
class UI_RankPannel;
class UI_Redesign;
class UI_SimpleAnimationMessage;
// The fixed underlying type lets setWidgetsVisible take this enum by value without its list of
// values. The definition must repeat unsigned, or the two declarations conflict.
enum class HudWidgets : unsigned;
struct HudMode;

// Full popups lie at the depth that they carry themselves, which leaves the main menu above them.
namespace HudZ {
// The one depth below zero, so a competition panel lies under the panels at kPanel where they
// overlap. The numbers rank the widgets among each other: a new one at 3 would come above the main
// menu at 2 and below the city list at 4.
inline constexpr int kCompetition = -1;
inline constexpr int kPanel = 0;
inline constexpr int kMainMenu = 2;
inline constexpr int kCityList = 4;
inline constexpr int kCardAnnouncement = 5;
inline constexpr int kSocialPopup = 12;
inline constexpr int kReplay = 13;
inline constexpr int kAnnouncement = 14;
} // namespace HudZ

// The HUD keeps a slot of its own for the building popup, the full popup and the social popup, so
// one of each can be held side by side. Two full popups cannot: the second has to settle with the
// first by the rules in FullPopupRules.cpp. Code outside the class can come in through free
// functions such as those of HudDoor.h, which do nothing while there is no HUD.
class UILayer : public Layer {
public:
    // --- Creation and modes ---
    static UILayer* create();
    // Registers with the scene before the first widget is made, so a call that comes back from a
    // widget finds a HUD whose later members are still null. A menu made in addMenus, for example,
    // may cause a refresh before addPanels has run, and methods reached that way have to bear null
    // widgets. The first step calls the free setUILayer; a member of that name in this class would
    // hide it.
    void init();

    void showTutorialModeMainScreenBtn();
    void showRedesignMode(bool on, GameStatus mode);
    void showVisitGuildMode(bool on);
    // The popup rules call this with false after each hide that names Battle, whether or not the
    // new lands were showing, and before a hide that names Report if the held popup shows their
    // page. Leaving a mode that is already off therefore has to do no harm.
    void showNewLandMode(bool on);
    void show6thLandMode(bool on);
    void showNewTutorialMode(bool on);
    void showChatUIForNewTutorial(bool show);
    void showChatUIForShareBattle();
    Size getContentSizeCityResourceInfoUI() const;
    float getMainMenuBarHeight() const;
    float getMainMenuCoverTop() const; // the highest point of the main menu's buttons, in the window
    float getResourceBarHeight() const;

    // --- Queue panel ---
    void refreshQueueInfo(QueueKind kind, bool force);
    void stopActionQueueInfo(QueueKind kind);
    void stopActionQueueInfoAll();
    void showCityQueueTabVertical();
    void showCityQueueInfo(QueueKind kind);
    int getQueueCount(QueueKind kind);
    bool isQueueInfoVisible() const;
    void hideQueueInfo();
    void cleanAllQueueInfo();

    // --- Resource bar ---
    void refreshCityInfoResource();
    void refreshCityInfoResourceExceptSoldier();
    void refreshCityInfoResourceLimit();
    void refreshCityInfoSoldier();
    void refreshCountryInfoJewel();
    void refreshBuyJewelBtn();
    void showSoldierLimitBar();
    Point getSoldierLimitIconPosition(int limitKind);
    // The tutorial test lies outside, in selectorMenu_MyCity_SwitchResource of HudDoor.cpp. Code
    // that calls this method directly has to make that test itself if the page is to stay put
    // during a tutorial.
    void switchResourcePage();

    // --- Country panel ---
    void refreshCountryPannel();
    // With two forms, the name has no single address. HudDoor.cpp passes methods on as
    // &UILayer::name; for an overloaded one such as this, a template that deduces the method's
    // type cannot choose, and a cast to the wanted signature is needed.
    void refreshCountryPannel(OM_City* city, OM_Country* country);
    Point getStarPositionOfCountryPannel();
    void refreshRemainTimeInfoUIOfCountryPannel();
    void refreshRemainTimeForRegenOfCountryPannel();
    void showRedAlarmForRegenCity();
    void hideRedAlarmForRegenCity();

    // --- Main menu ---
    void refreshQuestButtonStatus(bool on);
    void rebuildBuildMenu();
    void rebuildBattleMenu();
    void up2DepthMenu(int menu, int sub);
    Point getMainMenuPosition(int menu);
    Point getSubMenuPosition(int menu, int sub);
    bool is2DepthMenuVisible() const;
    void downAll2DepthMainMenu();
    void downAll2Depth(bool animated);
    void refreshNewMailBadge();
    void refreshQuestBadge();
    void refreshDailyEventBadge();
    void refreshDailyEventBadge(double delay);
    void refreshNewQuestBadge();
    void refreshNewQuestBadge(double delay);
    void refreshNewHeroesBadge();
    void refreshNewHeroesBadge(double delay);
    void refreshWaitingListCountBadge();
    bool checkOn6thLand();
    bool checkExistNewRecommendQuest();
    bool isActiveFor6thLand();
    bool checkOnPvpEvent(bool announce);
    bool checkOnDungeonEvent(bool announce);
    bool checkOnDiscountSaleEvent(bool announce);
    void refreshMainMenuLanguage();

    // --- Small panels ---
    void refreshBuffIconOfTheMainUI();
    void refreshBuffItemMark();
    bool checkBuffOnWithGroup(int group);
    void showQuickQuestGuide();
    void hideQuickQuestGuide();
    void refreshGiftBoxBadge();
    void resetFacebookBtn();
    void resetSpecialOfferBtn();
    void resetEventButton();
    void resetGameCenterBtn();
    void refreshAllianceHeroInfoButton(bool enabled);
    void refreshHelpNGift();
    void refreshEditPathCostLabelColor();
    void setFriendsBtnAnimationProgress(bool) {}
    bool checkQuestGuideCondition(bool allowQuestPopup);
    Point getRecommendQuestGuidePosition(Point* anchor);
    bool isSubWindowAnimationProgress(SubWindow asker);

    // --- Chat ---
    void showNewChat(int page);
    void showTapVertical();
    void refreshNewChatBadge(int count);
    void refreshNewWorldChatBadge(int count);
    void refreshChatBadge();
    void refreshChatManagerUI();
    void initWorldChatLangType();
    void showWorldChatPreview();
    void hideWorldChatPreview();
    void startChattingRefreshAction();
    void stopChattingRefreshAction();
    UI_Chat* getChat() const;
    bool isChatOpen() const;
    // Closes the chat's notice menu, or else its message menu; false when neither was open.
    bool hideChatMenus();
    void hideChattingView(bool stopRefresh);
    void hideChattingViewNoAnimation();
    void cleanupChat();
    void cleanChat();
    // Takes the chat view off the HUD for good: it belongs to the world that is being left.
    void removeChat();
    Point getChatTabVerticalPosition();
    void sendBattleShare(const std::string& text);

    // --- Competition panels ---
    static bool isCompetitionActive(int kind);
    // The questions about competitions are static: they have no HUD object at hand, so they can be
    // asked before the panels are made or while no HUD exists.
    static bool isCompetitionOn();
    static bool isCompetitionDisplayStarted();
    static bool isCompetitionDisplayEnd();
    static bool isPersonalComeptitionOnly();
    static bool isAllianceComeptitionOnly();
    static int getCompetitionDisplayMode();
    static int getCompetitionCount(OM_Competition* competition);
    // init calls this after the side windows and before stackPanels. The panels to be stacked have
    // to exist when it returns; one whose creator failed stays null and is left out.
    void makeCompetitionUI();
    // 0 and 1 the running personal and alliance competitions, 2 and 3 the same in their information form.
    UI_CompetitionPannel* getCompetitionPannel(int index) const;
    void showCompetitionUI(bool resetSides);
    void resetCompetitionUI(bool resetSides);
    void hideAllCompetitionUI();
    void stopActionToggleAniCompetitionUI();
    void registActionForToggleAniCompetitionUI();
    void toggleAniCompetionUI();
    void displayNewSide();
    void selectorResetCompetitionUI();
    void showCompetitionDetailWithPannel(int panel);
    void refreshCompetitionRemainTime();
    void refreshCompetitionProgress();
    void stopCompetitionAction();
    void resetCurrentCompetition();
    void registRequestCompRefreshAction();
    void stopRequestComPrefreshAction();

    // --- Building popup ---
    void showBuildingPopup(Point at, bool show);
    void showAllianceOfficeBuildingPopup();
    void requestCountryInfoGuild(MsgFlags flags);
    void refreshBuildingPopupHeroSlot(int slot);
    void refreshCastleBuildingPopup_HeroSlot();
    void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building);

    // --- Construct and move menus ---
    void showBuildingConstructMenu(bool show);
    void setPosition_BuildingConstructMenu(Point at);
    void showBuildingMoveMenu(bool show);
    void setPosition_BuildingMoveMenu(Point at);

    // --- City list ---
    void makeCityListView();
    void makeCityListView(OM_City* city, OM_Country* country);
    bool isCityListViewVisible() const;
    void showCityListView();
    void hideCityListView();
    void toggleCityListView();
    void selectorCityList(Node* item);
    void startRefreshTimeForRegen();
    void stopRefreshTimeForRegen();

    // --- Popup host ---
    UI_FullPopup* getUIFullPopup() const;
    // Applies the kind's rule to a popup that is held, then creates the new one and holds it. Null when it did not
    // open.
    UI_FullPopup* showFullPopup(FullPopupKind kind, const std::function<UI_FullPopup*()>& create);
    // These two are true when the popup asked for must not open: it is already there, or the one held stays.
    bool checkFullPopupManageHero(HeroPopupMode mode);
    bool isSameFullPopupConstruction(int page);

    // The kind's entry in the rule table settles what becomes of a held popup. Construction and
    // ManageHero have GoHomeOrBack, Battle has plain GoHome. The two differ when the held popup is
    // a dungeon report that has to be left first: under GoHomeOrBack it returns to where it came
    // from.
    void showFullPopupConstruction(int page);
    // The rule table has no entry of this name, and rulesOf gives an unlisted kind Refuse: a popup
    // that is already open stays, and the new one does not appear. The blacksmith, the alliance
    // forum and the research center have no entry either. To let such a kind replace another
    // popup, give it an entry.
    void showFullPopupRecruitHero(int mode);
    void showFullPopupManageHero(HeroPopupMode mode, int slot, OM_BuildingOfCity* building, int page,
                                 OM_HeroOfCity* hero);
    // The second argument is the page here but the slot in the five-argument form above, where the
    // page comes fourth. Both are int, so the compiler does not notice when they are exchanged.
    void showFullPopupManageHero(HeroPopupMode mode, int page, OM_HeroOfCity* hero);
    void showFullPopupManageHeroFromBattle(HeroPopupMode mode, BattlePage page, OM_HeroOfCity* hero);
    void showFullPopupManageHeroFromReport(HeroPopupMode mode, OM_HeroOfCity* hero);
    void showFullPopupManageHeroFromTimeDungeon(HeroPopupMode mode, OM_BuildingOfCity* building, OM_HeroOfCity* hero);
    // TrainingSoldier is listed with Refuse, the same rule that an unlisted kind gets. What its
    // entry adds is the sheet, fullBarrackUI-new.json, which is loaded while the popup is open.
    // InstallTrap is listed in the same way with a sheet of its own.
    void showFullPopupTrainingSoldier(OM_BuildingOfCity* building);
    void showFullPopupBlacksmith(BlacksmithPage page, OM_Equipment* equipment = nullptr);
    void showFullPopupBattle(BattlePage page, bool restoreScroll);
    void showFullPopupReport(int mode, OM_Report* report);
    void showFullPopupKingdomInformation();
    void showFullPopupScrollsNItems(int category);
    // The five transfer openings have the same parameters, and their kinds share the rule GoHome.
    // Both cities are int64_t, so exchanged ids still compile: the order is from, then to.
    void showFullPopupTransferHeroes(TransferOrigin origin, int64_t fromCityId, int64_t toCityId);
    void showFullPopupTransferEquipment(TransferOrigin origin, int64_t fromCityId, int64_t toCityId);
    void showFullPopupTransferHumanSoldiers(TransferOrigin origin, int64_t fromCityId, int64_t toCityId);
    void showFullPopupTransferMonsterSoldiers(TransferOrigin origin, int64_t fromCityId, int64_t toCityId);
    void showFullPopupTransferGoldNResources(TransferOrigin origin, int64_t fromCityId, int64_t toCityId);
    void showFullPopupMarketTrade(MarketPage page);
    // Both lists change owner at the call: the caller moves them in and is left with null
    // pointers. Whatever the body does not move on is destroyed with the parameters, so when the
    // popup does not open the caller has nothing left to try again with and must fetch the lists
    // anew.
    void showFullPopupMarketMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                                       std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales);
    void showFullPopupCreateAlliance();
    void showFullPopupJoinAlliance();
    void showFullPopupAllianceInformation(int mode);
    void showFullPopupAllianceForum();
    void showFullPopupInviteMembers();
    void showFullPopupQuest();
    void showFullPopupAllianceMembers(int mode);
    void showFullPopupEditAllianceInformation(int mode, const std::string& text);
    void showFullPopupMail();
    void showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId);
    void showFullPopupMailDetail(OM_Mail* mail);
    // The MailDetail entry in the rule table, GoHome, is meant for this opening. A mail of the box
    // stops by itself when another popup is held, so it does not get as far as sending that popup
    // home.
    void showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode);
    void showFullPopupNoticeDetail(OM_Notice* notice);
    void showFullPopupManageTroops();
    void showFullPopupManageEquipment();
    void showFullPopupAllianceWaitingList();
    // BuffList is the one kind listed with refreshBuffIcons: when it is hidden while a popup is
    // held, the HUD's buff icons are drawn again before that popup goes. Its sheet,
    // new_AllianceBuffIcon.json, is loaded while it is open.
    void showFullPopupBuffList(int tab);
    void showFullPopupBuffListWithBuffType(int buffType);
    void showFullPopupAllianceBuffList();
    void showFullPopupRank(int tab);
    void showFullPopupGiftList();
    void showFullPopupKingdomInformationGeneral(int mode);
    void showFullPopupOption(int mode);
    void showFullPopupBattle_ForRevenge();
    void showFullPopupManageScouter(int level, int buildingId, int buildingType);
    void showFullPopupTrapList(int mode);
    void showFullPopupInstallTrap();
    void showFullPopupResearchCenter(OM_BuildingOfCity* building);
    void showFullPopupSellPremiumHero(int mode);
    void showFullPopupSynthesisEquip(OM_Equipment* equipment);
    void showFullPopupSelectFlag(int mode);
    void showNewGiftBoxList();
    void showFullPopupManageMagicFly(int level, int buildingId, int buildingType);
    void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId);
    void showFullPopupHeroSynthesisSelectHero();
    void gotoHeroSynthesis();

    // A hide removes whatever popup is held, with the closing steps of the kind that it names.
    void hideFullPopup(FullPopupKind kind);
    // The name picks the closing steps, not the popup. If a report is held and this is called, the
    // report goes, but Construction has no steps, so the client battle is not cleaned as
    // hideFullPopupReport would have done. Call the hide that matches the popup that is open.
    void hideFullPopupConstruction();
    void hideFullPopupRecruitHero();
    void hideFullPopupManageHero();
    void hideFullPopupTrainingSoldier();
    void hideFullPopupBlacksmith();
    // After the removal the new lands' widgets are freed, then their mode is switched off. Neither
    // step looks at the popup, so both run even when none was held.
    void hideFullPopupBattle();
    // Two steps frame the removal. Before it, new-land mode is switched off if the held popup
    // shows the new lands' page, which can be asked only while that popup is there. After it, the
    // client battle is cleaned and, unless the game status is SixthLand, the defense towers'
    // balloon is refreshed. The second step also runs when no popup was held.
    void hideFullPopupReport();
    void hideFullPopupKingdomInformation();
    void hideFullPopupScrollsNItems();
    void hideFullPopupTransferHeroes();
    void hideFullPopupTransferEquipment();
    void hideFullPopupTransferHumanSoldiers();
    void hideFullPopupTransferMonsterSoldiers();
    void hideFullPopupTransferGoldNResources();
    void hideFullPopupMarketTrade();
    void hideFullPopupMarketMySaleList();
    void hideFullPopupCreateAlliance();
    void hideFullPopupJoinAlliance();
    void hideFullPopupAllianceInformation();
    void hideFullPopupAllianceForum();
    void hideFullPopupInviteMembers();
    void hideFullPopupQuest();
    void hideFullPopupAllianceMembers();
    void hideFullPopupEditAllianceInformation();
    void hideFullPopupMail();
    void hideFullPopupComposeMail();
    void hideFullPopupMailDetail();
    void hideFullPopupNoticeDetail();
    void hideFullPopupManageTroops();
    void hideFullPopupManageEquipment();
    void hideFullPopupAllianceWaitingList();
    void hideFullPopupBuffList();
    void hideFullPopupRank();
    void hideFullPopupGiftList();
    void hideFullPopupKingdomInformationGeneral();
    // Once the popup is off the HUD, optionsChanged is asked about it and the user's options are
    // sent only if it says yes. The removed popup therefore has to stay alive until that step has
    // run.
    void hideFullPopupOption();
    void hideFullPopupBattle_ForRevenge();
    void hideFullPopupManageScouter();
    void hideFullPopupTrapList();
    void hideFullPopupInstallTrap();
    void hideFullPopupResearchCenter();
    void hideFullPopupSellPremiumHero();
    void hideFullPopupSynthesisEquip();
    void hideFullPopupSelectFlag();
    void hideFullPopupManageMagicFly();
    void hideFullPopupHeroSynthesis();
    void hideFullPopupHeroSynthesisSelectHero();
    void hideNewGiftBoxList();

    // --- Social popup ---
    // Whether the social popup is open; the full popup does not count.
    bool isPopupOpened() const;
    // This popup sits in facebookPopup_, apart from the full popup, so the rules of
    // FullPopupRules.cpp do not govern it. Its depth, kSocialPopup, is 12, which puts it in front
    // of the main menu and the city list.
    void showNewFacebookPopup();
    void hideNewFacebookPopup();
    void refreshThumbnailImageForNewFacebookPopup(const std::string& friendId);
    void refreshFBGiftInfoForNewFacebookPopup();

    // --- System menu: the kingdom's road, in screens/kingdom/; its work is done behind KingdomDoor.h ---
    struct TransferEndpoints {
        // An id that has not been filled in is -1, not 0, so a test for a missing end has to
        // compare with -1.
        int64_t fromCountryId = -1;
        int64_t fromCityId = -1;
        int64_t toCountryId = -1;
        int64_t toCityId = -1;
    };

    // The numbers of a screen and an action, and the rows of a transfer or a rename as they go on the wire: read
    // into the typed forms below. A kind that names no screen does nothing, but for a rename.
    void doActionSystemMenu(int kind, int action, int64_t fromCityId, int64_t toCityId, const SFSArray* list);
    void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId);
    // A transfer of the screen's kind, or a rename of the action's kind.
    void doActionSystemMenu(SystemScreen screen, SystemAction action, const TransferRows& rows);
    void doActionSystemMenu(SystemScreen screen, SystemAction action, const Rename& rename);
    // Gives all four ids back as one value. The pointer form below works in place instead: it
    // reads both cities before it writes, so its caller has to set *fromCity and *toCity
    // beforehand, while the two countries are results.
    static TransferEndpoints setFromToCityInfo(SystemAction action, int64_t fromCityId, int64_t toCityId);
    // The same over the action's number, completing the four ids in place; both cities are read first.
    static void setFromToCityInfo(int action, int64_t* fromCountry, int64_t* fromCity, int64_t* toCountry,
                                  int64_t* toCity);
    // The request methods are static: they work from their arguments and have no HUD object or
    // open popup at hand. The command is a string_view that owns nothing, so its text has to last
    // for the whole call, as a literal does.
    static void requestTransferInfo(std::string_view command, SystemAction action, int64_t fromCityId,
                                    int64_t toCityId);
    // One method serves human and monster soldiers. The command and the flag come separately, so
    // the caller has to keep the two in agreement.
    static void requestTransferSoldierInfo(std::string_view command, SystemAction action, int64_t fromCityId,
                                           int64_t toCityId, bool monsters);
    static void requestTransferExec(std::string_view command, const TransferRows& rows);
    static void requestTransferSoldierExec(std::string_view command, const TransferRows& rows, bool monsters);
    static void requestChangeCountryName(std::string_view command, const Rename& rename);
    static void requestChangeCityName(std::string_view command, const Rename& rename);

    // --- Popup refreshes ---
    void refreshCostJewelColor();
    void refreshFullPopupNewQuestBadge(int category, int questId);
    void refreshQuestInfo(int category);
    void refreshRanking(int tab, int page);
    void refreshFullPopupSelectFlag(int mode);
    void refreshFullPopupOption();
    void refreshFullPopupKingdomInformation();
    void refreshFullPopupKingdomInformationGeneral(OM_Country* kingdom);
    // Whichever transfer screen is open takes the two cities; the five names below are the same.
    void refreshFullPopupTransfer(int64_t fromCityId, int64_t toCityId);
    // The open popup decides which screen is refreshed, not the name that is called. With the
    // equipment transfer open, this method gives the two cities to the equipment screen, just as
    // refreshFullPopupTransferEquipment would.
    void refreshFullPopupTransferHeroes(int64_t fromCityId, int64_t toCityId);
    void refreshFullPopupTransferEquipment(int64_t fromCityId, int64_t toCityId);
    void refreshFullPopupTransferHumanSoldiers(int64_t fromCityId, int64_t toCityId);
    void refreshFullPopupTransferMonsterSoldiers(int64_t fromCityId, int64_t toCityId);
    void refreshFullPopupTransferGoldNResources(int64_t fromCityId, int64_t toCityId);

    void refreshFullPopupMail(int folder);
    void refreshFullPopupMailDetailReport(int tab);
    void refreshMailTabCount();
    void refreshAllianceWaitingList(int64_t countryId);
    void refreshAllianceMembers(int64_t memberId);
    void refreshInviteMembers();
    void refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards);
    void refreshNewGiftBoxList();
    void refreshFullPopupBuffList();
    void refreshFullPopupBuffListWithBuffType(int buffType);
    void refreshFullPopupScrollsNItems(int category);

    // Takes both halves of the sale list, while the next two methods take one each. Ownership
    // comes in with the call, so a list that the body does not move on is destroyed when the call
    // ends, and the caller cannot use it again.
    void refreshMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipmentSales,
                           std::unique_ptr<OM_ResourceMarketForSellerHeader> resourceSales);
    void refreshMySaleListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> sales);
    void refreshMySaleListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> sales, int64_t equipmentId);
    void refreshMySaleListInventory();
    void refreshFullpopupMarketTradeResource(std::unique_ptr<OM_ResourceMarketHeader> offers);
    void refreshFullpopupMarketTradeEquipment(std::unique_ptr<OM_EquipmentMarketHeader> offers);
    void resetRemainTradeCount();
    void requestMarketTrade();
    void refreshFullpopupBlaksmith(BlacksmithPage page, OM_Equipment* equipment = nullptr);
    void refreshFullPopupManageEquipment();
    void refreshSynthesisEquip();

    void refreshRecruitHero(int recruitIndex);
    void refreshAllRecruitHero();
    void refreshRecruitHeroForNormalMode();
    void refreshRecruitHeroForBuyHero();
    void refreshHeroLimitOfRecruitHeroPopup();
    void refreshPremiumHeroCostJewelColor();
    void refreshPemiumPointInfo();
    void refreshFullPopupSellPremiumHero();
    void refreshFullPopupManageHero(int page);
    // Opens the hero popup again as it was opened, for the held mode and battle page.
    void goBackManageHero(HeroPopupMode mode, int page, int slot, OM_BuildingOfCity* building, OM_HeroOfCity* hero,
                          BattlePage battleTab);
    void refreshHeroListOfManageHeroPopup(int64_t heroId);
    void refreshFullPopupManageHeroForTimeDungeon();
    void refreshHeroBattleType();
    void refreshSetTroops();
    void refreshSetEquip();
    void showFullPopupSetTroops(OM_HeroOfCity* hero, int slot);
    void showFullPopupSetEquip(OM_HeroOfCity* hero);
    void showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon);
    void refreshRemainTimeForEquipExperience();
    bool isTroopMode();
    bool isEquipMode();
    void refreshFullPopupHeroSynthesisSelectHero();

    void refreshFullPopupManageTroops();
    void refreshOwnedMagicStone();
    void refreshSoldierList();
    void refreshSoldierFactory();
    void refreshResearchList();
    void refreshFullPopupManageMagicFly();
    void refreshFullPopupManageScouter();
    void refreshFullPopupInstallTrap();
    void refreshFullPopupTrapList();

    void selectorAttackDungeon();
    void refreshDungeonSpeedupStatus();
    void refreshFullPopupPvpListFromSortByMenu();
    void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType);
    void refreshNewLandMenuFullPopupBattle();
    void refreshMonsterInfoFullPopupBattle();
    void refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold);
    void refreshFullPopupReport(int tab);

    // --- Announcements ---
    void showAnimationMessage(const std::string& text, int switchId);
    void showAnimationMessage(const std::string& text, int switchId, MenuHandler closed);
    void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId);
    void showAnimationMessageWithContentNode(Node* content, MenuHandler closed);
    void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                            int commandGain);
    // The defaults belong to this form only. The style comes second here and the colour comes
    // second in the forms below, so a call that names a colour has to give the style and the
    // seconds too: text and colour alone match no form.
    void showSimpleAnimationMessage(const std::string& text, ToastStyle style = ToastStyle::FromTop,
                                    double holdSeconds = kDefaultToastSeconds);
    void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds);
    void showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                    MenuHandler closed);
    void showAnimationReward(Rows rewards, int kind);
    void showAnimationIntensify(int switchId);
    void showAnimationSynthesisEquip(int switchId);
    void showAnimationHeroSynthesis(int switchId);
    void showAnimationHeroCardFor8100(int step);
    void showAnimationPVPIntro(int switchId);
    void showAnimationDungeonIntro();
    void showAnimationNewLandIntro(int switchId);
    void showAnimationNewLandUnlock();
    void showAnimationTelescope();
    void showAnimationOpenGiftBox(MenuHandler closed);
    void checkChangeWarMedalClass();
    void startChangeWarMedalClass(Row newClass, Row previousClass);
    void resetAnimationMsgSwitch(int switchId);
    void hideAnimation();

    // The title may be absent: std::nullopt means that there is none, which is not the same as an
    // empty string, so it has to be tested before it is read. Both ids are int64_t, with the
    // hero's first and the equipment's last.
    void showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId);
    void startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title);
    void hideAnimationForEquip();
    void showAnimationForHeroHire(int64_t heroId);
    void hideAnimationForHeroHire();
    // Closes the card of a piece's result or of a hired hero, whichever shows; false when neither does.
    bool hideCardAnnouncement();
    // Shows a notice that the caller already has. The free showSystemNotice() of HudDoor.h takes
    // no argument and asks the scene instead. Inside this class the member hides it, so a call to
    // the free one has to be written ::showSystemNotice().
    void showSystemNotice(OM_SystemNotice* notice);
    void hideSystemAnimation();
    void showWaitMessageForNewTutorial(int kind);
    void hideWaitMessageForNewTutorial();

    // --- What follows an announcement ---
    void hideSystemNotice();
    void doNextScriptNHideAnimation();
    void showPVPBattle();
    void showDungeonBattle();
    void showNewLand();
    void refreshNewLand();
    void hideAnimationIntensify();
    void hideAnimationSynthesisEquip();
    void hideAnimationHeroSynthesis();
    void goAheadAttackNewLand(int cityType);
    void startBattleIntro(BattlePage page);
    void setDataForNewTutorial(int step);

    // --- Battle replay ---
    void showAnimationAttack(OM_BattleInfo* battle, int switchId);
    void showAnimationAttackWithMail(OM_Mail* mail);
    void showAnimationScout(OM_BattleInfo* battle, int switchId);
    void setUIAnimationAttack(UI_AnimationAttack* replay);
    UI_AnimationAttack* getAnimationAttack() const;
    bool isAnimationAttack() const;
    bool isOnAnimationAttack() const;
    void endAnimationAttack(int mode);
    void hideAnimationAttack();

    // --- Tutorial focus points ---
    Point getFocusMenuUIPosition(int target, int angle);
    Size getFocusMenuUISize(int target);
    int getFocusMenuUIRotation(int code);
    int getFocusMenuUIAnchorType(int rotation);
    // HudDoor.cpp passes this method's address on for its free function of the same name, so a
    // change of signature or a second overload has to be carried over there.
    Point getFocusMainMenuPosition(int menu);
    Size getFocusMainMenuSize(int menu);
    Point getFocusSubMenuPosition(int sub);
    Size getFocusSubMenuSize(int sub);
    Point getFocusHeroTabButtonPosition(int tab);
    Size getFocusHeroTabButtonSize(int tab);
    Point getFocusAssignTroopSlot_ButtonPosition(int slot);
    Size getFocusAssignTroopSlot_ButtonSize(int slot);
    Point getFocusKingdomInformationButtonPosition();
    Size getFocusKingdomInformationButtonSize();
    Point getFocusTransferBtnMainMenuPosition();
    Size getFocusTransferBtnMainMenuSize();
    Point getFocusConstructOKButtonPosition();
    Size getFocusConstructOKButtonSize();
    Point getFocusHomeButtonPosition();
    Size getFocusHomeButtonSize();
    Point getFocusBattleNewLandAttackButtonPosition();
    Size getFocusBattleNewLandAttackButtonSize();
    Point getFocusEnterDungeonButtonPosition();
    Size getFocusEnterDungeonButtonSize();
    Point getFocusScoutCityButtonPosition();
    Size getFocusScoutCityButtonSize();
    Point getFocusAttackCityButtonPosition();
    Size getFocusAttackCityButtonSize();
    Point getFocusBattlePvpRefreshButtonPosition();
    Size getFocusBattlePvpRefreshButtonSize();
    Point getFocusEquipButtonOfEquipDetailPosition();
    Size getFocusEquipButtonOfEquipDetailSize();
    Point getFocusEquipSlotPosition();
    Size getFocusEquipSlotSize();
    Point getFocusEquipManageHeroButtonPosition();
    Size getFocusEquipManageHeroButtonSize();
    Point getFocusSetTroopManageHeroButtonPosition();
    Size getFocusSetTroopManageHeroButtonSize();
    Point getFocusCountControl_SetTroopButtonPosition();
    Size getFocusCountControl_SetTroopButtonSize();
    Point getFocusSetTroopOKButtonPosition();
    Size getFocusSetTroopOKButtonSize();
    Point getFocusCountControlMax_SetTroopButtonPosition();
    Size getFocusCountControlMax_SetTroopButtonSize();
    Point getFocusAssignTroopLDS_ButtonPosition();
    Size getFocusAssignTroopLDS_ButtonSize();
    Point getFocusTroopSlotButtonPosition();
    Size getFocusTroopSlotButtonSize();
    Point getFocusManageHeroButtonPosition();
    Size getFocusManageHeroButtonSize();
    Point getFocusNextDungeonButtonPosition();
    Size getFocusNextDungeonButtonSize();
    Point getFocusExitDungeonButtonPosition();
    Size getFocusExitDungeonButtonSize();
    Point getFocusConsturctDefenseTowerLightPosition();
    Size getFocusConsturctDefenseTowerLightSize();
    Point getFocusConsturctDefenseTowerDoomPosition();
    Size getFocusConsturctDefenseTowerDoomSize();
    Point getFocusConstructButtonPosition();
    Size getFocusConstructButtonSize();
    Point getFocusTrainingSpeedupButtonPosition();
    Size getFocusTrainingSpeedupButtonSize();
    Point getFocusTrainingButtonPosition();
    Size getFocusTrainingButtonSize();
    Point getFocusTransferBtnPopupPosition();
    Size getFocusTransferBtnPopupSize();
    // From here on a target has a point but no size, so it cannot be framed by its extent. The
    // recruit buttons are the exception: their three points share the single size at the end of
    // the list.
    Point getFocusResourceUIPosition();
    Point getFocusBattleNewLandEntranceFeePosition();
    Point getFocusBattleNewLandLevelTroopScorePosition();
    Point getFocusBattleNewLandTroopScorePosition();
    Point getFocusBattleNewLandMyScorePosition();
    Point getFocusBattleNewLandThreatOfMonsterPosition();
    Point getFocusBattleNewLandRedRegionPosition();
    Point getFocusBattlePvpFilter2Position();
    Point getFocusRecruitRefreshButtonPosition();
    Point getFocusRecruitButton1Position();
    Point getFocusRecruitButton2Position();
    Point getFocusRecruitButton3Position();
    Size getFocusRecruitButtonSize();

private:
    // The HUD's widgets are made by the sections of their features: the city's menus, the buildings' bars, the
    // city's panels and side windows (the chat's panel among them), then stacked.
    void addMenus();
    void addBuildingMenus();
    void addPanels();
    void addSideWindows();
    void addChat(float sideTabsY);
    // Runs last in init, because only widgets that exist can be put in order. A new section that
    // makes widgets has to be called before it.
    void stackPanels();
    void raiseBuildingMenus();
    // A widget whose creator failed is passed over, so a mode can still be switched when part of
    // the HUD is missing.
    void setWidgetsVisible(HudWidgets widgets, bool visible);
    void switchMode(const HudMode& mode, bool on);
    bool staysInTutorialForm();

    // What the buildings' and the city's sections ask of each other's widgets and of the chat's panel.
    void refreshMainMenuWaitingListBadge();
    void showBuildingDescOnRedesignBar(OM_Building* building);
    bool isChatAnimationProgress() const;
    Node* getChatTab() const;
    void refreshChatLanguage();

    void presentBuildingPopup(UI_BuildingPopup* popup, float buildingX);
    bool openInsteadOfPopup(const OM_BuildingOfCity& building);
    // The country is a reference, so the caller must have one by now, whereas makeCityListView
    // takes both as pointers: a null country has to be dealt with before this call. The score in
    // cityListStamp_ belongs to the list last built, so the list and the stamp have to be renewed
    // together.
    void buildCityList(OM_City* city, OM_Country& country);
    bool makeWayFor(FullPopupKind kind);
    // Popup is deduced from the creator's return type, so one body serves the transfer screens and
    // each caller gets its own popup class back. The creator is a plain function pointer: a lambda
    // passed as it stands does not match, because deduction does not convert it. The body has to
    // be visible wherever the template is instantiated.
    template <class Popup>
    Popup* showTransferPopup(FullPopupKind kind, TransferOrigin origin, int64_t fromCityId, int64_t toCityId,
                             Popup* (*create)(int backMode, MenuHandler back));

    // Takes the base type, as currentAnimation_ does, so announcements of different classes can
    // share that one slot.
    void presentAnimation(UI_AnimationControlBase* announcement);
    void showIntensifyResult();
    UI_FullPopupBattle* battlePopup() const; // null when the open full popup is another

    // A widget whose creator failed is null, and is left out wherever it is used.
    Weak<UI_Menu_MyCity> mainMenu_;
    Weak<UI_Menu_VisitGuild> visitAllianceMenu_;
    Weak<UI_Redesign> redesignBar_;
    Weak<UI_CityResourceInfo> resourceBar_;
    Weak<UI_CountryPannel> countryPanel_;
    Weak<UI_BuffIconPannel> buffIconPanel_;
    Weak<UI_RankPannel> rankPanel_;
    Weak<UI_GameCenterBtnPannel> gameCenterButtonPanel_;
    Weak<UI_Help_N_Gift_Count> helpAndGiftCount_;
    Weak<UI_CityQueueInfo> cityQueueInfo_;
    Weak<UI_CityQueueTabVertical> cityQueueTab_;
    // The chat sits in a PopupSlot, unlike the Weak widgets around it. removeChat can take it off
    // while the HUD lives on, so code that uses it has to expect an empty slot.
    PopupSlot<UI_Chat> chat_;
    Weak<UI_ChatTabVertical> chatTab_;
    Weak<UI_BuildingConstructMenu> constructMenu_;
    Weak<UI_BuildingMoveMenu> moveMenu_;
    // The running personal and alliance competitions, then the same two in their information form.
    std::array<Weak<UI_CompetitionPannel>, 4> competitionPanels_;
    bool competitionFlipPending_ = false;

    PopupSlot<UI_CustomDropDownView> cityListView_;
    int currentCityType_ = 0;
    int cityListStamp_ = 0; // the city's score when the list was built

    PopupSlot<UI_BuildingPopup> buildingPopup_;
    // A single slot for every kind of full popup, typed by the base class. Code that needs a
    // certain screen has to find out which one is held, as battlePopup() does by giving null for
    // any other.
    PopupSlot<UI_FullPopup> fullPopup_;
    PopupSlot<UI_NewFacebookPopup> facebookPopup_;

    // The announcements are spread over separate slots, so a card, a waiting message and a system
    // notice can be held beside the current announcement, and emptying one slot leaves the others
    // alone. This is why hideCardAnnouncement has two places to look: equipAnimation_ and
    // heroHireAnimation_.
    PopupSlot<UI_AnimationControlBase> currentAnimation_;
    PopupSlot<UI_AnimationMessage> equipAnimation_;
    PopupSlot<UI_AnimationMessage> heroHireAnimation_;
    PopupSlot<UI_SimpleAnimationMessage> newTutorialWaitMessage_;
    PopupSlot<UI_SimpleAnimationMessage> systemNoticeAnimation_;
    PopupSlot<UI_AnimationAttack> attackAnimation_;
};
