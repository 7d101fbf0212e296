// The new lands' door to the game: what the land panels, the 6th land's map and its dungeons' bar ask, what the
// battle messages ask of them, and the lands' state and maps that the battle popup and the reports show. A request
// sends one command and shows nothing; a screen is shown and nothing is sent. The new-land screens reach the game
// through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "screens/items/ItemUse.h"
#include "screens/newlands/LandInfo.h"

#include <string>

class Node;
class OM_City;
class RowList;

// --- Requests ---

// The 6th land's dungeons and their state; its answer opens the land.
void requestCountryInfoC6(MsgFlags flags);
// Opens one of the 6th land's groups of dungeons.
void requestC6Unlock(int land);

// --- Screens ---

// The question whether to attack the next level of a dungeon, and the mode it is asked in: 0, or the count of
// attacks after which it offers not to ask again.
struct GoNextDungeonConfirm {
    Node* content = nullptr;
    int mode = 0;
};
GoNextDungeonConfirm allocUI_GoNextDungeonConfirm();

// The selected dungeon of the 6th land, and its information over the map.
void deselect6thDungeon();
void hide6thDungeonInfo();
// The tap on a dungeon of the 6th land's map.
MenuHandler sixthDungeonTap();
// The speed-up items for a dungeon's rest.
void showUseItem_ForC6Dungeon(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                              int dungeonId);
// The new lands' guide, gone once the player has followed it.
void hideNewLandGuide();
// After the dragon land's guide: on to the attack on a land of that kind.
void goAheadAttackNewLand(int cityType);

// --- The 6th land's rules ---

// While the land is unlocked but open to be seen only, tells the player so and answers true.
bool sixthLandRefuses();
bool isNotEnoughJewelFor6thDungeon();
bool isNotEnoughCostFor6thDungeon();

// --- A land's state, and its map in the battle popup ---

LandInfo getNewLandInfo(int land);
// The kingdom holds the land and has beaten its monsters.
bool isClearedLand(const OM_City* city);
// The base line, 0 to 4, that a threat stands at.
int getBaseLineIndexForNewLandUI(int threat);
// A land drawn as an island for the battle popup's carousel. The three functions after it take such a map and do
// nothing with any other node.
Node* allocUI_NewLand(int land, unsigned char mode);
void showBaseLineInfoNode(Node* map, bool show);
void selBaseLineForNewLandUI(Node* map, int index);
// While the map turns a base line's card, it takes no other.
bool isAniControlTroop(const Node* map);
// A land's map after a battle on it, showing what the battle changed: result mode 1 nothing, 2 the monsters' level
// rose, 3 the kingdom gained a stage. Modes 2 and 3 call the handler on the target when their animation ends.
Node* allocUI_NewLand(int land, unsigned char mode, int resultMode, unsigned char locked, unsigned char cleared,
                      int stage, int threat, Node* target, MenuHandler handler);
// The monsters' level, 1 to 6, that a threat shows on a land's map.
int getMonsterLevel(int threat);

// --- The dragon land ---

// The land that the dragons hold, which the settings may move.
int getDragonLandCityType();
// The picture of a land: the dragon land keeps its own wherever it lies.
int getDragonLandCityImageIndex(int cityType);

// --- Help ---

enum class NewLandHelp {
    ThreatOfMonster,
    ThreatOfMonster2,
    ThreatOfMonsterForNewUI,
    CityScore,
    CityScoreForNewUI,
    ControlScoreForNewUI,
    RequiredHeroLevel,
    RemainTime,
    BaseLine,
    LevelLimit6thDungeon,
    SoldierLimit6thDungeon,
    Unlock6thDungeon,
};

// What a help button shows of a land.
MenuHandler newLandHelp(NewLandHelp tip);
// The web pages on the 6th land, and on one kind of its lands.
MenuHandler sixthLandHelpPages();
MenuHandler sixthLandTypeHelp();

// --- What the lands' answers redraw ---

void refresh6thDungeonSelected();
void refreshNewLandMonsterInfo(int cityType);
void refreshNewLandThreatGage(int cityType);
void remove6thLandLockUI(int land);
void show6thLandMode(bool on);
void showAnimationNewLandIntro(int switchId);
void showAnimationNewLandUnlock();
void showDungeonEquipBonusHistory();
// The bar of a 6th land's dungeon shown, after its state changed.
void refresh6thDungeonStatus(int dungeonId);
// The watch over the monsters' return to the lands, which sends the land's regrowth when it is due.
void startRefreshTimeForRegen();
void stopRefreshTimeForRegen();
void restartRefreshTimeForRegen();
// Whether the main menu shows the 6th land's entry as open; false while the land is open to be seen only.
bool isActiveFor6thLand();

// --- The 6th land's map, as a city is entered or its figures change ---

void refreshCurrentCityFor6thLand();
void show6thDungeonInfo();
void show6thLandMainMenu(bool show);
void refresh6thDungeonInfoCostColor();
// The regrowth time on the country panel leads to the land it counts for.
void gotoNewLandFromRegenRemainTimeUI(Node* sender);
