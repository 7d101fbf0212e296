#include "screens/hud/HudDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

// --- The HUD itself ---

void setUILayer(UILayer* layer) {
    if (g_GameScene)
        g_GameScene->setUILayer(layer);
}

void selectorMenu_MyCity_SwitchResource() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_SwitchResource();
}

void showNewLandMode(bool on) {
    if (g_GameScene)
        g_GameScene->showNewLandMode(on);
}

void refreshCostJewelColor() {
    callIf(g_GameScene, &GameScene::refreshCostJewelColor);
}

void sendUserOption() {
    if (g_CurrentScene)
        g_CurrentScene->sendUserOption();
}

Point getFocusMainMenuPosition(int menu) {
    return g_GameScene ? g_GameScene->getFocusMainMenuPosition(menu) : Point();
}

void showFullPopupBattle(BattlePage page, bool useStoredTarget) {
    if (g_GameScene)
        g_GameScene->showFullPopupBattle(page, useStoredTarget);
}

int getDragonLandCityType() {
    return OrrimundLayer::getDragonLandCityType();
}

// --- What waits on an announcement ---

void showSystemNotice() {
    if (g_GameScene)
        g_GameScene->showSystemNotice();
}

void endQuestGuide() {
    if (g_GameScene)
        g_GameScene->endQuestGuide();
}

bool getChangeWarMedalAnimationFlag() {
    return g_GameScene && g_GameScene->getChangeWarMedalAnimationFlag();
}

// --- The cities' list ---

void requestVisitCityInfo(int64_t countryId, int64_t cityId) {
    if (g_CurrentScene)
        g_CurrentScene->requestVisitCityInfo(countryId, cityId);
}

bool checkVisitCityMaxHeroLevel(OM_City* city) {
    return g_GameScene && g_GameScene->checkVisitCityMaxHeroLevel(city);
}

void checkLocalNotificationForDefenseTowerStatus() {
    if (g_CurrentScene)
        g_CurrentScene->checkLocalNotificationForDefenseTowerStatus();
}

// --- The heroes' pages ---

void showFullPopupHeroSynthesisSelectHero() {
    if (g_GameScene)
        g_GameScene->showFullPopupHeroSynthesisSelectHero();
}

void selectorAppointHero(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorAppointHero(sender);
}

void selectorDismissHero(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorDismissHero(sender);
}

void selectorShowConfirmFire(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorShowConfirmFire(sender);
}

void selectorDispatchHero(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorDispatchHero(sender);
}

void selectorRefreshRecruit() {
    if (g_GameScene)
        g_GameScene->selectorRefreshRecruit();
}

void selectorShowConfirmHire(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorShowConfirmHire(sender);
}

void requestPremiumHeroInfoNGotoFullPopupRecruitHero(MsgFlags flags, bool hideSale) {
    if (g_GameScene)
        g_GameScene->requestPremiumHeroInfoNGotoFullPopupRecruitHero(flags, hideSale);
}

// --- The soldiers' training ---

void speedUpTraining(Node* sender) {
    if (g_GameScene)
        g_GameScene->speedUpTraining(sender);
}

void selectorActivateSlot(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorActivateSlot(sender);
}

void selectorComplete(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorComplete(sender);
}

void showControlCountTrainingSoldier(Node* sender) {
    if (g_GameScene)
        g_GameScene->showControlCountTrainingSoldier(sender);
}

// --- What the heroes' and items' answers redraw ---

void refreshAllRecruitHero() {
    if (g_GameScene)
        g_GameScene->refreshAllRecruitHero();
}

void refreshHeroLimitOfRecruitHeroPopup() {
    if (g_GameScene)
        g_GameScene->refreshHeroLimitOfRecruitHeroPopup();
}

void refreshHeroListOfManageHeroPopup(int64_t heroId) {
    if (g_GameScene)
        g_GameScene->refreshHeroListOfManageHeroPopup(heroId);
}

void refreshPemiumPointInfo() {
    if (g_GameScene)
        g_GameScene->refreshPemiumPointInfo();
}

void refreshPremiumHeroCostJewelColor() {
    if (g_GameScene)
        g_GameScene->refreshPremiumHeroCostJewelColor();
}

void requestHeroInfoBuy(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestHeroInfoBuy(flags);
}

void sendHeroEquipCollection(OM_HeroOfCity* hero) {
    if (g_GameScene)
        g_GameScene->sendHeroEquipCollection(hero);
}

void refreshInventory() {
    if (g_GameScene)
        g_GameScene->refreshInventory();
}

void showFullPopupRecruitHero(int mode) {
    if (g_GameScene)
        g_GameScene->showFullPopupRecruitHero(mode);
}

Size getFocusMainMenuSize(int menu) {
    return g_GameScene ? g_GameScene->getFocusMainMenuSize(menu) : Size();
}
