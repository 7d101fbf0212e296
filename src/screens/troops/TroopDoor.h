// The troops' door to the game: what the training and troop screens, the defense tower's scouts and magic flyers and
// the traps ask, and what the troop and defense messages ask of those screens. A request sends one command and shows
// nothing; a screen is shown and nothing is sent. The troop screens reach the game through here, not through the
// scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "wire/Row.h"

#include <cstdint>
#include <optional>
#include <string>

class Node;
class OM_BuildingOfCity;
class OM_City;
class UI_FullPopup;
class RowList;

// --- Requests ---

// More room for the tower's magic flyers, or the flyers of one kind that it holds.
void requestUpgradeMagicFlyCapa();
void requestSetMagicFly(uint8_t soldierType, int count);

// The tower's reminders of the city go, as the player is back in it.
void removeNotificationWhenGoBackCity();

// --- Screens ---

// The troops of the city, opened from a training building to which Back returns.
void showFullPopupManageTroopsFromTrainingBuilding(OM_BuildingOfCity* building);
void hideFullPopupTrainingSoldier();
// The buttons of a training slot: speed it up, open it, collect it, choose how many to train.
void speedUpTraining(Node* sender);
void selectorActivateSlot(Node* sender);
void selectorComplete(Node* sender);
void showControlCountTrainingSoldier(Node* sender);
void showFullPopupManageScouter(int level, int buildingId, int buildingType);
void refreshFullPopupManageScouter();
void showFullPopupManageMagicFly(int level, int buildingId, int buildingType);
void refreshFullPopupManageMagicFly();
void showFullPopupInstallTrap();
void refreshFullPopupInstallTrap();
void hideFullPopupInstallTrap();
void showFullPopupTrapList(int mode);
void refreshFullPopupTrapList();

// --- What other screens ask of the troops' popups and rows ---

// The building that the open troops' popup goes back to, and its change; nothing while another popup is open.
OM_BuildingOfCity* getGoBackBuilding();
void setGoBackBuilding(OM_BuildingOfCity* building);
// The building whose soldiers `popup` trains; none when it is not the training popup.
OM_BuildingOfCity* getTrainingBuildingOf(UI_FullPopup* popup);
bool isFullPopupTrainingSoldierOpen();
// Whether `popup` is the installation of traps; if it is, its jewel costs are coloured anew.
bool refreshTrapCostJewelColor(UI_FullPopup* popup);
// The building and the slot of a training slot's row whose button sent the tap; none for another sender.
struct TrainingSlot {
    OM_BuildingOfCity* building = nullptr;
    int slot = 0;
};
std::optional<TrainingSlot> trainingSlotOf(Node* sender);
// What a soldier's row says of the soldier, for the help screens and the heroes' troop lists.
Node* makeSoldierInfoForHelp(int soldierType, int mode, float width);
Node* addAssignableToInfo(Row soldier, Node* parent, Point anchor, Point position, float fontSize, float markScale);
// Whether the city has room left to house one more soldier of the row's type, as the Train button reckons it.
bool hasRoomToHouse(const OM_City& city, Row soldier);

// --- Help ---

enum class TroopHelp { SoldierStat, SoldierResearch, MagicUnit, Research };

MenuHandler troopHelp(TroopHelp tip);

// --- What a troop screen needs of the rest of the game ---

// The hero popup, to give the troops to a hero.
MenuHandler chooseHeroForTroops();
void transferSoldiers();
// The question whether to dismiss so many soldiers of a type, for the row that asked.
void showConfirmSoldierDismiss(int soldierType, int count, Node* unit);
// --- What the buildings' popups and the city's answers ask of the troops ---

void requestCityInfoInstalledTrap(MsgFlags flags);
void requestCityInfoMagicFly(MsgFlags flags);
void trainingSoldier();
void requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags);
void requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags);
void stopSoldierFactoryAction();
void refreshFullPopupManageTroops();
void refreshSoldierFactory();
void refreshSoldierList();
void showUnlockedSoldierInfo(const RowList& soldierTypes);
void hideUnlockedSoldierInfo();
