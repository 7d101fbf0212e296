// How the scene moves a script on over its tutorial layers, and keeps timed work to the command it was for.
#include "core/Globals.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "scene/SceneLayout.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tests/scene/SceneTest.h"

#include <sstream>

namespace {

// Starts in the game with the tutorial layers in place. A test loads a script with run(), lets
// taps, delays or waits act on it, and reads with at() how far it has come.
class ScriptHooksTest : public SceneTest {
protected:
    ScriptHooksTest() {
        enterGame();
        scene->initGameSceneForNewStart();
        // The overlay is found by its type among the scene's direct children; it stays null if
        // none is there.
        for (Node* child : scene->children())
            if (auto* layer = dynamic_cast<Tutorial_Text*>(child))
                overlay = layer;
    }
    // The script is a global and would outlive the test. This runs before the base destructor
    // resets the engine.
    ~ScriptHooksTest() override { g_ScriptHeader.reset(); }

    // A script of these lines, for this guidance, started at its first command.
    OM_ScriptHeader& run(std::initializer_list<std::string_view> lines, Guidance guidance, int number) {
        auto script = std::make_unique<OM_ScriptHeader>();
        script->scriptNumber = number;
        script->guidance = guidance;
        for (std::string_view line : lines) {
            std::vector<std::string> tokens;
            std::stringstream fields{std::string(line)};
            // Splits at the commas, so "TAP,0,0,0,0" becomes five tokens with the command first.
            for (std::string field; std::getline(fields, field, ',');)
                tokens.push_back(field);
            script->commandList.addNode(std::make_unique<OM_Script>(tokens, 0));
        }
        // Replaces and destroys the script of an earlier run(), so references that it returned are
        // no longer valid.
        g_ScriptHeader = std::move(script);
        g_ScriptHeader->startScript();
        return *g_ScriptHeader;
    }

    // The position of the current command, -1 when the script has none or has gone.
    static int at() { return g_ScriptHeader ? g_ScriptHeader->commandList.indexOf(g_ScriptHeader->currentScript) : -1; }

    Tutorial_Text* overlay = nullptr;
};

TEST_F(ScriptHooksTest, AQuestGuideThatHasEndedIsMovedOnByNothing) {
    g_nQuestGuide = 12;
    run({"TAP,0,0,0,0", "LOCKON,0,0,0,0", "TAP,0,0,0,0"}, Guidance::QuestGuide, 12);
    // One step leaves TAP at 0 for LOCKON at 1, which moves on without a tap, so the script rests
    // at 2.
    scene->doNextScript();
    EXPECT_EQ(at(), 2) << "LOCKON went on by itself";

    run({"TAP,0,0,0,0", "LOCKON,0,0,0,0", "TAP,0,0,0,0"}, Guidance::QuestGuide, 12);
    // With the guide ended, the same step has to leave the script at 0, and LOCKON is never
    // reached.
    scene->endQuestGuide();
    scene->doNextScript();
    EXPECT_EQ(at(), 0);
    EXPECT_FALSE(overlay->isTouchLocked()) << "no lock over a screen that shows nothing";
}

TEST_F(ScriptHooksTest, ADelayMovesOnlyTheCommandItWasFor) {
    g_bTutorial = true;
    // The delay is in milliseconds: 500 of them are over within the 0.6 seconds waited.
    run({"DELAY,500,0,0,0", "TAP,0,0,0,0", "TAP,0,0,0,0"}, Guidance::FirstTutorial, 9992);
    wait(0.6);
    EXPECT_EQ(at(), 1);

    run({"DELAY,500,0,0,0", "TAP,0,0,0,0", "TAP,0,0,0,0"}, Guidance::FirstTutorial, 9992);
    // Jumps to the last command while the delay is still pending; if it fired regardless, the
    // script would leave position 2.
    scene->goToScript(g_ScriptHeader->commandList.at(2));
    wait(0.6);
    EXPECT_EQ(at(), 2) << "skipped past the delay";

    // The second run() replaces the script while its delay is pending, so the delay must not move
    // the new one.
    run({"DELAY,500,0,0,0", "TAP,0,0,0,0"}, Guidance::FirstTutorial, 9992);
    run({"TAP,0,0,0,0", "TAP,0,0,0,0"}, Guidance::FirstTutorial, 9992);
    wait(0.6);
    EXPECT_EQ(at(), 0) << "the script that took the delayed one's place";
}

TEST_F(ScriptHooksTest, ALaterDelayedNextCommandTakesTheEarliersPlace) {
    g_bTutorial = true;
    run({"TAP,0,0,0,0", "TAP,0,0,0,0", "TAP,0,0,0,0"}, Guidance::FirstTutorial, 9992);
    // If both requests counted, the script would stand at 2 after the wait and not at 1.
    scene->doNextScriptWithDelay(0.2);
    scene->doNextScriptWithDelay(0.2);
    wait(0.5);
    EXPECT_EQ(at(), 1);

    scene->doNextScriptWithDelay(0.2);
    // This step goes from 1 to 2 at once, so the request still pending finds its command gone and
    // does nothing.
    scene->doNextScript();
    wait(0.5);
    EXPECT_EQ(at(), 2) << "the command that the delayed one was for had gone on already";
}

TEST_F(ScriptHooksTest, AConstructionWaitWithNothingToWatchIsOverAfterItsPause) {
    g_bNewTutorial = true;
    g_nCurrentTutorialID = 8200;
    run({"WAIT,1,9,0,0", "TAP,0,0,0,0"}, Guidance::NewTutorial, 8200);
    wait(0.1);
    EXPECT_EQ(at(), 0);
    // Together with the first wait this makes 0.4 seconds, by when the pause is over and WAIT has
    // given way to TAP.
    wait(0.3);
    EXPECT_EQ(at(), 1);
    EXPECT_EQ(scene->actionByTag(SceneActionTag::kTutorialWait), nullptr) << "no poll is left behind";
}

TEST_F(ScriptHooksTest, EveryGuidanceStartsWithTheOverlayOpenToTaps) {
    g_bNewTutorial = true;
    g_nCurrentTutorialID = 8200;
    // LOCKON locks the overlay and moves on by itself, which gives the next chapter a lock to
    // clear.
    run({"LOCKON,0,0,0,0", "TAP,0,0,0,0"}, Guidance::NewTutorial, 8200);
    ASSERT_TRUE(overlay->isTouchLocked());
    // A chapter without a script of its own, so that nothing of it locks the overlay again.
    overlay->startNewTutorial(8999);
    EXPECT_FALSE(overlay->isTouchLocked()) << "the next chapter does not start with the last one's lock";
}

} // namespace
