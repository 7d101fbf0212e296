#include "screens/buildings/BuildingsDoor.h"

#include "scene/GameScene.h"

// --- Screens a building opens ---

void showFullPopupTrapList(int mode) {
    if (g_GameScene)
        g_GameScene->showFullPopupTrapList(mode);
}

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

void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId) {
    if (g_GameScene)
        g_GameScene->showFullPopupHeroSynthesis(firstHeroId, secondHeroId);
}

void showFullPopupManageScouter(int level, int buildingId, int buildingType) {
    if (g_GameScene)
        g_GameScene->showFullPopupManageScouter(level, buildingId, buildingType);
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

Point getBuildingPositionWindowSpace(OM_Building* building, bool above) {
    return g_GameScene ? g_GameScene->getBuildingPositionWindowSpace(building, above) : Point();
}
