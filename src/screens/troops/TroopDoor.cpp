/*
 * Passes calls from the troop, tower and trap screens on to the object that does the work, so that
 * the callers need not include those classes. Most calls go to the game scene, some straight to
 * the HUD layer, and a few to the full popup now open or to static helpers of the soldier's info
 * row. Nothing is stored here: the scene, the layer and the popup are looked up again at each
 * call. A call made without its target does nothing, and where an answer is due it is null, false
 * or an empty optional.
 */
#include "screens/troops/TroopDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/troops/UI_FullPopupInstallTrap.h"
#include "screens/troops/UI_FullPopupManageTroops.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"
#include "screens/troops/UI_SoldierFactoryUnit.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"
#include "widgets/menus/ButtonInfo.h"

// --- Requests ---

void requestUpgradeMagicFlyCapa() {
    callIf(g_GameScene, &GameScene::requestUpgradeMagicFlyCapa);
}

void requestSetMagicFly(uint8_t soldierType, int count) {
    callIf(g_GameScene, &GameScene::requestSetMagicFly, soldierType, count);
}

// Goes to the current scene and not to the game scene, so it also works while another kind of
// scene is shown.
void removeNotificationWhenGoBackCity() {
    if (g_CurrentScene)
        g_CurrentScene->removeNotificationWhenGoBackCity();
}

// --- Screens ---

void showFullPopupManageTroopsFromTrainingBuilding(OM_BuildingOfCity* building) {
    callIf(g_GameScene, &GameScene::showFullPopupManageTroopsFromTrainingBuilding, building);
}

// Hiding goes straight to the HUD layer that holds the popup, without passing through the scene.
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
    // The scene is read when the handler is made, not when the button is tapped, so a handler
    // belongs to the scene that was current then. Make it anew for a new scene. The switch has no
    // default, which lets a compiler warn when a tip is added to the enum without a case here.
    switch (tip) {
    case TroopHelp::SoldierStat: return {g_CurrentScene, &OrrimundLayer::showHelpForSoldierStat};
    case TroopHelp::SoldierResearch: return {g_CurrentScene, &OrrimundLayer::showHelpForSoldierResearchNewStyle};
    case TroopHelp::MagicUnit: return {g_CurrentScene, &OrrimundLayer::showHelpForMagicUnitAddedHelp};
    case TroopHelp::Research: return {g_CurrentScene, &OrrimundLayer::showHelpForResearch};
    }
    // Reached only by a value outside the enum; the handler is then empty.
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

// --- What other screens ask of the troops' popups and rows ---

OM_BuildingOfCity* getGoBackBuilding() {
    // The open popup is known only by its base type, while the method belongs to the troops'
    // popup. With a popup of another kind open the answer is null, so callers must test it.
    return callIf(getUIFullPopup(), &UI_FullPopupManageTroops::getGoBackBuilding);
}

void setGoBackBuilding(OM_BuildingOfCity* building) {
    callIf(getUIFullPopup(), &UI_FullPopupManageTroops::setGoBackBuilding, building);
}

OM_BuildingOfCity* getTrainingBuildingOf(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupTrainingSoldier::getBuildingOfCity);
}

bool isFullPopupTrainingSoldierOpen() {
    // dynamic_cast of a null pointer gives null, so no open popup and a popup of another kind both
    // answer false.
    return dynamic_cast<UI_FullPopupTrainingSoldier*>(getUIFullPopup()) != nullptr;
}

bool refreshTrapCostJewelColor(UI_FullPopup* popup) {
    // A null popup fails the cast like a wrong one, so callers may pass what they have without
    // testing it. The answer tells them whether the popup was dealt with here or still needs their
    // own recolouring.
    auto* traps = dynamic_cast<UI_FullPopupInstallTrap*>(popup);
    if (traps)
        traps->refreshCostJewelColor();
    return traps != nullptr;
}

std::optional<TrainingSlot> trainingSlotOf(Node* sender) {
    // The slot's row travels as the info of its button, so a sender that carries no such row gives
    // an empty result. The building is handed on as the row gives it.
    const auto* unit = buttonInfoOf<UI_SoldierFactoryUnit>(sender);
    if (!unit)
        return std::nullopt;
    return TrainingSlot{unit->getBuildingOfCity(), unit->getSlotIndex()};
}

Node* makeSoldierInfoForHelp(int soldierType, int mode, float width) {
    return UI_TrainingSoldierInfoUnit::makeSoldierInfoForHelp(soldierType, mode, width);
}

Node* addAssignableToInfo(Row soldier, Node* parent, Point anchor, Point position, float fontSize, float markScale) {
    return UI_TrainingSoldierInfoUnit::addAssignableToInfo(soldier, parent, anchor, position, fontSize, markScale);
}

bool hasRoomToHouse(const OM_City& city, Row soldier) {
    return UI_TrainingSoldierInfoUnit::hasRoomToHouse(city, soldier);
}

// --- What the buildings' popups and the city's answers ask of the troops ---

void requestCityInfoInstalledTrap(MsgFlags flags) {
    callIf(g_GameScene, &GameScene::requestCityInfoInstalledTrap, flags);
}

void requestCityInfoMagicFly(MsgFlags flags) {
    callIf(g_GameScene, &GameScene::requestCityInfoMagicFly, flags);
}

void trainingSoldier() {
    callIf(g_GameScene, &GameScene::trainingSoldier);
}

void requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags) {
    // Called directly because the scene takes this request in two forms: three arguments choose
    // this one, four the one that also says whether to check the time. A bare pointer to the
    // member would not tell them apart.
    if (g_GameScene)
        g_GameScene->requestTrainingGet(building, slot, flags);
}

void requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestTrainingGet(building, slot, checkTime, flags);
}

void stopSoldierFactoryAction() {
    callIf(g_GameScene, &GameScene::stopSoldierFactoryAction);
}

void refreshFullPopupManageTroops() {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageTroops);
}

void refreshSoldierFactory() {
    callIf(g_GameScene, &GameScene::refreshSoldierFactory);
}

void refreshSoldierList() {
    callIf(g_GameScene, &GameScene::refreshSoldierList);
}

void showUnlockedSoldierInfo(const RowList& soldierTypes) {
    if (g_GameScene)
        g_GameScene->showUnlockedSoldierInfo(soldierTypes);
}

void hideUnlockedSoldierInfo() {
    callIf(g_GameScene, &GameScene::hideUnlockedSoldierInfo);
}
