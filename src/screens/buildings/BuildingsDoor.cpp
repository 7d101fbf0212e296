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
