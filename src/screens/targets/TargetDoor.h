// The battles' door to the game: what the battle popup, its kingdom list, the dungeon map, the new lands and a
// report ask to start or go on with a battle, and what the battle messages ask of those screens. A request sends one
// command and shows nothing; a screen is shown and nothing is sent. The target screens reach the game through here,
// not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "scene/ScreenModes.h"
#include "wire/Row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OM_BattleInfo;
class OM_City;
class OM_Report;
class SFSArray;
class UI_FullPopup;
enum class BattleKind;
enum class PushKind;

// --- Requests for targets ---

// The kingdoms to attack, by the filter or the war-medal window the player has; returns the message switch.
int requestKingdomListForBattle(MsgFlags flags);
int requestKingdomListForBattleWithWarMedalClass(MsgFlags flags);
// One kingdom, by id or by name; the flags say which screen its answer goes to.
void requestKingdomForBattleWithID(int64_t countryId, MsgFlags flags);
void requestKingdomForBattle(const std::string& name, MsgFlags flags);
// The new tutorial's rival, on a message switch.
int requestKingdomForBattleWithIDForNewTutorial(int64_t countryId, MsgFlags flags);
// The kingdom that attacked, for a revenge from its report.
void requestKingdomForRevenge(int64_t countryId, int64_t mailId, int folder, int medalsLost, MsgFlags flags);
// Starts the war-medal window of the kingdom list afresh about the player's class.
void initPvpTargetListConfig(int warMedalClass);
// The standings of a dungeon's competition; false when there is none to ask for.
bool requestCompInfoDungeon2(int dungeonType);

// --- Requests for battles ---

// A query brings the opponent, whom the client then fights; the plain commands let the server fight. Those that wait
// on the replay open it first.
void sendMsg_AttackDungeonNQ(int stage);
void sendMsg_AttackDungeonExit(int stage);
// `stage` -1 enters the dungeon; `healChoice` is -1 unless the troops are to be healed for `jewels`.
void sendMsg_BattleWithMonster(std::string_view command, int stage, bool withSwitch, int healChoice, int jewels);
// The current city's battle, while it has one and the tables pass their check: nothing is fought without both.
OM_BattleInfo* battleToFight();
// Sends a battle on the message switch that its replay, opened first (ReplayDoor's openBattleReplay), waits on.
void sendBattle(std::string_view command, const SFSArray& body, MsgFlags flags, int switchId);
// The waiting announcement moves to the switch that a request asked again is tied to.
void resetAnimationMsgSwitch(int switchId);
// The jewels that a dungeon's entry or healing cost, for the logs.
void logBattleJewels(std::string_view message, int jewels, int dungeon, int stage, std::string_view command);
// A push notice to another kingdom: the battles tell the kingdom that was attacked.
void sendPushNotificationRequest(PushKind kind, OM_City* city, int64_t defenderId,
                                 const std::optional<std::string>& defenderName, const std::string& cityName);

// The kingdom's progress through the dungeons.
void sendMsg_AttackDungeonInfo(MsgFlags flags);

// --- Screens ---

// Whether the popup is the battle popup on its page of the new lands.
bool showsNewLandsPage(UI_FullPopup& popup);
void showFullPopupBattle(BattlePage page, bool useStoredTarget = false);
void showFullPopupBattle_ForRevenge();
void hideFullPopupBattle();
void refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold);
// The kingdom list in the order that the sort menu chose, at once or after a pause in which the spinner shows.
void refreshFullPopupPvpListFromSortByMenu();
void refreshKingdomListOrderAfter(double seconds);
// A tap on a city of the kingdom list selects it in the battle popup that shows the list; a tap beside the cities
// lets the selection go.
void selectCityForPvpList(Node* sender);
void resetSelectForPvpList();
// The tap on a dungeon's entrance on the dungeon map.
MenuHandler enterDungeonTap();
// A dungeon of the capital stays shut while a mission before it is still open.
bool isDungeonLock(int dungeonType);
// What the help of a dungeon shows, and of the troops recommended against its monsters.
void showHelpForDungeonInfoWithDungeonInfo(Row dungeon);
MenuHandler recommendedTroopsHelp();

// --- What a target screen needs of the rest of the game ---

// The hero popup, to choose who leads the battle that the city's battle information holds.
void showFullPopupManageHeroFromBattle(BattlePage page);
void showFullPopupManageHeroFromBattleForRevenge(BattlePage page);
void showFullPopupManageHeroFromReport();
// These tell the player why not when they refuse.
bool checkHeroCountIsNonZero();
bool checkAttackNewLandMaxHeroLevel(OM_City* target);
// Another kingdom's information, in the mode of the screen that asked.
void showFullPopupKingdomInformationGeneral(int mode);
void refreshInviteMembers();
// The confirmation that sends the scouts to the city that the battle information holds.
void showConfirmDispatchScouter();
// The city map shows the monsters' region of the current city.
void setMonsterRegeion();
