// How the scene starts and resumes the later tutorials, and what their steps wait for.
#include "core/Globals.h"
#include "engine/Actions.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "scene/SceneLayout.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

namespace {

class TutorialScene : public testing::Test {
protected:
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        setSetting(Setting::NewTutorial, 1);
    }

    const HeadlessHost::Request& lastSent() { return game.host().sent().back(); }
};

struct Resume {
    int chapter;
    int step;
};

// A saved step from which the chapter's script cannot go on ends the chapter on the server instead.
TEST_F(TutorialScene, AResumeFromAStepThatIsNoResumePointClosesTheChapter) {
    for (const Resume resume : {Resume{8100, 7}, Resume{8700, 5}, Resume{8601, 5}, Resume{8150, 1}}) {
        SCOPED_TRACE(resume.chapter);
        g_GameScene->startNewTutorialWithStep(resume.chapter, resume.step);
        EXPECT_FALSE(g_bNewTutorial);
        EXPECT_EQ(g_nCurrentTutorialID, -1);
        ASSERT_EQ(lastSent().command, "new.tuto.step");
        const Row body(lastSent().envelope.getSFSArray("body"));
        EXPECT_EQ(body.getLong(0), g_Country->id);
        EXPECT_EQ(body.getInt(1), resume.chapter);
        EXPECT_EQ(body.getInt(2), -1);
    }
}

// Saved at the 6th Land's gate and taken up in the city, the chapter points at Battle again, then at the gate in
// its column.
TEST_F(TutorialScene, TheSixthLandsChapterTakenUpInTheCityLeadsToItsGateAgain) {
    g_GameScene->startNewTutorialWithStep(8900, 5);
    game.wait(0.5);
    ASSERT_TRUE(g_bNewTutorial);
    const OM_Script* command = g_GameScene->getCurrentScript();
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->is("MENU")) << command->keyword;
    EXPECT_EQ(g_nCurrentTutorialStep, 7);
    EXPECT_EQ(g_GameScene->getTutorialFocusType(), 0) << "over a button of the main menu";

    game.play("tap-picture ui_basic_menu_1D_battle");
    game.wait(1);
    EXPECT_EQ(g_nCurrentTutorialStep, 9);
    EXPECT_EQ(g_GameScene->getTutorialFocusType(), 1) << "over an entry of its second level";
}

TEST_F(TutorialScene, NothingStartsWhileTheLaterTutorialsAreOff) {
    setSetting(Setting::NewTutorial, 0);
    const std::size_t sent = game.host().sent().size();
    g_GameScene->startNewTutorialWithStep(8100, 7);
    g_GameScene->startNewTutorial(8200);
    EXPECT_EQ(game.host().sent().size(), sent);
    EXPECT_FALSE(g_bNewTutorial);
}

TEST_F(TutorialScene, ATrainingWaitWithNothingToWatchIsDone) {
    g_nDForNewTutorial = 250;
    g_GameScene->runAction(delay(60), SceneActionTag::kTutorialWait);
    g_GameScene->checkTrainCompleteForNewTutorial();
    EXPECT_FALSE(g_GameScene->actionByTag(SceneActionTag::kTutorialWait)) << "the poll stops";
    EXPECT_TRUE(g_GameScene->actionByTag(SceneActionTag::kNextScript)) << "the script goes on shortly";
}

} // namespace
