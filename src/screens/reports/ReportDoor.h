// The reports' door to the game: what the report of a battle, a look or a dungeon's stage asks, and what the battle
// messages ask of the report on show. A request sends one command and shows nothing; a screen is shown and nothing is
// sent. The report screens and the battle messages reach the game through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"

class OM_Report;

// --- Requests ---

// The log of the battle that a report tells of; without one, of the report that the country holds.
void askBattleLog(OM_Report* report, MsgFlags flags);

// --- Screens ---

// The report after one's own battle closes the hero popup that sent the hero.
void showReport(int mode, OM_Report* report);
void refreshReport(int tab);
void hideReport();
// A dungeon's cool-down, on the report or on the battle popup's dungeon page.
void refreshDungeonCooldown();
// The equipment that a dungeon's stage gave, coming into its place on the report.
void playEarnedEquipment();
// Out of a dungeon's report: home, or back to the screen that the battle began from.
void leaveDungeonReportHome();
void leaveDungeonReportBack();

// --- Help ---

enum class ReportHelp { WarMedalClass, EarnedItem };

MenuHandler reportHelp(ReportHelp tip);
