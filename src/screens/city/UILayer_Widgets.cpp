/*
 * Hands calls made on the HUD to the city's widgets: the queue panel and its tab, the resource
 * bar, the country panel, the main menu and the small panels. UILayer holds the pointers, and a
 * call reaches its widget through callIf or after a test of the pointer. The queue methods also
 * write the slot QueuePanelShown, which switchMode reads when a mode ends. Two answers are pieced
 * together from several widgets: whether the quest guide may show, and whether another side window
 * is still sliding. The focus methods give the tutorial the places and sizes it points at.
 */
#include "core/Slots.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/city/CityWidgets.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"

namespace {

constexpr bool kAnimated = true;
// The index by which the main menu is asked for the place of the button that the recommended
// quest's guide points at. It has to follow the menu's order of buttons.
constexpr int kQuestButton = 3;

} // namespace

// --- Queue panel ---

void UILayer::refreshQueueInfo(QueueKind kind, bool) {
    // Both are refreshed whichever is on view, since the panel and its tab take turns on the
    // screen and the hidden one must be up to date when it comes back.
    callIf(cityQueueInfo_, &UI_CityQueueInfo::refresh, kind);
    callIf(cityQueueTab_, &UI_CityQueueTabVertical::refreshBadge, kind);
}

// Only the panel is told; the tab has just a badge, which refreshQueueInfo renews.
void UILayer::stopActionQueueInfo(QueueKind kind) {
    callIf(cityQueueInfo_, &UI_CityQueueInfo::stopActionQueueInfo, kind);
}

void UILayer::stopActionQueueInfoAll() {
    callIf(cityQueueInfo_, &UI_CityQueueInfo::stopActionQueueInfoAll);
}

void UILayer::showCityQueueTabVertical() {
    // Remembers that the tab is the one in use. If this is called while a mode such as a visit is
    // on, switchMode brings back the tab, not the panel, when the mode ends.
    setTSlotValue(TSlot::QueuePanelShown, false);
    callIf(cityQueueTab_, &UI_CityQueueTabVertical::show);
}

void UILayer::showCityQueueInfo(QueueKind kind) {
    // The counterpart of showCityQueueTabVertical: with the slot true, the end of a mode brings
    // back the panel.
    setTSlotValue(TSlot::QueuePanelShown, true);
    callIf(cityQueueInfo_, &UI_CityQueueInfo::showCityQueueInfo, kind);
}

// The count is the panel's own and is asked for whether or not the panel is on view.
int UILayer::getQueueCount(QueueKind kind) {
    return callIf(cityQueueInfo_, &UI_CityQueueInfo::getQueueCount, kind);
}

// switchMode stores this answer in QueuePanelShown as a mode begins, and must ask before it hides
// the panel; asked afterwards, it would be false each time and the tab would come back instead.
bool UILayer::isQueueInfoVisible() const {
    return cityQueueInfo_ && cityQueueInfo_->isVisible();
}

void UILayer::hideQueueInfo() {
    // This test covers a missing panel too, so hide can be called directly. The slot
    // QueuePanelShown is left as it was.
    if (isQueueInfoVisible())
        cityQueueInfo_->hide();
}

void UILayer::cleanAllQueueInfo() {
    callIf(cityQueueInfo_, &UI_CityQueueInfo::cleanAllQueueInfo);
}

// --- Resource bar ---

void UILayer::refreshCityInfoResource() {
    callIf(resourceBar_, &UI_CityResourceInfo::refresh, kAnimated);
}

void UILayer::refreshCityInfoResourceExceptSoldier() {
    callIf(resourceBar_, &UI_CityResourceInfo::refreshExceptSoldier, kAnimated);
}

void UILayer::refreshCityInfoResourceLimit() {
    callIf(resourceBar_, &UI_CityResourceInfo::refreshResourceLimit, kAnimated);
}

void UILayer::refreshCityInfoSoldier() {
    callIf(resourceBar_, &UI_CityResourceInfo::refreshSoldier, kAnimated);
}

void UILayer::refreshCountryInfoJewel() {
    callIf(resourceBar_, &UI_CityResourceInfo::refreshJewelGold, kAnimated);
}

void UILayer::refreshBuyJewelBtn() {
    callIf(resourceBar_, &UI_CityResourceInfo::refreshBuyJewelBtn);
}

