#include "hosts/headless/HeadlessGame.h"
#include "model/events/OM_Competition.h"
#include "scene/GameScene.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionGauge.h"
#include "screens/competition/UI_CompetitionPannel.h"
#include "screens/hud/UILayer.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct CompetitionScreens : testing::Test {
    HeadlessGame game;

    void SetUp() override { game.play("enter-city\nwait 2"); }

    UI_CompetitionPannel* panel(int index) { return g_GameScene->getuiLayer()->getCompetitionPannel(index); }
};

TEST(CompetitionFigures, ThePercentageNeitherOverflowsNorCountsWhatIsBelowOne) {
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(INT_MAX, 1), 100);
    EXPECT_GT(UI_Competition::getPercentage(INT_MAX, 1, 0), 2e11) << "uncapped, in 64 bits";
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(INT_MIN, 10), 0);
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(5, 0), 0);
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(1, 8), 12.5);
}

TEST_F(CompetitionScreens, TheGaugeFillsInSixteenStepsAndReachesTheLastOnlyAtTheGoal) {
    struct Case {
        int value;
        int goal;
        int index;
    };
    const Case cases[] = {{0, 100, -2}, {-5, 100, -2}, {3, 0, -2},    {1, 100, -1},   {1, 16, 0},    {2, 16, 1},
                          {50, 100, 7}, {51, 100, 8},  {99, 100, 14}, {100, 100, 15}, {250, 100, 15}};
    for (const Case& each : cases) {
        UI_CompetitionGauge* gauge = UI_CompetitionGauge::allocUI_CompetitionGauge(each.value, each.goal, 1);
        EXPECT_EQ(gauge->imageIndex(), each.index) << each.value << " of " << each.goal;
    }
}

TEST_F(CompetitionScreens, AValueThatKeepsTheStepLeavesTheGaugeAsItWas) {
    UI_CompetitionGauge* gauge = UI_CompetitionGauge::allocUI_CompetitionGauge(51, 100, 1);
    gauge->refreshGauge(52, false);
    EXPECT_EQ(gauge->imageIndex(), 8);
    gauge->setGoal(52);
    EXPECT_EQ(gauge->imageIndex(), 15) << "a new goal draws again";
}

TEST_F(CompetitionScreens, APanelOfAnIndexThatNoPanelHasOpensNothing) {
    for (int index : {4, -1, 72})
        g_GameScene->showCompetitionDetailWithPannel(index);
    EXPECT_EQ(g_GameScene->getCompetitionDetail(), nullptr);
    g_GameScene->showCompetitionDetailWithPannel(0);
    ASSERT_NE(g_GameScene->getCompetitionDetail(), nullptr);
    EXPECT_EQ(g_GameScene->getCompetitionDetail()->getMode(), kPersonalCompetition);
}

// A progress row of another competition makes the game ask for the list again, which replaces every record: the
// panels and the popups must not be left holding the old ones.
TEST_F(CompetitionScreens, ANewListLeavesNoPanelOrPopupWithTheOldCompetition) {
    ASSERT_NE(panel(0)->competition(), nullptr);
    const int running = panel(0)->competition()->id;
    g_GameScene->showCompetitionDetailWithPannel(0);
    ASSERT_NE(g_GameScene->getCompetitionDetail(), nullptr);

    const SFSArray otherCompetition{Int(running + 7), Int(3), Int(0), Int(0), Int(0)};
    setCompetitionProgress(Row(otherCompetition));
    EXPECT_EQ(g_GameScene->getCompetitionDetail(), nullptr);
    EXPECT_EQ(panel(0)->competition(), nullptr) << "the list is empty until the answer comes";
    EXPECT_EQ(panel(0)->refreshRemainTime(), 0);
    g_GameScene->refreshCompetitionRemainTime();

    game.play("wait 1");
    ASSERT_NE(panel(0)->competition(), nullptr);
    EXPECT_EQ(panel(0)->competition()->id, running) << "found again by its id in the new list";
}

} // namespace
