// The buildings' door to the game: what a building's popup and the bars that place and move it do, and what the rest
// of the game asks of the buildings' screens. A button that opens another feature's screen goes through that
// feature's door. Each does nothing while there is no scene of the game, or no HUD of it.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "screens/buildings/ManagerText.h"
#include "wire/Row.h"

#include <optional>
#include <string>

class Node;
class OM_Building;
class OM_BuildingOfCity;
class UI_BuildingPopup;
class UI_FullPopup;
template <class T>
class PopupSlot;

// --- What a building does ---

void getResourceWithBuildingOfCity(OM_BuildingOfCity* building);
void setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building);
// The supervisor slot of the confirmation on show.
void sendUnlockManager(Node* sender);
void showUpgradeConfirm(Node* sender);

// --- The construction and move bars ---

void constructBuildingOK();
void constructBuildingCancel();
void constructBuildingFlip();
void destructBuilding();
void moveBuildingOK();
void moveBuildingCancel();
void moveBuildingFlip();
void selectorConstruct(Node* sender);

// --- What the city's answers redraw ---

void refreshBuildingPopupHeroSlot(int slot);
void refreshCastleBuildingPopup_HeroSlot();

// --- What the rest of the game asks of the buildings' screens ---

// The title of a page of the construction list, and the page that a full popup shows when it is that list (else 0).
std::string constructionTitleText(int page);
int constructionPageOf(UI_FullPopup* popup);
// The construction list's buttons that a tutorial points at; zero while the popup is not that list.
Point constructButtonPosition(UI_FullPopup* popup);
Size constructButtonSize(UI_FullPopup* popup);
Point lightTowerButtonPosition(UI_FullPopup* popup);
Size lightTowerButtonSize(UI_FullPopup* popup);
Point doomTowerButtonPosition(UI_FullPopup* popup);
Size doomTowerButtonSize(UI_FullPopup* popup);
// The building popup's first menu button and its upgrade button, which a tutorial points at; the zero point or the
// zero size while no building popup is shown.
Point buildingPopupMenuPosition(const PopupSlot<UI_BuildingPopup>& popup, int angle);
Point buildingPopupUpgradePosition(const PopupSlot<UI_BuildingPopup>& popup, int angle);
Size buildingPopupMenuSize(const PopupSlot<UI_BuildingPopup>& popup);
Size buildingPopupUpgradeSize(const PopupSlot<UI_BuildingPopup>& popup);
// The construction list turns to the defense towers for the tutorial; false while the popup is not that list.
bool guideConstructionToDefenseTowers(UI_FullPopup* popup);
// The building whose popup title, or whose progress bar, the sender belongs to.
OM_Building* buildingOfPopupTitle(Node* sender);
OM_BuildingOfCity* buildingOfProgressBar(Node* sender);
// What a building's supervisors do for it, in the words of that column of its type's texts.
std::optional<std::string> supervisorsAbility(const OM_Building* building, ManagerText column);
// The first supervisor slot that is locked, or the slot count when none is.
int firstLockedSupervisorSlot(const OM_BuildingOfCity& building);
// The pieces of a building's help: what it does at this level or the next (null for a building that shows nothing),
// a supervisor's slot, and the costs of the upgrade.
Node* makeAbilityPanel(const OM_Building& building, bool next, float width);
Node* makeSupervisorSlotForHelp(OM_Building& building, int slot, MenuHandler tap);
Node* makeUpgradeCosts(OM_BuildingOfCity* building, Row upgrade);