void UILayer::showSoldierLimitBar() {
    callIf(resourceBar_, &UI_CityResourceInfo::showSoldierLimitBar);
}

Point UILayer::getSoldierLimitIconPosition(int limitKind) {
    return callIf(resourceBar_, &UI_CityResourceInfo::getSoldierLimitIconPosition, limitKind);
}

void UILayer::switchResourcePage() {
    callIf(resourceBar_, &UI_CityResourceInfo::switchResourcePage);
}

// --- Country panel ---

void UILayer::refreshCountryPannel() {
    // Called by name and not through callIf: refresh is used with two different argument lists,
    // and a bare member pointer carries neither the choice of an overload nor default arguments.
    if (countryPanel_)
        countryPanel_->refresh();
}

void UILayer::refreshCountryPannel(OM_City* city, OM_Country* country) {
    if (countryPanel_)
        countryPanel_->refresh(city, country);
}

Point UILayer::getStarPositionOfCountryPannel() {
    return callIf(countryPanel_, &UI_CountryPannel::getStarPositionOfCountryPannel);
}

void UILayer::refreshRemainTimeInfoUIOfCountryPannel() {
    callIf(countryPanel_, &UI_CountryPannel::refreshRemainTimeInfoUI);
}

void UILayer::refreshRemainTimeForRegenOfCountryPannel() {
    callIf(countryPanel_, &UI_CountryPannel::refreshRemainTimeForRegen);
}

void UILayer::showRedAlarmForRegenCity() {
    callIf(countryPanel_, &UI_CountryPannel::showRedAlarmForRegenCity);
}

void UILayer::hideRedAlarmForRegenCity() {
    callIf(countryPanel_, &UI_CountryPannel::hideRedAlarmForRegenCity);
}

// --- Main menu ---

void UILayer::refreshQuestButtonStatus(bool on) {
    callIf(mainMenu_, &UI_Menu_MyCity::refreshQuestButtonStatus, on);
}

void UILayer::rebuildBuildMenu() {
    callIf(mainMenu_, &UI_Menu_MyCity::rebuildBuildingMenu);
}

void UILayer::rebuildBattleMenu() {
    callIf(mainMenu_, &UI_Menu_MyCity::rebuildBattleMenu);
}

void UILayer::up2DepthMenu(int menu, int sub) {
    // The menu learns only whether sub is zero, not its value: 0 becomes false, while 1 and 2 both
    // become true.
    callIf(mainMenu_, &UI_Menu_MyCity::up2DepthMenu, menu, sub != 0);
}

Point UILayer::getMainMenuPosition(int menu) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getMainMenuPosition, menu);
}

Point UILayer::getSubMenuPosition(int menu, int sub) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getSubMenuPosition, menu, sub);
}

bool UILayer::is2DepthMenuVisible() const {
    return callIf(mainMenu_, &UI_Menu_MyCity::is2DepthMenuStatus);
}

// Closes the columns without a slide. showNewTutorialMode ends with this call when the tutorial
// mode is switched off.
void UILayer::downAll2DepthMainMenu() {
    downAll2Depth(false);
}

void UILayer::downAll2Depth(bool animated) {
    callIf(mainMenu_, &UI_Menu_MyCity::downAll2Depth, animated);
}

void UILayer::refreshNewMailBadge() {
    callIf(mainMenu_, &UI_Menu_MyCity::refreshNewMailBadge);
}

void UILayer::refreshQuestBadge() {
    callIf(mainMenu_, &UI_Menu_MyCity::refreshQuestBadge);
}

// Renews the badges of the three daily events together, so a change in one of them needs no call
// of its own.
void UILayer::refreshDailyEventBadge() {
    if (!mainMenu_)
        return;
    mainMenu_->refreshOnDiscountSaleBadge();
    mainMenu_->refreshOnDungeonEventBadge();
    mainMenu_->refreshOnPvpEventBadge();
}

// The number is ignored and the badges are renewed at once, as in refreshNewQuestBadge(double). In
// refreshNewHeroesBadge(double), by contrast, the delay is passed on to the menu.
void UILayer::refreshDailyEventBadge(double) {
    refreshDailyEventBadge();
}

void UILayer::refreshNewQuestBadge() {
    if (mainMenu_)
        mainMenu_->refreshNewQuestBadge();
}

