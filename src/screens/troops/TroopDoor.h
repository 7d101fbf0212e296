// The troops' door to the game: what the training and troop screens, the defense tower's scouts and magic flyers and
// the traps ask, and what the troop and defense messages ask of those screens. A request sends one command and shows
// nothing; a screen is shown and nothing is sent. The troop screens reach the game through here, not through the
// scene.
#pragma once

#include "engine/Callback.h"

#include <cstdint>
#include <string>

class Node;
class OM_BuildingOfCity;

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

// --- Help ---

enum class TroopHelp { SoldierStat, SoldierResearch, MagicUnit, Research };

MenuHandler troopHelp(TroopHelp tip);

// --- What a troop screen needs of the rest of the game ---

// The hero popup, to give the troops to a hero.
MenuHandler chooseHeroForTroops();
void transferSoldiers();
// The question whether to dismiss so many soldiers of a type, for the row that asked.
void showConfirmSoldierDismiss(int soldierType, int count, Node* unit);
