// The troops' door to the game: what the training and troop screens, the defense tower's scouts and magic flyers and
// the traps ask, and what the troop and defense messages ask of those screens. A request sends one command and shows
// nothing; a screen is shown and nothing is sent. The troop screens reach the game through here, not through the
// scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"

#include <cstdint>
#include <string>

class Node;
class OM_BuildingOfCity;

// --- Requests ---

// More room for the tower's magic flyers, or the flyers of one kind that it holds.
void enlargeMagicFlyers();
void setMagicFlyers(uint8_t soldierType, int count);
void askTraps(MsgFlags flags);

// --- Screens ---

// The troops of the city, opened from a training building to which Back returns.
void showTroopsFrom(OM_BuildingOfCity* building);
void hideTraining();
// The buttons of a training slot: speed it up, open it, collect it, choose how many to train.
void speedUpTraining(Node* sender);
void selectorActivateSlot(Node* sender);
void selectorComplete(Node* sender);
void showControlCountTrainingSoldier(Node* sender);
void showScouts(int level, int buildingId, int buildingType);
void refreshScouts();
void showMagicFlyers(int level, int buildingId, int buildingType);
void refreshMagicFlyers();
void showTrapInstallation();
void refreshTrapInstallation();
void hideTrapInstallation();
void showTrapList(int mode);
void refreshTrapList();
// The balloons over the tower and over the alliance's office.
void refreshTowerBalloon();
void refreshOfficeBalloon();

// --- Help ---

enum class TroopHelp { SoldierStat, SoldierResearch, MagicUnit, Research };

MenuHandler troopHelp(TroopHelp tip);

// --- What a troop screen needs of the rest of the game ---

// The hero popup, to give the troops to a hero.
MenuHandler chooseHeroForTroops();
void transferSoldiers();
// The question whether to dismiss so many soldiers of a type, for the row that asked.
void showConfirmSoldierDismiss(int soldierType, int count, Node* unit);
// The question whether to visit the kingdom that gave a trap.
void offerVisit(int64_t countryId, const std::string& name);
