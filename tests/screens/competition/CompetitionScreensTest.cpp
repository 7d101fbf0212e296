/*
 * Drives a headless game into the city and checks the competition panels, gauge, reward sharing
 * and enemy choice against exact figures. Most tests open a popup through the game scene, call the
 * handlers its buttons would call, and read the result back from the popup. Replies of the server
 * are imitated by passing hand-built rows straight to the model, so the model must be filled
 * before the popup that shows it is opened. Where an answer or a delayed switch is awaited, time
 * moves on by the script's wait commands.
 */
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/events/OM_Competition.h"
#include "scene/GameScene.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionAllianceRewardShare.h"
#include "screens/competition/UI_CompetitionGauge.h"
#include "screens/competition/UI_CompetitionPannel.h"
#include "screens/competition/UI_SetAllianceEnemy.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture for each test, so each one starts from its own game, already in the
// city. The global scene is used without a null check below and relies on this entry.
struct CompetitionScreens : testing::Test {
    HeadlessGame game;

    void SetUp() override { game.play("enter-city\nwait 2"); }

    UI_CompetitionPannel* panel(int index) { return g_GameScene->getuiLayer()->getCompetitionPannel(index); }
};

TEST(CompetitionFigures, ThePercentageNeitherOverflowsNorCountsWhatIsBelowOne) {
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(INT_MAX, 1), 100);
    // A third argument of 0 lifts the cap of 100. 2147483647 * 100 is about 2.147e11, far beyond
    // 32 bits, so the product has to be formed in a wider type to pass.
    EXPECT_GT(UI_Competition::getPercentage(INT_MAX, 1, 0), 2e11) << "uncapped, in 64 bits";
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(INT_MIN, 10), 0);
    // A goal of 0 gives 0 instead of a division by zero; the next line shows that fractions are
    // kept, as 1 of 8 is 12.5.
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(5, 0), 0);
    EXPECT_DOUBLE_EQ(UI_Competition::getPercentage(1, 8), 12.5);
}

TEST_F(CompetitionScreens, TheGaugeFillsInSixteenStepsAndReachesTheLastOnlyAtTheGoal) {
    struct Case {
        int value;
        int goal;
        int index;
    };
    // Index -2 means no progress or no goal, -1 a progress too small for the first step, and 0 to
    // 15 are the sixteen steps. One sixteenth gives 0 and two give 1. The steps are not a plain
    // rounding down: 50 of 100 gives 7 while 51 already gives 8, yet 99 stays at 14. Anything
    // above the goal stays at 15.
    const Case cases[] = {{0, 100, -2}, {-5, 100, -2}, {3, 0, -2},    {1, 100, -1},   {1, 16, 0},    {2, 16, 1},
                          {50, 100, 7}, {51, 100, 8},  {99, 100, 14}, {100, 100, 15}, {250, 100, 15}};
    for (const Case& each : cases) {
        UI_CompetitionGauge* gauge = UI_CompetitionGauge::allocUI_CompetitionGauge(each.value, each.goal, 1);
        EXPECT_EQ(gauge->imageIndex(), each.index) << each.value << " of " << each.goal;
    }
}

TEST_F(CompetitionScreens, AValueThatKeepsTheStepLeavesTheGaugeAsItWas) {
    UI_CompetitionGauge* gauge = UI_CompetitionGauge::allocUI_CompetitionGauge(51, 100, 1);
    // 52 of 100 is still step 8, but the new value must be kept all the same: the goal of 52 set
    // next gives 52 of 52 and so index 15, whereas a gauge that still held 51 would be short of
    // its goal.
    gauge->refreshGauge(52, false);
    EXPECT_EQ(gauge->imageIndex(), 8);
    gauge->setGoal(52);
    EXPECT_EQ(gauge->imageIndex(), 15) << "a new goal draws again";
}

