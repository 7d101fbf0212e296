#include "screens/buildings/BuildingsDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

// --- Screens a building opens ---

void showFullPopupInviteMembers() {
    if (g_GameScene)
        g_GameScene->showFullPopupInviteMembers();
}

void showFullPopupAllianceForum() {
    if (g_GameScene)
        g_GameScene->showFullPopupAllianceForum();
}

void showFullPopupResearchCenter(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->showFullPopupResearchCenter(building);
}

void requestCityInfoInstalledTrap(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCityInfoInstalledTrap(flags);
}

void requestCityInfoMagicFly(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCityInfoMagicFly(flags);
}

void showConfirmAcademySynthesis(int uncollected) {
    if (g_GameScene)
        g_GameScene->showConfirmAcademySynthesis(uncollected);
}

void showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    if (g_GameScene)
        g_GameScene->showConfirmVisitOtherCountry(countryId, name);
}

void selectorGotoEditPathMode() {
    if (g_GameScene)
        g_GameScene->selectorGotoEditPathMode();
}

// --- What a building does ---

void getResourceWithBuildingOfCity(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->getResourceWithBuildingOfCity(building);
}

void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->setCollectBtnEnable(enabled, building);
}

void sendUnlockManager(Node* sender) {
    if (g_GameScene)
        g_GameScene->sendUnlockManager(sender);
}

// --- The construction and move bars ---

void constructBuildingOK() {
    if (g_GameScene)
        g_GameScene->constructBuildingOK();
}

void constructBuildingCancel() {
    if (g_GameScene)
        g_GameScene->constructBuildingCancel();
}

void constructBuildingFlip() {
    if (g_GameScene)
        g_GameScene->constructBuildingFlip();
}

void destructBuilding() {
    if (g_GameScene)
        g_GameScene->destructBuilding();
}

void moveBuildingOK() {
    if (g_GameScene)
        g_GameScene->moveBuildingOK();
}

void moveBuildingCancel() {
    if (g_GameScene)
        g_GameScene->moveBuildingCancel();
}

void moveBuildingFlip() {
    if (g_GameScene)
        g_GameScene->moveBuildingFlip();
}

void selectorConstruct(Node* sender) {
    if (g_GameScene)
        g_GameScene->selectorConstruct(sender);
}

// --- The buttons of a building's popup ---

void speedupBuilding(Node* sender) {
    if (g_GameScene)
        g_GameScene->speedupBuilding(sender);
}

void showUpgradeConfirm(Node* sender) {
    if (g_GameScene)
        g_GameScene->showUpgradeConfirm(sender);
}

void assignHero(Node* sender) {
    if (g_GameScene)
        g_GameScene->assignHero(sender);
}

void sendRequestCityInfoRecruitFromMenu() {
    if (g_GameScene)
        g_GameScene->sendRequestCityInfoRecruitFromMenu();
}

void trainingSoldier() {
    if (g_GameScene)
        g_GameScene->trainingSoldier();
}

void showBlacksmithShop() {
    if (g_GameScene)
        g_GameScene->showBlacksmithShop();
}

void showBlacksmithPopupForIntensify() {
    if (g_GameScene)
        g_GameScene->showBlacksmithPopupForIntensify();
}

void sendRequestCityInfoMarket() {
    if (g_GameScene)
        g_GameScene->sendRequestCityInfoMarket();
}

void showMarketTradeEquipment() {
    if (g_GameScene)
        g_GameScene->showMarketTradeEquipment();
}

void showMarketTradeResources() {
    if (g_GameScene)
        g_GameScene->showMarketTradeResources();
}

void showSelectSpecialResource() {
    if (g_GameScene)
        g_GameScene->showSelectSpecialResource();
}

void showFullPopupManageHeroFromTimeDungeon() {
    if (g_GameScene)
        g_GameScene->showFullPopupManageHeroFromTimeDungeon();
}

// --- What the city's answers redraw ---

void refreshBuildingPopupHeroSlot(int slot) {
    if (g_GameScene)
        g_GameScene->refreshBuildingPopupHeroSlot(slot);
}

