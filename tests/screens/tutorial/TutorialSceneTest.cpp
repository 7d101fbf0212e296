// How the scene starts, resumes and ends the later tutorials and the quest guides.
#include "core/Globals.h"
#include "engine/Actions.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "scene/SceneLayout.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

namespace {

Tutorial_Text* overlayOf(const Node* scene) {
    for (Node* child : scene->children())
        if (auto* layer = dynamic_cast<Tutorial_Text*>(child))
            return layer;
    return nullptr;
}

class TutorialScene : public testing::Test {
protected:
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        setSetting(Setting::NewTutorial, 1);
    }
    void TearDown() override { g_nQuestGuide = -1; }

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

TEST_F(TutorialScene, NothingStartsWhileTheLaterTutorialsAreOff) {
    setSetting(Setting::NewTutorial, 0);
    const std::size_t sent = game.host().sent().size();
    g_GameScene->startNewTutorialWithStep(8100, 7);
    g_GameScene->startNewTutorial(8200);
    EXPECT_EQ(game.host().sent().size(), sent);
    EXPECT_FALSE(g_bNewTutorial);
}

// Left alive, a quest guide's script could later lock the map with nothing on the screen.
TEST_F(TutorialScene, EndingAQuestGuideEndsItsScriptUnlessTheScriptHoldsIt) {
    Tutorial_Text* overlay = overlayOf(g_GameScene);
    ASSERT_TRUE(overlay);
    g_nQuestGuide = 5000;
    g_ScriptHeader = std::make_unique<OM_ScriptHeader>();
    g_ScriptHeader->locked = true;
    g_GameScene->checkEndQuestGuide();
    EXPECT_TRUE(g_ScriptHeader) << "a locked script keeps its guide";
    EXPECT_EQ(g_nQuestGuide, 5000);

    g_ScriptHeader->locked = false;
    overlay->showBoxText(0, 0, "5000_01");
    g_GameScene->checkEndQuestGuide();
    EXPECT_FALSE(g_ScriptHeader);
    EXPECT_EQ(g_nQuestGuide, -1);
    EXPECT_THAT(overlay->children(), testing::IsEmpty());
    EXPECT_EQ(overlay->opacity(), 0);
}

TEST_F(TutorialScene, ATrainingWaitWithNothingToWatchIsDone) {
    g_nDForNewTutorial = 250;
    g_GameScene->runAction(delay(60), SceneActionTag::kTutorialWait);
    EXPECT_TRUE(g_GameScene->checkTrainCompleteForNewTutorial());
    EXPECT_FALSE(g_GameScene->actionByTag(SceneActionTag::kTutorialWait)) << "the poll stops";
    EXPECT_TRUE(g_GameScene->actionByTag(SceneActionTag::kNextScript)) << "the script goes on shortly";
}

} // namespace