void UILayer::refreshNewQuestBadge(double) {
    refreshNewQuestBadge();
}

void UILayer::refreshNewHeroesBadge() {
    if (mainMenu_)
        mainMenu_->refreshNewHeroesBadge();
}

void UILayer::refreshNewHeroesBadge(double delay) {
    if (mainMenu_)
        mainMenu_->refreshNewHeroesBadge(delay);
}

void UILayer::refreshMainMenuWaitingListBadge() {
    callIf(mainMenu_, &UI_Menu_MyCity::refreshWaitingListCountBadge);
}

bool UILayer::checkOn6thLand() {
    return callIf(mainMenu_, &UI_Menu_MyCity::checkOn6thLand);
}

bool UILayer::checkExistNewRecommendQuest() {
    return callIf(mainMenu_, &UI_Menu_MyCity::checkExistNewRecommendQuest);
}

bool UILayer::isActiveFor6thLand() {
    return callIf(mainMenu_, &UI_Menu_MyCity::isActiveFor6thLand);
}

bool UILayer::checkOnPvpEvent(bool announce) {
    return callIf(mainMenu_, &UI_Menu_MyCity::checkOnPvpEvent, announce);
}

bool UILayer::checkOnDungeonEvent(bool announce) {
    return callIf(mainMenu_, &UI_Menu_MyCity::checkOnDungeonEvent, announce);
}

bool UILayer::checkOnDiscountSaleEvent(bool announce) {
    return callIf(mainMenu_, &UI_Menu_MyCity::checkOnDiscountSaleEvent, announce);
}

// Each widget with a language of its own has to be told here; one left out would keep its old
// captions until something else rebuilt it.
void UILayer::refreshMainMenuLanguage() {
    callIf(buffIconPanel_, &UI_BuffIconPannel::refreshLanguage);
    callIf(mainMenu_, &UI_Menu_MyCity::refreshLanguage);
    callIf(visitAllianceMenu_, &UI_Menu_VisitGuild::refreshLanguage);
    callIf(countryPanel_, &UI_CountryPannel::refreshLanguage);
    callIf(rankPanel_, &UI_RankPannel::refreshLanguage);
    refreshChatLanguage();
    // The city list is made anew rather than refreshed, and only while there is a game scene. The
    // leading colons pick the free function.
    if (g_GameScene)
        ::makeCityListView();
}

// --- Small panels ---

void UILayer::refreshBuffIconOfTheMainUI() {
    callIf(buffIconPanel_, &UI_BuffIconPannel::refresh);
}

void UILayer::refreshBuffItemMark() {
    callIf(buffIconPanel_, &UI_BuffIconPannel::refreshBuffItemMark);
}

bool UILayer::checkBuffOnWithGroup(int group) {
    return callIf(buffIconPanel_, &UI_BuffIconPannel::checkBuffOnWithGroup, group);
}

void UILayer::showQuickQuestGuide() {
    callIf(buffIconPanel_, &UI_BuffIconPannel::showQuickQuestGuide);
}

void UILayer::hideQuickQuestGuide() {
    callIf(buffIconPanel_, &UI_BuffIconPannel::hideQuickQuestGuide);
}

void UILayer::refreshGiftBoxBadge() {
    callIf(rankPanel_, &UI_RankPannel::refreshGiftBoxBadge);
}

void UILayer::resetFacebookBtn() {
    callIf(rankPanel_, &UI_RankPannel::resetFacebookBtn);
}

void UILayer::resetSpecialOfferBtn() {
    callIf(rankPanel_, &UI_RankPannel::resetSpecialOfferBtn);
}

void UILayer::resetEventButton() {
    callIf(rankPanel_, &UI_RankPannel::resetEventButton);
}

void UILayer::resetGameCenterBtn() {
    callIf(gameCenterButtonPanel_, &UI_GameCenterBtnPannel::resetGameCenterBtn);
}

// showVisitGuildMode passes true as a visit begins, after the visit menu has been made visible,
// and then renews the help counter.
void UILayer::refreshAllianceHeroInfoButton(bool enabled) {
    callIf(visitAllianceMenu_, &UI_Menu_VisitGuild::refreshAllianceHeroInfoButton, enabled);
}

void UILayer::refreshHelpNGift() {
    callIf(helpAndGiftCount_, &UI_Help_N_Gift_Count::refresh);
}

