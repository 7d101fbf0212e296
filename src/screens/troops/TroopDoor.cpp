#include "screens/troops/TroopDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/kingdom/KingdomDoor.h"

// --- Requests ---

void enlargeMagicFlyers() {
    callIf(g_GameScene, &GameScene::requestUpgradeMagicFlyCapa);
}

void setMagicFlyers(uint8_t soldierType, int count) {
    callIf(g_GameScene, &GameScene::requestSetMagicFly, soldierType, count);
}

void askTraps(MsgFlags flags) {
    callIf(g_GameScene, &GameScene::requestCountryInfoTrap, flags);
}

// --- Screens ---

void showTroopsFrom(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::showFullPopupManageTroopsFromTrainingBuilding, building);
}

void hideTraining() {
    callIf(g_GameScene, &GameScene::hideFullPopupTrainingSoldier);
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

void showScouts(int level, int buildingId, int buildingType) {
    callIf(g_GameScene, &GameScene::showFullPopupManageScouter, level, buildingId, buildingType);
}

void refreshScouts() {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageScouter);
}

void showMagicFlyers(int level, int buildingId, int buildingType) {
    callIf(g_GameScene, &GameScene::showFullPopupManageMagicFly, level, buildingId, buildingType);
}

void refreshMagicFlyers() {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageMagicFly);
}

void showTrapInstallation() {
    callIf(g_GameScene, &GameScene::showFullPopupInstallTrap);
}

void refreshTrapInstallation() {
    callIf(g_GameScene, &GameScene::refreshFullPopupInstallTrap);
}

void hideTrapInstallation() {
    callIf(g_GameScene, &GameScene::hideFullPopupInstallTrap);
}

void showTrapList(int mode) {
    callIf(g_GameScene, &GameScene::showFullPopupTrapList, mode);
}

void refreshTrapList() {
    callIf(g_GameScene, &GameScene::refreshFullPopupTrapList);
}

void refreshTowerBalloon() {
    callIf(g_GameScene, &GameScene::refreshDefenseTowerBallon);
}

void refreshOfficeBalloon() {
    callIf(g_GameScene, &GameScene::refreshAllanceOfficeBallon);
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

void offerVisit(int64_t countryId, const std::string& name) {
    callIf(g_GameScene, &GameScene::showConfirmVisitOtherCountry, countryId, name);
}
