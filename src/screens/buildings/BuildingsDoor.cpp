/*
 * Passes calls between the buildings' screens and the rest of the game, so that callers need not
 * include the screens' own headers. Actions go to the game scene or the HUD layer, questions go to
 * the popup the caller hands in, and the last functions build panels for a building's help. No
 * state is kept here: the scene and the HUD are looked up anew on each call. An action that finds
 * neither is dropped, not queued, while a question to a missing popup gets a zero or null answer.
 */
#include "screens/buildings/BuildingsDoor.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/buildings/UI_BuildingPopup.h"
#include "screens/buildings/UI_BuildingPopupProgress.h"
#include "screens/buildings/UI_BuildingPopupTitle.h"
#include "screens/buildings/abilities/UI_AllianceOfficeAbility.h"
#include "screens/buildings/abilities/UI_BarrackAbility.h"
#include "screens/buildings/abilities/UI_BlacksmithAbility.h"
#include "screens/buildings/abilities/UI_CastleAbility.h"
#include "screens/buildings/abilities/UI_DefenseTowerAbility.h"
#include "screens/buildings/abilities/UI_HospitalAbility.h"
#include "screens/buildings/abilities/UI_MarketAbility.h"
#include "screens/buildings/abilities/UI_MonsterNestAbility.h"
#include "screens/buildings/abilities/UI_MonsterVillageAbility.h"
#include "screens/buildings/abilities/UI_ProductionBuildingAbility.h"
#include "screens/buildings/abilities/UI_TimeDungeonAbility.h"
#include "screens/buildings/abilities/UI_WarehouseAbility.h"
#include "screens/buildings/construction/UI_ConfirmUpgradeContent.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/buildings/supervisors/UI_BuildingPopupHiredHero.h"
#include "screens/buildings/supervisors/UI_ManagerStatAbility.h"
#include "screens/help/HelpDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "widgets/menus/ButtonInfo.h"

// --- What a building does ---

void getResourceWithBuildingOfCity(OM_BuildingOfCity* building) {
    if (g_GameScene)
        g_GameScene->getResourceWithBuildingOfCity(building);
}

void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building) {
    // callIf takes the target, the method and then its arguments, and makes the call only when
    // there is a target; the if around the scene calls serves the same purpose.
    callIf(getuiLayer(), &UILayer::setCollectBtnEnable, enabled, building);
}

void sendUnlockManager(Node* sender) {
    // The sender is handed on untouched, so the scene has to find the slot from that node.
    if (g_GameScene)
        g_GameScene->sendUnlockManager(sender);
}

void showUpgradeConfirm(Node* sender) {
    if (g_GameScene)
        g_GameScene->showUpgradeConfirm(sender);
}

// --- The construction and move bars ---

void constructBuildingOK() {
    // No building is passed along by the functions for the two bars; the scene itself has to know
    // which one is being placed or moved.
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
    // Moving has its own trio of methods in the scene, so a move bar must call these and not the
    // construction ones, even though the buttons match.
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

// --- What the city's answers redraw ---

void refreshBuildingPopupHeroSlot(int slot) {
    // The slot number is passed on as given, so keeping it in range is up to the caller.
    callIf(getuiLayer(), &UILayer::refreshBuildingPopupHeroSlot, slot);
}

void refreshCastleBuildingPopup_HeroSlot() {
    // Unlike the call above, this one names no slot.
    callIf(getuiLayer(), &UILayer::refreshCastleBuildingPopup_HeroSlot);
}

// --- What the rest of the game asks of the buildings' screens ---

std::string constructionTitleText(int page) {
    // A static method gives the title, so it can be asked for while no construction list is open.
    return UI_FullPopupConstruction::getTitleText(page);
}

int constructionPageOf(UI_FullPopup* popup) {
    // The answer is also 0 when the popup is null or another one, so 0 alone does not tell that
    // the list is open.
    return callIf(popup, &UI_FullPopupConstruction::getCurrentPage);
}

Point constructButtonPosition(UI_FullPopup* popup) {
    // Position and size are separate questions. Ask both of the same popup: if it is not the
    // construction list, both come back zero, and a zero size shows that there is no button to
    // point at.
    return callIf(popup, &UI_FullPopupConstruction::getFocusConstructButtonPosition);
}

Size constructButtonSize(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupConstruction::getFocusConstructButtonSize);
}

Point lightTowerButtonPosition(UI_FullPopup* popup) {
    // Each of the two defense towers has its own pair of getters, so a tutorial step must take
    // position and size from the same pair.
    return callIf(popup, &UI_FullPopupConstruction::getFocusConsturctDefenseTowerLightPosition);
}

Size lightTowerButtonSize(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupConstruction::getFocusConsturctDefenseTowerLightSize);
}

Point doomTowerButtonPosition(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupConstruction::getFocusConsturctDefenseTowerDoomPosition);
}

Size doomTowerButtonSize(UI_FullPopup* popup) {
    return callIf(popup, &UI_FullPopupConstruction::getFocusConsturctDefenseTowerDoomSize);
}

Point buildingPopupMenuPosition(const PopupSlot<UI_BuildingPopup>& popup, int angle) {
    // These four take the popup's slot and not a bare pointer, so an empty slot is covered by
    // callIf too. The angle matters for the position only; the size getters take none.
    return callIf(popup, &UI_BuildingPopup::getFocusMenuUIPosition, angle);
}

