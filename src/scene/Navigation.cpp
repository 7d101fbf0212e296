#include "scene/Navigation.h"

#include "scene/GameScene.h"
#include "scene/SceneRefs.h"

// --- The scene's layers ---

UILayer* getuiLayer() {
    return g_GameScene ? g_GameScene->getuiLayer() : nullptr;
}

MapLayer* getMapLayer() {
    return g_GameScene ? g_GameScene->getMapLayer() : nullptr;
}

UI_FullPopup* getUIFullPopup() {
    return g_GameScene ? g_GameScene->getUIFullPopup() : nullptr;
}

bool isLoginMode() {
    return g_CurrentScene && g_CurrentScene->isLoginMode();
}

bool isAttackDungeon() {
    return g_GameScene && g_GameScene->isAttackDungeon();
}

// --- Home, back and the side windows ---

bool selectorHome(bool leaveBack, bool restartGuide) {
    return g_GameScene && g_GameScene->selectorHome(leaveBack, restartGuide);
}

void selectorHome_FromAlert() {
    if (g_GameScene)
        g_GameScene->selectorHome_FromAlert();
}

void selectorHomeForReportMode() {
    if (g_GameScene)
        g_GameScene->selectorHomeForReportMode();
}

void selectorBack() {
    if (g_GameScene)
        g_GameScene->selectorBack();
}

void selectorBack_WithHomeButtonSound() {
    if (g_GameScene)
        g_GameScene->selectorBack_WithHomeButtonSound();
}

MenuHandler backWithSound() {
    return withGameScene(&selectorBack_WithHomeButtonSound);
}

void hideSubWindow() {
    if (g_GameScene)
        g_GameScene->hideSubWindow();
}

void hideSubWindowWithOption(SubWindow keep, bool deselect) {
    if (g_GameScene)
        g_GameScene->hideSubWindowWithOption(keep, deselect);
}

void hideSubWindow(SubWindow keep, bool deselect) {
    hideSubWindowWithOption(keep, deselect);
}

bool isSubWindowAnimationProgress(SubWindow asker) {
    return g_GameScene && g_GameScene->isSubWindowAnimationProgress(asker);
}

void deselectBuilding() {
    if (g_GameScene)
        g_GameScene->deselectBuilding();
}

bool isPopupOpened() {
    return g_GameScene && g_GameScene->isPopupOpened();
}

void cleanAllPopup(bool full) {
    if (g_CurrentScene)
        g_CurrentScene->cleanAllPopup(full);
}

void hideMenu() {
    if (g_GameScene)
        g_GameScene->hideMenu();
}

// --- Pages of the main menu ---

void selectorMenu_MyCity_City() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_City();
}

void selectorMenu_MyCity_Battle(BattlePage page) {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Battle(page);
}

void selectorMenu_MyCity_Build(int page) {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Build(page);
}

void selectorMenu_MyCity_Equipment() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Equipment();
}

void selectorMenu_MyCity_Troops(bool clearGoBack) {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Troops(clearGoBack);
}

void selectorMenu_MyCity_Hero() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Hero();
}

void selectorMenu_MyCity_KingdomInformation() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_KingdomInformation();
}

void selectorMenu_MyCity_Quest() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Quest();
}

void selectorMenu_MyCity_Mail() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Mail();
}

void selectorMenu_MyCity_Item(int tab) {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Item(tab);
}

void selectorMenu_MyCity_Alliance() {
    if (g_GameScene)
        g_GameScene->selectorMenu_MyCity_Alliance();
}

void selectorMenu_goto_MyCountry() {
    if (g_GameScene)
        g_GameScene->selectorMenu_goto_MyCountry();
}

// --- Jewels ---

void selectorMenu_BuyJewel() {
    if (g_GameScene)
        g_GameScene->selectorMenu_BuyJewel();
}

bool checkJewels(int price) {
    return g_GameScene && g_GameScene->checkJewels(price);
}

void showBuyJewel() {
    if (g_CurrentScene)
        g_CurrentScene->showBuyJewel();
}

void hideBuyJewel(bool refresh) {
    if (g_CurrentScene)
        g_CurrentScene->hideBuyJewel(refresh);
}

// --- The item-use popup ---

void showUseItem(const std::string& title, const RowList& items, UseItemType type) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem(title, items, type);
}

void showUseItem(const std::string& title, const RowList& items, OM_HeroOfCity* hero) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem(title, items, hero);
}

void showUseItem(const std::string& title, const RowList& items, UseItemType type, OM_Equipment* equipment) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem(title, items, type, equipment);
}

void showUseItem(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                 const OM_RemainTimeInfo* time, int buildingId, int slot) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem(title, items, type, kind, time, buildingId, slot);
}

void showUseItem(const std::string& title, const RowList& items, UseItemType type, int firstResource,
                 int lastResource) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem(title, items, type, firstResource, lastResource);
}

void showUseItem_ForUnlockManagerSlot(const std::string& title, const RowList& items, OM_BuildingOfCity* building) {
    if (g_CurrentScene)
        g_CurrentScene->showUseItem_ForUnlockManagerSlot(title, items, building);
}

void refreshUseItem(const OM_RemainTimeInfo* time) {
    if (g_CurrentScene)
        g_CurrentScene->refreshUseItem(time);
}

void hideUseItem() {
    if (g_CurrentScene)
        g_CurrentScene->hideUseItem();
}

UI_ConfirmUseItem* getConfirmUseItem() {
    return g_CurrentScene ? g_CurrentScene->getConfirmUseItem() : nullptr;
}

void sendMsgUseItem(int itemId, PayKind pay, int ownedCount, int jewelCost) {
    if (g_GameScene)
        g_GameScene->sendMsgUseItem(itemId, pay, ownedCount, jewelCost);
}

// --- Announcements over the city ---

void hideAnimation() {
    if (g_GameScene)
        g_GameScene->hideAnimation();
}

void hideAnimationForEquip() {
    if (g_GameScene)
        g_GameScene->hideAnimationForEquip();
}

void startHarvestParticle(Node* parent, Point position, int tag) {
    if (g_GameScene)
        g_GameScene->startHarvestParticle(parent, position, tag);
}

bool isAnimationAttack() {
    return g_GameScene && g_GameScene->isAnimationAttack();
}

bool isAttendanceChartShown() {
    return g_CurrentScene && g_CurrentScene->isAttendanceChartShown();
}

bool isEventViewShown() {
    return g_CurrentScene && g_CurrentScene->isEventViewShown();
}
