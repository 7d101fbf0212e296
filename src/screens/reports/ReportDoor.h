// The reports' door to the game: what the report of a battle, a look or a dungeon's stage asks, and what the battle
// messages ask of the report on show. A request sends one command and shows nothing; a screen is shown and nothing is
// sent. The report screens and the battle messages reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "scene/ScreenModes.h"

class OM_Report;

// The mode of the report that follows one's own battle or scouting; a mail's report and the tutorial's open others.
inline constexpr int kReportAfterBattleMode = 2;

// --- Requests ---

// The log of the battle that a report tells of; without one, of the report that the country holds.
void askBattleLog(OM_Report* report, MsgFlags flags);

// --- Screens ---

// The report after one's own battle closes the hero popup that sent the hero.
void showFullPopupReport(int mode, OM_Report* report);
// Whether the report popup is the one on show, and the battle popup's page that its battle was chosen on.
bool isFullPopupReportShown();
BattlePage reportBattleTab();
void refreshFullPopupReport(int tab);
void hideFullPopupReport();
// A dungeon's cool-down, on the report or on the battle popup's dungeon page.
void refreshDungeonSpeedupStatus();
// The equipment that a dungeon's stage gave, coming into its place on the report.
void startEarnedEquipAniNode();
// A dungeon's report is left through the server, and a won stage asks first; `leaveBack` returns to the screen that
// the dungeon was entered from.
void leaveDungeonReport(bool leaveBack);
// Out of a dungeon's report: home, or back to the screen that the battle began from.
void selectorHome_FromDungeonReport();
void selectorBack_FromDungeonReport();

// --- Help ---

enum class ReportHelp { WarMedalClass, EarnedItem };

MenuHandler reportHelp(ReportHelp tip);