Point buildingPopupUpgradePosition(const PopupSlot<UI_BuildingPopup>& popup, int angle) {
    return callIf(popup, &UI_BuildingPopup::getFocusMenuUIPosition_Upgrade, angle);
}

Size buildingPopupMenuSize(const PopupSlot<UI_BuildingPopup>& popup) {
    return callIf(popup, &UI_BuildingPopup::getFocusMenuUISize);
}

Size buildingPopupUpgradeSize(const PopupSlot<UI_BuildingPopup>& popup) {
    return callIf(popup, &UI_BuildingPopup::getFocusMenuUISize_Upgrade);
}

bool guideConstructionToDefenseTowers(UI_FullPopup* popup) {
    // The cast gives null both for a null popup and for a full popup of another kind, so one check
    // covers the two cases.
    auto* construction = dynamic_cast<UI_FullPopupConstruction*>(popup);
    if (!construction)
        return false;
    construction->startActionForNewTutorial_ForGuideDefenseTower();
    // True means that the list was found and its guide action was started, not that the action has
    // ended.
    return true;
}

OM_Building* buildingOfPopupTitle(Node* sender) {
    // The button leads to the title it belongs to, and the title to its building. Callers must
    // expect null when no title is found.
    return callIf(buttonInfoOf<UI_BuildingPopupTitle>(sender), &UI_BuildingPopupTitle::getBuilding);
}

OM_BuildingOfCity* buildingOfProgressBar(Node* sender) {
    // The same path for a progress bar. It gives the city's building and not the OM_Building that
    // a title gives, so the two functions are not interchangeable.
    return callIf(buttonInfoOf<UI_BuildingPopupProgress>(sender), &UI_BuildingPopupProgress::getBuildingOfCity);
}

std::optional<std::string> supervisorsAbility(const OM_Building* building, ManagerText column) {
    // The result can be empty, so check it before use.
    return UI_ManagerStatAbility::getManagerStatAbility(building, column);
}

int firstLockedSupervisorSlot(const OM_BuildingOfCity& building) {
    // When no slot is locked the answer is one past the last index: with slots 0 to 3 all open it
    // is 4. Compare it with the slot count before using it as an index.
    return UI_BuildingPopupHiredHero::firstLockedSlot(building);
}

// Picks the panel class by the building's image type and returns a newly made panel for this level
// or the next. A new type needs a case here, or it falls through to the nest check and gets null.
Node* makeAbilityPanel(const OM_Building& building, bool next, float width) {
    using enum BuildingType;
    switch (building.getImageType()) {
    case Castle: return UI_CastleAbility::allocUI_CastleAbility(building, true, next, width);
    // These eight types share one panel class, so a change to that class shows in all of them.
    case IronWorks:
    case LumberMill:
    case StoneCutter:
    case Village1:
    case Village2:
    case Village3:
    case Academy:
    case Farm: return UI_ProductionBuildingAbility::allocUI_ProductionBuildingAbility(building, true, next, width);
    case Barrack:
    case MonsterTower: return UI_BarrackAbility::allocUI_BarrackAbility(building, true, next, width);
    // The factories for the warehouse, the monster village and the time dungeon take no flag after
    // the building, so a line copied from another case does not fit them.
    case Warehouse: return UI_WarehouseAbility::allocUI_WarehouseAbility(building, next, width);
    case TowerOfDoom:
    case TowerOfLight: return UI_DefenseTowerAbility::allocUI_DefenseTowerAbility(building, true, next, width);
    case Blacksmith: return UI_BlacksmithAbility::allocUI_BlacksmithAbility(building, true, next, width);
    case Market: return UI_MarketAbility::allocUI_MarketAbility(building, true, next, width);
    case Hospital: return UI_HospitalAbility::allocUI_HospitalAbility(building, true, next, width);
    case AllianceOffice: return UI_AllianceOfficeAbility::allocUI_AllianceOfficeAbility(building, true, next, width);
    case MonsterVillage: return UI_MonsterVillageAbility::allocUI_MonsterVillageAbility(building, next, width);
    case TimeDungeon: return UI_TimeDungeonAbility::allocUI_TimeDungeonAbility(building, next, width);
    default:
        // Nests are recognised by a predicate and not by cases of their own, so they are tested
        // last. A type that is neither listed nor a nest gives null, which the caller has to check
        // before adding the panel.
        if (!isMonsterNestBuildingImageType(building.getImageType()))
            return nullptr;
        // Only the nest's panel is also given an anchor.
        return UI_MonsterNestAbility::allocUI_MonsterNestAbility(building, kAnchorBottomLeft, next, width);
    }
}

Node* makeSupervisorSlotForHelp(OM_Building& building, int slot, MenuHandler tap) {
    // Reuses the popup's own slot widget; Place::Help tells it that it stands in the help, and the
    // tap handler is moved into it.
    return UI_BuildingPopupHiredHero::allocUI_BuildingPopupHiredHero(building, slot, std::move(tap),
                                                                     UI_BuildingPopupHiredHero::Place::Help);
}

Node* makeUpgradeCosts(OM_BuildingOfCity* building, Row upgrade) {
    // The costs come from the upgrade confirmation's own static builder, so the help and the
    // confirmation share one layout.
    return UI_ConfirmUpgradeContent::setCostInfoNode(building, upgrade);
}
