// The first tutorial interrupted at each of its steps: Back only asks whether to leave, and staying goes on with the
// step as it was; a lost connection changes nothing; a spell in the background begins the tutorial again from its
// story, whose skip goes to the steward. The skip is the story's only: every later step waits for its own tap.
#include "core/Globals.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "tests/screens/tutorial/FirstTutorialSteps.h"

#include <gmock/gmock.h>

#include <span>
#include <string>

namespace {

using first_tutorial::kSteps;
using first_tutorial::Step;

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
