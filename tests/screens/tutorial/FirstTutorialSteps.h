// The first tutorial as a new ruler plays it, tap by tap: what each step shows once it is ready for the player, and
// what the player then does.
#pragma once

#include <string_view>

namespace first_tutorial {

// Pairs a script that waits for the game to be ready with a script that makes the player's move.
// The tests play the pairs in order through HeadlessGame, with a short wait between the two
// halves. Each move brings on the state that the next pair waits for, so a step can't be left out
// or played alone.
struct Step {
    // Waits for the steward's words where the step has some, otherwise for a fixed time.
    std::string_view shows;
    std::string_view does;
};

// Tests refer to steps by index from 0: step 13, for example, is the tap on building 94, and the
// arrow test's targets are numbered the same way. Adding or removing a step shifts those after it,
// so such numbers must move too. The last entry is also reached by size, as the victory test does
// to stop before its tap.
inline constexpr Step kSteps[] = {
    {R"(until "I am Elin")", "tap 500 300"},
    {R"(until "soldiers need a Barracks")", "tap 500 300"},
    {"wait 0.5", "tap-picture ui_basic_menu_1D_build"},
    {"wait 1", "tap-picture ui_basic_menu_2D_buildings"},
    {"wait 1.5", R"(tap tButtonTextConstruct beside "Barracks")"},
    {R"(until "where the streets cross")", "tap 500 300"},
    {"wait 0.5", "tap-picture ui_minipop_ok.png"},
    {R"(until "a jewel finishes it")", "tap 500 300"},
    {"wait 0.5", "tap-building 9"},
    {"wait 0.8", "tap tButtonTextSpeedup"},
    {"wait 0.8", R"(tap "Finish")"},
    {R"(until "The Barracks is ready")", "tap 500 300"},
    {R"(until "These are your stores")", "tap 500 300"},
    {"wait 0.5", "tap-building 94"},
    {R"(until "The grain is in your stores")", "tap 500 300"},
    {"wait 0.5", "tap-building 9"},
    {"wait 0.8", "tap tButtonTextTrain"},
    {"wait 1.2", R"(tap tButtonTextTrain beside "Wounded")"},
    {"wait 1", "tap-picture ui_Full_hero_stetBtn_max"},
    {"wait 0.5", "tap tButtonTextConfirm"},
    {R"(until "drilling in the yard")", "tap 500 300"},
    {"wait 0.5", "tap tButtonTextSpeedup"},
    {"wait 0.8", "tap tButtonTextInstantFinish"},
    {R"(until "soldiers are ready")", "tap 500 300"},
    {"wait 0.5", "tap tButtonTextComplete"},
    {"wait 0.6", "tap-picture ui_btn_main_home"},
    {R"(until "heroes come to the Hall of Heroes")", "tap 500 300"},
    {"wait 0.5", "tap-building 8"},
    {"wait 0.8", "tap tButtonTextHire"},
    {R"(until "asks no gold")", "tap 500 300"},
    {"wait 0.5", R"(tap tButtonTextHire beside "Aldric")"},
    {"wait 0.8", "tap tButtonTextConfirm"},
    {R"(until "your hero now")", "tap 500 300"},
    {R"(until "drive them out")", "tap 500 300"},
    {"wait 0.5", "tap-picture ui_basic_menu_1D_battle"},
    {"wait 1", "tap-picture ui_basic_menu_2D_emperors"},
    {R"(until "watch the battle")", "tap 500 300"},
    {"wait 0.5", R"(tap "Attack")"},
    {"wait 1.5", R"(tap "Attack")"},
    {R"(until "A fine first victory")", "tap 500 300"},
};

} // namespace first_tutorial