TEST_F(CompetitionScreens, APanelOfAnIndexThatNoPanelHasOpensNothing) {
    // Just past the range, below it and far beyond it. Index 0 is opened afterwards to show that
    // the scene was able to open a popup and that the refusals came from the index.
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
    // The id is copied now because the record behind the pointer is replaced further down; the
    // pointer itself must not be used after that.
    const int running = panel(0)->competition()->id;
    g_GameScene->showCompetitionDetailWithPannel(0);
    ASSERT_NE(g_GameScene->getCompetitionDetail(), nullptr);

    // The first field is the competition's id. Seven more than the running one matches no
    // competition shown by the panel, which is what sets off the new request.
    const SFSArray otherCompetition{Int(running + 7), Int(3), Int(0), Int(0), Int(0)};
    setCompetitionProgress(Row(otherCompetition));
    EXPECT_EQ(g_GameScene->getCompetitionDetail(), nullptr);
    EXPECT_EQ(panel(0)->competition(), nullptr) << "the list is empty until the answer comes";
    EXPECT_EQ(panel(0)->refreshRemainTime(), 0);
    // Nothing is asserted about this call: it has to get through while the panels have no
    // competition to read a time from.
    g_GameScene->refreshCompetitionRemainTime();

    // Gives the answer time to arrive; before this the panel has no competition, after it the
    // panel has one again.
    game.play("wait 1");
    ASSERT_NE(panel(0)->competition(), nullptr);
    EXPECT_EQ(panel(0)->competition()->id, running) << "found again by its id in the new list";
}

} // namespace

namespace {

// Builds one member row for each progress, in the given order, with the progress in the last
// field. Braced values are evaluated from left to right, so the name is made after id++ has run:
// the member with id 900 is called "Member 901".
SFSArray memberRows(std::initializer_list<int> progresses) {
    SFSArray rows;
    std::int64_t id = 900;
    for (int progress : progresses)
        rows.add(SFSArray{Long(1), Long(id++), Utf("Member " + std::to_string(id)), Int(0), Int(0), Int(0), Int(0),
                          Int(0), Int(progress)});
    return rows;
}

struct RewardShare : CompetitionScreens {
    // The realm's alliance part: 3 of a goal of 30 earns the first prize, 20000 gold.
    UI_CompetitionAllianceRewardShare* open(const SFSArray& members) {
        // The progress is set before either popup is opened, so that they are built with the prize
        // already earned. The share popup is then opened over the detail of panel 0; a test must
        // still check the returned pointer for null.
        g_nCompetitionProgress[kAllianceCompetition] = 3;
        g_GameScene->showCompetitionDetailWithPannel(0);
        g_GameScene->showCompetitionAllianceRewardShare(Rows(members));
        return g_GameScene->getCompetitionAllianceRewardShare();
    }

    // Reads the shares from the top line down, so a comparison also fixes which lines get the left
    // over units.
    static std::vector<int> counts(UI_CompetitionAllianceRewardShare* share) {
        std::vector<int> values;
        for (int index = 0; index < share->memberCount(); ++index)
            values.push_back(share->line(index)->getValue());
        return values;
    }
};

TEST_F(RewardShare, ThePrizeIsSharedEquallyOrByProgressWithTheLeftOverFromTheTop) {
    UI_CompetitionAllianceRewardShare* share = open(memberRows({5, 3, 0}));
    ASSERT_NE(share, nullptr);
    ASSERT_EQ(share->total(), 20000);
    EXPECT_EQ(share->remaining(), 20000) << "nothing given at first";

    share->shareWithBalance();
    // 20000 / 3 is 6666 with 2 left over, and these go one each to the two top lines. The three
    // shares add up to the whole prize again.
    EXPECT_EQ(counts(share), (std::vector<int>{6667, 6667, 6666}));
    EXPECT_EQ(share->remaining(), 0);
    share->shareWithWeight();
    // The progresses 5, 3 and 0 add up to 8, so the lines get 20000 * 5 / 8 = 12500, 20000 * 3 / 8
    // = 7500 and nothing.
    EXPECT_EQ(counts(share), (std::vector<int>{12500, 7500, 0}));
    share->shareReset();
    EXPECT_EQ(counts(share), (std::vector<int>{0, 0, 0}));
    // A line may rise to its own value plus whatever is still unshared; after the reset that is 0
    // + 20000.
    EXPECT_EQ(share->line(1)->getMaximum(), 20000);
}

TEST_F(RewardShare, AMembersLineTypesItsShareLeftOfItsSlider) {
    UI_CompetitionAllianceRewardShare* share = open(memberRows({5}));
    ASSERT_NE(share, nullptr);
    // The control is looked for by its type among the line's direct children, since the line is
    // only asked for its nodes here. The assertion below covers a missing control as well as a
    // missing box or slider.
    const CountControl* control = nullptr;
    for (Node* child : share->line(0)->children())
        if (const auto* found = dynamic_cast<const CountControl*>(child))
            control = found;
    ASSERT_TRUE(control && control->entryBox() && control->slider());
    EXPECT_LT(rightOf(control->entryBox()), leftOf(control->slider()));
}

TEST_F(RewardShare, WeightsOfNothingShareEquallyAndLoweringOneLineFreesItsPartForEveryLine) {
    // No weight is above zero, and a plain sum would be -4. Sharing by weight must then fall back
    // to equal parts instead of dividing by zero or handing out negative shares.
    UI_CompetitionAllianceRewardShare* share = open(memberRows({0, -4, 0}));
    ASSERT_NE(share, nullptr);
    share->shareWithWeight();
    EXPECT_EQ(counts(share), (std::vector<int>{6667, 6667, 6666}));
    // Lowering the top line from 6667 to 6000 frees 667. The freed part raises the limit of the
    // other lines too: the third may now go up to 6666 + 667 = 7333.
    share->line(0)->setUnitCount(6000, true);
    EXPECT_EQ(share->remaining(), 667);
    EXPECT_EQ(share->line(2)->getMaximum(), 6666 + 667);
}

TEST_F(RewardShare, NoMoreLinesThanThePopupHolds) {
    SFSArray rows;
    // 501 members with different ids, so that none can be dropped as a duplicate. The expected
    // count is the popup's own limit; if that is ever raised past 501, more rows are needed here.
    for (int n = 0; n < 501; ++n)
        rows.add(SFSArray{Long(1), Long(2000 + n), Utf("M"), Int(0), Int(0), Int(0), Int(0), Int(0), Int(1)});
    UI_CompetitionAllianceRewardShare* share = open(rows);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->memberCount(), UI_CompetitionAllianceRewardShare::kMostMembers);
}