void UILayer::refreshEditPathCostLabelColor() {
    callIf(redesignBar_, &UI_Redesign::refreshEditPathCostLabelColor);
}

void UILayer::showBuildingDescOnRedesignBar(OM_Building* building) {
    callIf(redesignBar_, &UI_Redesign::setBuildingDescUI, building);
}

// True only when nothing lies over the city that the guide would point into. An open full popup
// says no, with one exception: with allowQuestPopup true and the quest popup open, the later tests
// still decide.
bool UILayer::checkQuestGuideCondition(bool allowQuestPopup) {
    if (fullPopup_ && !(allowQuestPopup && isFullPopupOpen(FullPopupKind::Quest)))
        return false;

    // Messages and toasts leave the city in view; the other announcements cover it.
    Node* announcement = currentAnimation_.node();
    if (announcement && !isAnimationMessage(announcement))
        return false;

    // One of these is enough to refuse: a building's popup, an attack animation, the city list, an
    // open column of the main menu, the queue panel or the chat.
    return !buildingPopup_ && !attackAnimation_ && !isCityListViewVisible() && !is2DepthMenuVisible() &&
           !callIf(cityQueueInfo_, &UI_CityQueueInfo::isShowed) && !isChatOpen();
}

// The anchor is written only when there is a game scene; otherwise the caller's value stays and
// the point is the origin. The pointer must be valid, since it is written without a test.
Point UILayer::getRecommendQuestGuidePosition(Point* anchor) {
    if (!g_GameScene)
        return {};
    *anchor = kAnchorBottom;
    // The leading colons matter: without them the name would mean this class's own method further
    // down, not the free function.
    return ::getFocusMainMenuPosition(kQuestButton);
}

// Whether one of the other sliding windows is still on its way.
bool UILayer::isSubWindowAnimationProgress(SubWindow asker) {
    // The panel and its tab count as one window, so either of them sliding makes the queue busy.
    const bool queue = callIf(cityQueueInfo_, &UI_CityQueueInfo::isAnimationProgress) ||
                       callIf(cityQueueTab_, &UI_CityQueueTabVertical::isAnimationProgress);
    const bool chat = isChatAnimationProgress();
    // The asker's own slide is left out, or a window would hold itself up. With the queue sliding
    // and the chat at rest, Queue gets false, while Chat and Other get true.
    switch (asker) {
    case SubWindow::Other: return queue || chat;
    case SubWindow::Queue: return chat;
    case SubWindow::Chat: return queue;
    default: return false;
    }
}

// --- Where the tutorial points ---

Point UILayer::getFocusMainMenuPosition(int menu) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusMainMenuPosition, menu);
}

Size UILayer::getFocusMainMenuSize(int menu) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusMainMenuSize, menu);
}

// Takes the entry alone, unlike getSubMenuPosition, which is told the menu as well.
Point UILayer::getFocusSubMenuPosition(int sub) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusSubMenuPosition, sub);
}

Size UILayer::getFocusSubMenuSize(int sub) {
    return callIf(mainMenu_, &UI_Menu_MyCity::getFocusSubMenuSize, sub);
}

Point UILayer::getFocusKingdomInformationButtonPosition() {
    return callIf(countryPanel_, &UI_CountryPannel::getFocusKingdomInformationButtonPosition);
}

Size UILayer::getFocusKingdomInformationButtonSize() {
    return callIf(countryPanel_, &UI_CountryPannel::getFocusKingdomInformationButtonSize);
}

Point UILayer::getFocusTransferBtnMainMenuPosition() {
    return callIf(rankPanel_, &UI_RankPannel::getFocusTransferBtnMainMenuPosition);
}

Size UILayer::getFocusTransferBtnMainMenuSize() {
    return callIf(rankPanel_, &UI_RankPannel::getFocusTransferBtnMainMenuSize);
}

// The middle of the resource bar's bottom edge, where the arrow points up at it.
Point UILayer::getFocusResourceUIPosition() {
    // The point is taken in the bar's own coordinates and then turned into the world's: a bar 600
    // wide gives (300, 0) before toWorld. Without a bar the answer is the origin.
    return resourceBar_ ? resourceBar_->toWorld(resourceBar_->contentSize().at(kAnchorBottom)) : Point();
}
