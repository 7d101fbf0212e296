// The guides' scripts, played by taps to their ends: the jewel shop's quest guide and the first look at the quests,
// which the quests' popup starts when it first opens.
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

namespace {

// gtest builds a new fixture for each test, so each one gets its own game, already in the city,
// and no guide state carries over from the test before.
class TutorialGuides : public testing::Test {
protected:
    HeadlessGame game;

    void SetUp() override { game.play("enter-city"); }

    static std::string said(std::string_view key) { return getStringForIPhone_Table_DBFirst(key, "ScriptText"); }
    // Compares with the words the table holds for the key, so a change of wording there does not
    // break the tests. False means that no label with those words was found.
    bool shows(std::string_view key) { return findLabel(TextPattern::literal(said(key))) != nullptr; }
    // Anywhere on the overlay but on the words.
    void tapAside() { game.tap({windowSize().width / 2, windowSize().height * 0.1f}); }
};

TEST_F(TutorialGuides, TheJewelShopsGuideSpeaksOnceAndEndsWithATap) {
    g_GameScene->startQuestGuide(5000);
    game.wait(0.5);
    EXPECT_EQ(g_nQuestGuide, 5000);
    EXPECT_TRUE(shows("kText_5000_01"));
    game.saveScreenshot(outputDir() + "/tutorial_jewel_guide.png");

    // This guide has a single text, so one tap must both take the words away and run the script
    // out, which drops the header and puts the guide's number back to -1.
    tapAside();
    game.wait(0.5);
    EXPECT_FALSE(shows("kText_5000_01"));
    EXPECT_FALSE(g_ScriptHeader) << "its script has run to its end";
    EXPECT_EQ(g_nQuestGuide, -1);
}

TEST_F(TutorialGuides, TheQuestsFirstScreenGuideSpeaksOnlyTheFirstTime) {
    game.play("tap-picture ui_basic_menu_1D_quest");
    game.wait(0.5);
    EXPECT_EQ(g_nFirstScreenGuide, 11);
    EXPECT_TRUE(shows("kText_A11_01"));
    tapAside();
    game.wait(0.5);
    EXPECT_TRUE(shows("kText_A11_02"));
    game.saveScreenshot(outputDir() + "/tutorial_first_screen_guide.png");
    tapAside();
    game.wait(0.5);
    EXPECT_FALSE(g_ScriptHeader);
    EXPECT_EQ(g_nFirstScreenGuide, -1);
    EXPECT_EQ(getFirstGuideConfig(11), 1) << "seen";

    // Leaves the quests and opens them a second time. The title is checked first, so that the
    // absence of the guide's words cannot come from a popup that never opened.
    game.play("back");
    game.wait(0.5);
    game.play("tap-picture ui_basic_menu_1D_quest");
    game.wait(0.5);
    EXPECT_TRUE(findLabel(TextPattern::literal(getStringForIPhone("tTitleTextQuest")))) << "the quests open";
    EXPECT_FALSE(shows("kText_A11_01"));
}

} // namespace