struct EnemyChoice : CompetitionScreens {
    static constexpr std::int64_t A = 5001000, B = 5001001, C = 5001002;

    // The enemies are set before the popup opens, which starts with A in slot 0 and B in slot 1.
    // The candidate rows are in another order, C, A, B, so row tags 0, 1 and 2 differ from the
    // slots and a mix-up of the two would show.
    UI_SetAllianceEnemy* open() {
        SFSArray enemies;
        enemies.add(SFSArray{Long(A), Utf("Alder")});
        enemies.add(SFSArray{Long(B), Utf("Birch")});
        setEnemyAllianceInfo(Rows(enemies));
        SFSArray candidates;
        candidates.add(SFSArray{Long(C), Utf("Cedar")});
        candidates.add(SFSArray{Long(A), Utf("Alder")});
        candidates.add(SFSArray{Long(B), Utf("Birch")});
        g_GameScene->showSetAllianceEnemy(Rows(candidates));
        return g_GameScene->getSetAllianceEnemy();
    }

    // Stands in for the tapped button: the handlers read the sender's tag. Its meaning depends on
    // the handler: a slot for removing, a candidate row for selecting, an order for the switch.
    static Node* tagged(int tag) {
        Node* sender = makeNode();
        sender->setTag(tag);
        return sender;
    }
};

TEST_F(EnemyChoice, OnlyAChangeThatMeansSomethingCanBeApplied) {
    UI_SetAllianceEnemy* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isApplyEnabled()) << "nothing changed";
    // The slots go from A, B to A alone, then to none. Merely dropping B leaves nothing new to
    // apply, but clearing both slots does count as a change.
    popup->selectorRemoveAllianceName(tagged(1));
    EXPECT_FALSE(popup->isApplyEnabled()) << "only A, which is an enemy already";
    popup->selectorRemoveAllianceName(tagged(0));
    EXPECT_TRUE(popup->isApplyEnabled()) << "no enemies at all";
    // Selecting fills the first empty slot: B takes slot 0 and A slot 1, the reverse of the start,
    // and the order alone is enough to allow applying. With both slots full, a further choice
    // takes the place of the second.
    popup->selectAlliance(tagged(2)); // B, third in rank order
    popup->selectAlliance(tagged(1)); // A
    EXPECT_EQ(popup->chosenEnemy(0), B);
    EXPECT_EQ(popup->chosenEnemy(1), A);
    EXPECT_TRUE(popup->isApplyEnabled()) << "the two swapped";
    popup->selectAlliance(tagged(0)); // C replaces the second
    EXPECT_EQ(popup->chosenEnemy(1), C);
    popup->selectAlliance(tagged(0));
    EXPECT_EQ(popup->chosenEnemy(1), -1) << "a second tap empties its slot";
    popup->selectAlliance(tagged(7));
    EXPECT_EQ(popup->chosenEnemy(1), -1) << "no such row";
}