void refreshCastleBuildingPopup_HeroSlot() {
    if (g_GameScene)
        g_GameScene->refreshCastleBuildingPopup_HeroSlot();
}

void setAreaStep(int step) {
    if (g_GameScene)
        g_GameScene->setAreaStep(step);
}

bool checkBuildingInMonsterAreaWithBuilding(OM_BuildingOfCity* building) {
    return g_GameScene && g_GameScene->checkBuildingInMonsterAreaWithBuilding(building);
}

void clearRewardAnimation(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->clearRewardAnimation(building);
}

void completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->completeConstructionWithBuildingOfCity(building, flags);
}

void initBallonType(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->initBallonType(building);
}

void refreshPaths() {
    if (g_GameScene)
        g_GameScene->refreshPaths();
}

void startSpeedupParticle(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->startSpeedupParticle(building);
}

void startHarvestParticle(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->startHarvestParticle(building);
}

void gotoShowNewGuideForAcademy() {
    if (g_CurrentScene)
        g_CurrentScene->gotoShowNewGuideForAcademy();
}

void refreshGetResourceUIForVisitingGuild(OM_City* city) {
    if (g_GameScene)
        g_GameScene->refreshGetResourceUIForVisitingGuild(city);
}

void startGetResourceAnimation(OM_BuildingOfCity* building, Rows rewards) {
    if (g_GameScene)
        g_GameScene->startGetResourceAnimation(building, std::move(rewards));
}

void refreshResearchList() {
    if (g_GameScene)
        g_GameScene->refreshResearchList();
}

void resetNormalUI(int buildingId) {
    if (g_GameScene)
        g_GameScene->resetNormalUI(buildingId);
}

void requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestTrainingGet(building, slot, flags);
}

void requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestTrainingGet(building, slot, checkTime, flags);
}

void stopSoldierFactoryAction() {
    if (g_GameScene)
        g_GameScene->stopSoldierFactoryAction();
}

void refreshFullPopupManageTroops() {
    if (g_GameScene)
        g_GameScene->refreshFullPopupManageTroops();
}

// --- What the city's answers redraw, and the guides they start ---

void refreshGetResourceUI() {
    if (g_GameScene)
        g_GameScene->refreshGetResourceUI();
}

void refreshGetResourceUI(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->refreshGetResourceUI(building);
}

void removeGetResourceUIAll() {
    if (g_GameScene)
        g_GameScene->removeGetResourceUIAll();
}

void selectBuilding(OM_Building* building) {
    if (g_GameScene)
        g_GameScene->selectBuilding(building);
}

void refreshQueueList(int tick) {
    if (g_GameScene)
        g_GameScene->refreshQueueList(tick);
}

void setInitBuilding() {
    if (g_GameScene)
        g_GameScene->setInitBuilding();
}

void animateBuilding() {
    if (g_GameScene)
        g_GameScene->animateBuilding();
}

void completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->completeResearch(building, researchId, flags);
}

void refreshSoldierFactory() {
    if (g_GameScene)
        g_GameScene->refreshSoldierFactory();
}

void refreshSoldierList() {
    if (g_GameScene)
        g_GameScene->refreshSoldierList();
}

void sendRequestCityInfoMarketForMarketOpenTimer() {
    if (g_GameScene)
        g_GameScene->sendRequestCityInfoMarketForMarketOpenTimer();
}

void showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain, int statPointGain,
                                        int commandGain) {
    if (g_GameScene)
        g_GameScene->showAnimationMessageForHeroLevelup(heroId, previousLevel, dragonCommandGain, statPointGain,
                                                        commandGain);
}

void showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId) {
    if (g_GameScene)
        g_GameScene->showAnimationMessageForSoldierCapacityUp(text, limitKind, switchId);
}

void showUnlockedSoldierInfo(const RowList& soldierTypes) {
    if (g_GameScene)
        g_GameScene->showUnlockedSoldierInfo(soldierTypes);
}

void hideUnlockedSoldierInfo() {
    callIf(g_GameScene, &GameScene::hideUnlockedSoldierInfo);
}

void startJewelEventGuide() {
    if (g_GameScene)
        g_GameScene->startJewelEventGuide();
}
