// The help pages and event notices in the view slot, and which page of the web help explains the screen on view.
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/local/GameServices.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/help/UI_CSForWebView.h"
#include "screens/help/UI_EventView.h"
#include "screens/help/UI_ForumForWebView.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/help/UI_HelpForSoldier.h"
#include "screens/help/UI_HelpForWebView.h"
#include "screens/market/MarketDoor.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/troops/TroopDoor.h"
#include "widgets/icons/UI_SoldierIcon.h"

#include <algorithm>

namespace {

using Kind = FullPopupKind;

// Means that no page fits. Pages are therefore numbered from 1, and a table entry of 0 would count
// as missing.
constexpr int kNoPage = 0;
constexpr int kUpgradePage = 34;
constexpr int kSixthLandTypePage = 57;
constexpr int kSixthLandPage = 59;

// Looks a key up in a short table and takes the first match, so a duplicate key further on has no
// effect. A key that is not listed gives kNoPage.
template <class Key>
int pageOf(Key key, std::initializer_list<std::pair<Key, int>> pages) {
    const auto found = std::ranges::find(pages, key, &std::pair<Key, int>::first);
    return found == pages.end() ? kNoPage : found->second;
}

// The modes are tested before the plain hero list, troop mode first. Only the plain list also
// closes the simple help description, so asking for this page has a side effect.
int heroPage(GameScene& scene) {
    if (scene.isTroopMode())
        return 10;
    if (scene.isEquipMode())
        return 9;
    scene.hideHelpSimpleDesc();
    return g_nTimeDungeonMode == TimeDungeonMode::Closed ? 8 : 48;
}

// The popups that lie over the city whatever is being done to it.
int mainPopupPage(GameScene& scene, Kind kind) {
    UI_FullPopup* popup = scene.getUIFullPopup();
    switch (kind) {
    // The three construction pages 0, 1 and 2 lead to help pages 2, 3 and 4; any other value gives
    // no page.
    case Kind::Construction: return pageOf(constructionPageOf(popup), {{0, 2}, {1, 3}, {2, 4}});
    case Kind::ManageHero: return heroPage(scene);
    case Kind::TrainingSoldier: {
        const OM_BuildingOfCity* building = getTrainingBuildingOf(popup);
        // A missing building counts as None, which the table does not list, so it gives no page
        // just like a building of another type.
        return pageOf(building ? building->type : BuildingType::None,
                      {{BuildingType::Barrack, 11}, {BuildingType::MonsterTower, 12}, {BuildingType::Hospital, 13}});
    }
    case Kind::Blacksmith: return isBlacksmithIntensify(popup) ? 18 : 17;
    case Kind::Battle:
        return pageOf(callIf(popup, &UI_FullPopupBattle::getCurrentPage),
                      {{BattlePage::Kingdoms, 6}, {BattlePage::Dungeons, 5}, {BattlePage::NewLands, 7}});
    case Kind::Report:
        // Without a country or an opened report the kind is None, which has no page. Scout and
        // city reports share page 36.
        return pageOf(
            g_Country && g_Country->report ? g_Country->report->kind : BattleKind::None,
            {{BattleKind::Dungeon, 35}, {BattleKind::Scout, 36}, {BattleKind::City, 36}, {BattleKind::NewLand, 37}});
    default:
        return pageOf(kind, {{Kind::RecruitHero, 16},
                             {Kind::Quest, 23},
                             {Kind::ManageTroops, 15},
                             {Kind::ManageEquipment, 14},
                             {Kind::BattleForRevenge, 6},
                             {Kind::SellPremiumHero, 52},
                             {Kind::SynthesisEquip, 53},
                             {Kind::HeroSynthesis, 58},
                             {Kind::HeroSynthesisSelectHero, 58}});
    }
}

// Covers the popups that mainPopupPage has no page for. selectorHelp does not ask it while the
// city is being rearranged.
int otherPopupPage(Kind kind, UI_FullPopup* popup) {
    if (kind == Kind::MarketTrade)
        return isMarketTradeEquipment(popup) ? 19 : 20;
    // The two range tests rely on the order in which FullPopupKind declares its values: a kind
    // inserted between the two ends of a range gets that range's page, and one moved out of it
    // loses the page.
    if (kind >= Kind::TransferHeroes && kind <= Kind::TransferGoldNResources)
        return 29;
    if (kind >= Kind::Mail && kind <= Kind::NoticeDetail)
        return 22;
    return pageOf(kind, {{Kind::KingdomInformation, 1},
                         {Kind::ScrollsNItems, 31},
                         {Kind::MarketMySaleList, 21},
                         {Kind::CreateAlliance, 24},
                         {Kind::JoinAlliance, 24},
                         {Kind::AllianceInformation, 24},
                         {Kind::EditAllianceInformation, 24},
                         {Kind::InviteMembers, 26},
                         {Kind::AllianceMembers, 25},
                         {Kind::AllianceWaitingList, 27},
                         {Kind::BuffList, 39},
                         {Kind::Rank, 28},
                         {Kind::GiftList, 30},
                         {Kind::KingdomInformationGeneral, 38},
                         {Kind::Option, 40},
                         {Kind::ManageScouter, 49},
                         {Kind::TrapList, 50},
                         {Kind::InstallTrap, 50},
                         {Kind::ResearchCenter, 51},
                         {Kind::SelectFlag, 54},
                         {Kind::NewGiftBoxList, 55},
                         {Kind::ManageMagicFly, 56}});
}

// The event types whose last showing is remembered.
constexpr int kRememberedEventTypes = 10;

// Tells whether enough time has passed since an event of this type was last shown. It reads g_User
// without a test, so the caller must have one; showEventWithIndex gets here only with a type of 0
// or more, which it has only with a user.
bool isEventDue(int type, int index) {
    if (type >= kRememberedEventTypes)
        return true;
    // Each remembered type has its own preference, counted on from EventShowTime: type 3 uses the
    // third after it. The test above keeps types of 10 and more from reaching into the preferences
    // beyond.
    const Preference64 lastShown = Preference64::EventShowTime + type;
    // A new event forgets the last showing of its type. The elapsed time is then the whole server
    // time, which exceeds any ordinary interval.
    if (UI_EventView::isNewEvent(type, index))
        setPreference64Config(lastShown, 0);
    // If the stored time lies ahead of the server's clock, the elapsed time counts as 0 and the
    // event waits, unless its interval is 0.
    const int64_t elapsed = std::max<int64_t>(serverNow() - getPreference64Config(lastShown), 0);
    return elapsed >= g_User->getShowInterval(index);
}

} // namespace