// A chosen enemy's name stands 8 points into its row and may take the rest of the row: a long one is shrunk to it.
TEST_F(EnemyChoice, AChosenNameTakesItsRowLessEightPoints) {
    // Forty wide letters, meant to be wider than the row so that the shrinking takes effect. With
    // no candidates listed below, the text can be found as the chosen name alone.
    const std::string longName(40, 'W');
    SFSArray enemies;
    enemies.add(SFSArray{Long(A), Utf(longName)});
    setEnemyAllianceInfo(Rows(enemies));
    g_GameScene->showSetAllianceEnemy(Rows(SFSArray{}));
    const UI_SetAllianceEnemy* popup = g_GameScene->getSetAllianceEnemy();
    ASSERT_NE(popup, nullptr);
    const TextLabel* name = nullptr;
    for (Node* node : popup->descendants())
        if (auto* label = dynamic_cast<const TextLabel*>(node); label && label->text() == longName)
            name = label;
    ASSERT_NE(name, nullptr);
    const Rect row = name->parent()->worldBox();
    // World boxes are measured after scaling, the 8 points before it. With a row drawn at half its
    // size, for example, the name would have to start 4 world units in.
    const float scale = row.width / name->parent()->contentSize().width;
    EXPECT_FLOAT_EQ(name->worldBox().x, row.x + 8 * scale);
    EXPECT_NEAR(name->worldBox().right(), row.right(), 0.01f);
}

// A tapped alliance's box takes the check mark of the slot that it fills: the mark covers that box and no other place.
TEST_F(EnemyChoice, TheCheckMarkCoversTheTappedBox) {
    ASSERT_NE(open(), nullptr);
    game.play("tap-picture box_checkbg.png beside \"Cedar\"");
    const UI_SetAllianceEnemy* popup = g_GameScene->getSetAllianceEnemy();
    ASSERT_NE(popup, nullptr);
    // Both slots were taken by A and B, so the tap on Cedar replaces the second.
    EXPECT_EQ(popup->chosenEnemy(1), C);
    std::vector<Rect> boxes;
    for (const Sprite* box : picturesWithin(*popup, "box_checkbg.png"))
        boxes.push_back(box->worldBox());
    int marks = 0;
    // Hidden marks are skipped, as they may stand anywhere. The final count of two, for A and C,
    // makes sure that the loop did not pass by finding no visible mark at all.
    for (const Sprite* mark : picturesWithin(*popup, "box_checkbg_pressed.png")) {
        if (!mark->isVisible())
            continue;
        ++marks;
        EXPECT_TRUE(std::ranges::any_of(boxes, [&](const Rect& box) { return box == mark->worldBox(); }))
            << "a mark at " << mark->worldBox().x << ", " << mark->worldBox().y;
    }
    EXPECT_EQ(marks, 2);
}

TEST_F(EnemyChoice, TheOrderSwitchNeverLeavesTheSpinnerUp) {
    UI_SetAllianceEnemy* popup = open();
    ASSERT_NE(popup, nullptr);
    // Three switches without any time passing between them: the later ones arrive while the first
    // is still pending. After the wait the last request counts, and no earlier one may have left
    // the spinner up.
    popup->showToggleView(tagged(1));
    popup->showToggleView(tagged(0));
    popup->showToggleView(tagged(1));
    game.play("wait 0.5");
    EXPECT_EQ(popup->orderMode(), 1);
    EXPECT_FALSE(g_GameScene->isSpinnerShown());

    popup->showToggleView(tagged(0));
    EXPECT_TRUE(g_GameScene->isSpinnerShown());
    // Closes the popup while its switch is pending. The spinner belongs to the scene and outlives
    // the popup, so it must still be taken down.
    g_GameScene->hideSetAllianceEnemy();
    game.play("wait 0.5");
    EXPECT_FALSE(g_GameScene->isSpinnerShown()) << "the popup went before its switch";
}

} // namespace
