// The first tutorial interrupted at each of its steps: Back only asks whether to leave, and staying goes on with the
// step as it was; a lost connection changes nothing; a spell in the background begins the tutorial again from its
// story, whose skip goes to the steward. The skip is the story's only: every later step waits for its own tap.
#include "core/Globals.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"

#include <gmock/gmock.h>

#include <span>
#include <string>

namespace {

// What a step shows once it is ready for the player, and what the player then does.
struct Step {
    std::string_view shows;
    std::string_view does;
};

// The first tutorial as a new ruler plays it, tap by tap.
constexpr Step kSteps[] = {
    {R"(until "I am Elin")", "tap 500 300"},
    {R"(until "soldiers need a Barracks")", "tap 500 300"},
    {"wait 0.5", "tap-picture ui_basic_menu_1D_build"},
    {"wait 1", "tap-picture ui_basic_menu_2D_buildings"},
    {"wait 1.5", R"(tap tButtonTextConstruct beside "Barracks")"},
    {R"(until "where the streets cross")", "tap 500 300"},
    {"wait 0.5", "tap-picture ui_minipop_ok.png"},
    {R"(until "builders will hurry")", "tap 500 300"},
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
    {"wait 1", "tap tButtonTextConfirm"},
    {R"(until "drilling in the yard")", "tap 500 300"},
    {"wait 0.5", R"(tap "Collect")"},
    {"wait 0.6", "tap-picture ui_btn_main_home"},
    {R"(until "heroes come to the Hall of Heroes")", "tap 500 300"},
    {"wait 0.5", "tap-building 8"},
    {"wait 0.8", "tap tButtonTextHire"},
    {R"(until "asks no gold")", "tap 500 300"},
    {"wait 0.5", R"(tap tButtonTextHire beside "Sir Aldric")"},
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

class FirstTutorialInterrupted : public testing::Test {
protected:
    HeadlessGame game{{.firstTutorial = true}};

    void playUpTo(std::size_t step) {
        for (const Step& each : std::span(kSteps).first(step)) {
            game.play(each.shows);
            game.play("wait 0.3");
            game.play(each.does);
        }
        game.play(kSteps[step].shows);
        game.play("wait 0.3");
    }

    // The kingdom is handed over, and the city plays.
    void expectTheKingdomBegins() {
        game.play("until-sent country.tuto.end\nuntil tStringLogin_ChooseYourCountryType\ntap 200 400\n"
                  "tap tStringLogin_ButtonTextChoose\nuntil-sent country.type.c\nwait 3");
        EXPECT_TRUE(g_Country && g_Country->tutorialFinished);
        EXPECT_FALSE(g_bTutorial);
    }
};

TEST_F(FirstTutorialInterrupted, BackAtAnyStepOnlyAsksAndStayingGoesOn) {
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        SCOPED_TRACE(kSteps[step].shows);
        game.play(kSteps[step].shows);
        EXPECT_FALSE(findPicture("bg_skip")) << "no skip past the story";
        game.play("wait 0.3\nback\nuntil \"Leave Orrimund?\"\ntap \"Stay\"\nwait 0.3");
        ASSERT_TRUE(g_bTutorial && g_ScriptHeader);
        game.play(kSteps[step].does);
    }
    expectTheKingdomBegins();
}

// The tutorial plays without the server: the realm going away at any step changes nothing, and is back for its end.
TEST_F(FirstTutorialInterrupted, ALostConnectionAtAnyStepChangesNothing) {
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        SCOPED_TRACE(kSteps[step].shows);
        game.play(kSteps[step].shows);
        game.play("wait 0.3\nrealm drop\nwait 0.5");
        ASSERT_TRUE(g_bTutorial && g_ScriptHeader);
        game.play(kSteps[step].does);
    }
    expectTheKingdomBegins();
}

TEST_F(FirstTutorialInterrupted, TheBackgroundAtAnyStepBeginsTheTutorialAgain) {
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        SCOPED_TRACE(kSteps[step].shows);
        playUpTo(step);
        game.play("background\nskip 30\nforeground\nuntil \"Three winters ago\"\nwait 1\ntap-picture bg_skip");
        ASSERT_TRUE(g_bTutorial && g_ScriptHeader);
        // The story's skip leads to the steward, on the city as the realm keeps it: the tutorial's work is gone.
        game.play(R"(until "I am Elin")"
                  "\nexpect \"450\"\nexpect \"240\"");
    }
    playUpTo(std::size(kSteps) - 1);
    game.play(kSteps[std::size(kSteps) - 1].does);
    expectTheKingdomBegins();
}

// The story's skip, whenever in the story it is tapped, leads to the steward, and the tutorial plays on from there.
TEST_F(FirstTutorialInterrupted, ASkipAtAnyMomentOfTheStoryLeadsToTheStewardAndThePlayGoesOn) {
    game.play(kSteps[0].shows);
    for (const std::string_view moment :
         {"wait 1", R"(until "Three winters ago")", R"(until "Now the banners")", "wait 3"}) {
        SCOPED_TRACE(moment);
        game.play("background\nskip 30\nforeground");
        game.play(moment);
        game.play("tap-picture bg_skip");
        game.play(kSteps[0].shows);
        ASSERT_TRUE(g_bTutorial && g_ScriptHeader);
        EXPECT_FALSE(findPicture("bg_skip"));
    }
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        SCOPED_TRACE(kSteps[step].shows);
        game.play(kSteps[step].shows);
        game.play("wait 0.3");
        game.play(kSteps[step].does);
    }
    expectTheKingdomBegins();
}

} // namespace
