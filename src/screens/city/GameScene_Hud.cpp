// What answers and screens ask of the HUD's panels, menus and badges.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"

// --- Panels and menus ---

void GameScene::refreshCountryPannel() {
    // refreshCityInfoGeneral calls the HUD's refreshCountryPannel, refreshCityInfoResource and
    // rebuildBattleMenu directly, so work added to the scene's own versions of these would not run
    // in a general refresh.
    if (hud_)
        hud_->refreshCountryPannel();
}

void GameScene::refreshCityInfoResource() {
    callIf(hud_, &UILayer::refreshCityInfoResource);
}

void GameScene::refreshCostJewelColor() {
    callIf(hud_, &UILayer::refreshCostJewelColor);
}

void GameScene::rebuildBattleMenu() {
    callIf(hud_, &UILayer::rebuildBattleMenu);
}

// Neither index is checked on the way, so any bound has to be kept by the caller or inside
// UILayer.
void GameScene::up2DepthMenu(int menu, int sub) {
    callIf(hud_, &UILayer::up2DepthMenu, menu, sub);
}

void GameScene::downAll2DepthMainMenu() {
    callIf(hud_, &UILayer::downAll2DepthMainMenu);
}

void GameScene::refreshAllianceHeroInfoButton(bool enabled) {
    callIf(hud_, &UILayer::refreshAllianceHeroInfoButton, enabled);
}

void GameScene::showSoldierLimitBar() {
    callIf(hud_, &UILayer::showSoldierLimitBar);
}

// The point is passed on as the HUD gives it, with no change of coordinates; the same holds for
// the three position getters that follow.
Point GameScene::getSoldierLimitIconPosition(int limitKind) {
    return callIf(hud_, &UILayer::getSoldierLimitIconPosition, limitKind);
}

Point GameScene::getStarPositionOfCountryPannel() {
    return callIf(hud_, &UILayer::getStarPositionOfCountryPannel);
}

Point GameScene::getMainMenuPosition(int menu) {
    return callIf(hud_, &UILayer::getMainMenuPosition, menu);
}

Point GameScene::getSubMenuPosition(int menu, int sub) {
    return callIf(hud_, &UILayer::getSubMenuPosition, menu, sub);
}

void GameScene::setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building) {
    callIf(hud_, &UILayer::setCollectBtnEnable, enabled, building);
}

void GameScene::showNewLandMode(bool on) {
    callIf(hud_, &UILayer::showNewLandMode, on);
}

bool GameScene::isActiveFor6thLand() {
    return callIf(hud_, &UILayer::isActiveFor6thLand);
}

// --- Queues and city list ---

void GameScene::cleanAllQueueInfo() {
    // Asks for the map as well as the HUD; without a map the queues' panels stay as they are.
    if (map_)
        callIf(hud_, &UILayer::cleanAllQueueInfo);
}

void GameScene::makeCityListView() {
    // Tested by hand because UILayer has two functions of this name, and a bare member pointer
    // would not tell callIf which one is meant. This form lists the player's own country with its
    // current city, and does nothing before that country exists.
    if (hud_)
        hud_->makeCityListView();
}

void GameScene::makeCityListView(OM_City* city, OM_Country* country) {
    // Either pointer may be null. Without a city the list is still built, but the type noted as
    // current does not change; without a country the old list goes and no new one takes its place.
    if (hud_)
        hud_->makeCityListView(city, country);
}

// May rebuild the list before showing it, if the current city's land score has changed since the
// list was made.
void GameScene::showCityListView() {
    callIf(hud_, &UILayer::showCityListView);
}

bool GameScene::isSubWindowAnimationProgress(SubWindow asker) {
    return callIf(hud_, &UILayer::isSubWindowAnimationProgress, asker);
}

void GameScene::setFriendsBtnAnimationProgress(bool running) {
    callIf(hud_, &UILayer::setFriendsBtnAnimationProgress, running);
}

// --- Badges ---

void GameScene::refreshHelpNGift() {
    callIf(hud_, &UILayer::refreshHelpNGift);
}

void GameScene::refreshQuestBadge() {
    callIf(hud_, &UILayer::refreshQuestBadge);
}

void GameScene::refreshDailyEventBadge() {
    // Called directly, because UILayer takes this call both with and without a delay, and a member
    // pointer can neither choose an overload here nor carry a default argument.
    if (hud_)
        hud_->refreshDailyEventBadge();
}

void GameScene::refreshDailyEventBadge(double delay) {
    // The delay is handed to the HUD, and nothing is scheduled in the scene. The quest and hero
    // badges below come in the same two forms.
    if (hud_)
        hud_->refreshDailyEventBadge(delay);
}

void GameScene::refreshNewQuestBadge() {
    if (hud_)
        hud_->refreshNewQuestBadge();
}

void GameScene::refreshNewQuestBadge(double delay) {
    if (hud_)
        hud_->refreshNewQuestBadge(delay);
}

void GameScene::refreshFullPopupNewQuestBadge(int category, int questId) {
    callIf(hud_, &UILayer::refreshFullPopupNewQuestBadge, category, questId);
}

void GameScene::refreshNewHeroesBadge() {
    if (hud_)
        hud_->refreshNewHeroesBadge();
}

void GameScene::refreshNewHeroesBadge(double delay) {
    if (hud_)
        hud_->refreshNewHeroesBadge(delay);
}

void GameScene::refreshGiftBoxBadge() {
    callIf(hud_, &UILayer::refreshGiftBoxBadge);
}

void GameScene::refreshBuffItemMark() {
    callIf(hud_, &UILayer::refreshBuffItemMark);
}

// initCityConfig calls this each time a city is set up, so the icon follows a change of city
// without a separate call.
void GameScene::refreshBuffIconOfTheMainUI() {
    callIf(hud_, &UILayer::refreshBuffIconOfTheMainUI);
}

void GameScene::refreshWaitingListCountBadge() {
    callIf(hud_, &UILayer::refreshWaitingListCountBadge);
}

void GameScene::refreshBuyJewelBtn() {
    callIf(hud_, &UILayer::refreshBuyJewelBtn);
}

void GameScene::refreshEditPathCostLabelColor() {
    callIf(hud_, &UILayer::refreshEditPathCostLabelColor);
}
