#include "screens/troops/TroopDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"

// --- Requests ---

void requestUpgradeMagicFlyCapa() {
    callIf(g_GameScene, &GameScene::requestUpgradeMagicFlyCapa);
}

void requestSetMagicFly(uint8_t soldierType, int count) {
    callIf(g_GameScene, &GameScene::requestSetMagicFly, soldierType, count);
}

void removeNotificationWhenGoBackCity() {
    if (g_CurrentScene)
        g_CurrentScene->removeNotificationWhenGoBackCity();
}

// --- Screens ---

void showFullPopupManageTroopsFromTrainingBuilding(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::showFullPopupManageTroopsFromTrainingBuilding, building);
}

void hideFullPopupTrainingSoldier() {
    callIf(getuiLayer(), &UILayer::hideFullPopupTrainingSoldier);
}

void speedUpTraining(Node* sender) {
    callIf(g_GameScene, &GameScene::speedUpTraining, sender);
}

void selectorActivateSlot(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorActivateSlot, sender);
}

void selectorComplete(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorComplete, sender);
}

void showControlCountTrainingSoldier(Node* sender) {
    callIf(g_GameScene, &GameScene::showControlCountTrainingSoldier, sender);
}

void showFullPopupManageScouter(int level, int buildingId, int buildingType) {
    callIf(g_GameScene, &GameScene::showFullPopupManageScouter, level, buildingId, buildingType);
}

void refreshFullPopupManageScouter() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupManageScouter);
}

void showFullPopupManageMagicFly(int level, int buildingId, int buildingType) {
    callIf(g_GameScene, &GameScene::showFullPopupManageMagicFly, level, buildingId, buildingType);
}

void refreshFullPopupManageMagicFly() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupManageMagicFly);
}

void showFullPopupInstallTrap() {
    callIf(g_GameScene, &GameScene::showFullPopupInstallTrap);
}

void refreshFullPopupInstallTrap() {
    callIf(g_GameScene, &GameScene::refreshFullPopupInstallTrap);
}

void hideFullPopupInstallTrap() {
    callIf(getuiLayer(), &UILayer::hideFullPopupInstallTrap);
}

void showFullPopupTrapList(int mode) {
    callIf(g_GameScene, &GameScene::showFullPopupTrapList, mode);
}

void refreshFullPopupTrapList() {
    callIf(g_GameScene, &GameScene::refreshFullPopupTrapList);
}

// --- Help ---

MenuHandler troopHelp(TroopHelp tip) {
    switch (tip) {
    case TroopHelp::SoldierStat: return {g_CurrentScene, &OrrimundLayer::showHelpForSoldierStat};
    case TroopHelp::SoldierResearch: return {g_CurrentScene, &OrrimundLayer::showHelpForSoldierResearchNewStyle};
    case TroopHelp::MagicUnit: return {g_CurrentScene, &OrrimundLayer::showHelpForMagicUnitAddedHelp};
    case TroopHelp::Research: return {g_CurrentScene, &OrrimundLayer::showHelpForResearch};
    }
    return {};
}

// --- What a troop screen needs of the rest of the game ---

MenuHandler chooseHeroForTroops() {
    return {g_GameScene, &GameScene::showFullPopupManageHeroFromManageTroop};
}

void transferSoldiers() {
    gotoTransfer(TransferOrigin::Troops, SystemScreen::HumanSoldiers);
}

void showConfirmSoldierDismiss(int soldierType, int count, Node* unit) {
    callIf(g_GameScene, &GameScene::showConfirmSoldierDismiss, soldierType, count, unit);
}