// --- Web and help views. Each first closes the one on show, through hideUIViewForTextField. ---

void OrrimundLayer::showForumForWebView() {
    hideUIViewForTextField();
    presentView(UI_ForumForWebView::allocUI_ForumForWebView(), SceneZ::kView);
}

void OrrimundLayer::showCSForWebView() {
    hideUIViewForTextField();
    presentView(UI_CSForWebView::allocUI_CSForWebView(), SceneZ::kView);
}

void OrrimundLayer::showHelpForWebView(int page) {
    hideUIViewForTextField();
    presentView(UI_HelpForWebView::allocUI_HelpForWebView(page), SceneZ::kView);
}

// The view on show is closed even if the sender turns out to have no soldier type, in which case
// nothing takes its place. Unlike the web views, this one is presented at the popup depth.
void OrrimundLayer::showHelpForSoldier(Node* sender) {
    hideHelpSimpleDesc();
    hideUIViewForTextField();
    const auto* icon = buttonInfoOf<UI_SoldierIcon>(sender);
    if (icon && icon->getSoldierType() != SoldierType::None)
        presentView(UI_HelpForSoldier::allocUI_HelpForSoldier(icon->getSoldierType()), SceneZ::kPopup);
}

// Goes from the popup's title to the building drawn on the map and from there to the city's record
// of it. If either is missing, no help opens, though the previous view is already closed.
void OrrimundLayer::showHelpForBuilding(Node* sender) {
    hideUIViewForTextField();
    OM_Building* drawn = buildingOfPopupTitle(sender);
    if (OM_BuildingOfCity* building = callIf(drawn, &OM_Building::getBuildingOfCity))
        presentView(UI_HelpForBuilding::allocUI_HelpForBuilding(building), SceneZ::kPopup);
}

// --- Events ---

void OrrimundLayer::checkShowEvent() {
    if (g_User && g_User->getEventCount() > 0)
        showEventWithIndex(g_User->getCurrentEventIndex(), false);
    else
        checkCityStatusAndRating();
    checkAuthenticatePlayer();
}

// An index of -1 or an open alert stops the event and lets the quest guide go on. An event opened
// from a button skips the test of its interval, so it can be shown again at once.
void OrrimundLayer::showEventWithIndex(int index, bool fromButton) {
    hideUIViewForTextField();
    if (index == -1 || alert_) {
        restartQuestGuideMonitoring();
        return;
    }
    // Without a user the type is -1, which ends the method here. Unlike the other ways out, this
    // one does not restart the quest guide.
    const int type = g_User ? g_User->getEventType(index) : -1;
    if (isScreenTakenForViews() || type < 0)
        return;
    if (!fromButton && !isEventDue(type, index)) {
        restartQuestGuideMonitoring();
        return;
    }

    auto* view = UI_EventView::allocUI_EventView(type, fromButton);
    // The view is asked whether it can show its event only after it has been presented; if it says
    // no, it is taken down again.
    presentView(view, SceneZ::kView);
    if (!callIf(view, &UI_EventView::isShowEventOK))
        hideHelp();
}

void OrrimundLayer::hideEvent(bool next, bool fromButton) {
    // The login runs only when hide() reports true. The slot is emptied and the text fields' view
    // brought back before the user moves on to the next event.
    if (webView_.hide())
        gsLogin();
    showUIViewForTextField();
    if (next)
        callIf(g_User, &OM_User::goNextEvent, fromButton);
}

bool OrrimundLayer::isEventViewShown() const {
    // The slot can also hold help views, so the type of its node decides. An empty slot gives
    // false, since a dynamic_cast of null is null.
    return dynamic_cast<UI_EventView*>(webView_.node()) != nullptr;
}

// --- The page that explains the screen on view ---

void GameScene::selectorHelp() {
    const Kind kind = openFullPopupKind();
    int page = mainPopupPage(*this, kind);
    if (page == kNoPage && !hasGameStatus(GameStatus::Rearranging))
        page = otherPopupPage(kind, getUIFullPopup());
    if (page != kNoPage)
        showHelpForWebView(page);
}

void GameScene::selectorMoreUpgrade() {
    showHelpForWebView(kUpgradePage);
}

// The sixth land's two help buttons open fixed pages and do not go through selectorHelp's tables,
// so they work whatever popup is open.
void GameScene::showWebViewHelpFor6thLand() {
    showHelpForWebView(kSixthLandPage);
}

void GameScene::selectorHelpFor6thLandType() {
    showHelpForWebView(kSixthLandTypePage);
}
