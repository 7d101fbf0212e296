// The attendance chart given stamp counts that the realm never sends, and the bonus target given no prizes.
#include "core/Random.h"
#include "engine/Director.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/events/OM_RewardAttendance.h"
#include "scene/OrrimundLayer.h"
#include "screens/items/UI_AttendanceNode.h"
#include "screens/items/UI_SpinTargetNode.h"
#include "tests/support/Tables.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class AttendanceChart : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    static bool chartShown() {
        for (Node* node : director().runningScene()->descendants())
            if (dynamic_cast<UI_AttendanceNode*>(node))
                return true;
        return false;
    }

    HeadlessGame game;
};

// A count of 0 stamps no cell, and one past the month's last day has none: the stamp still ends and the chart closes.
TEST_F(AttendanceChart, AStampWithoutItsCellStillLetsThePlayerLeave) {
    for (const int stamps : {0, 32}) {
        g_Country->setAttendInfo(stamps, 0, SFSArray{Nested(SFSArray{Int(1), Int(3), Int(10), Int(10)})});
        g_CurrentScene->showAttendanceChart(true);
        game.wait(1);
        ASSERT_TRUE(chartShown()) << stamps;
        game.wait(6);
        EXPECT_FALSE(chartShown()) << stamps;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(AttendanceChart, ADrawThatHitsNoPrizeClaimsNothingRatherThanAnEarlierReward) {
    // Only the bronze set has a prize, and it wins every draw.
    constexpr int kBronze = 0, kSetWithoutPrizes = 3;
    installTable(Table::BaseRewardSelection, {{kBronze, 1, 0, 0, 1000, 1, 10000}});
    // The chart loads the set's sheet before it builds the target.
    UI_Common::loadPlist("newUI_attendance_ArrowSet_3.json");
    g_Country->chosenAttendanceReward = {3, 10, 10};
    const auto* target = UI_SpinTargetNode::allocUI_SpinTargetNode(kSetWithoutPrizes, false);
    EXPECT_EQ(target->drawnSector(), -1);
    const auto [kind, id, quantity] = g_Country->chosenAttendanceReward;
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(quantity, 0);
}

// The target strikes what the server drew for the arrow about to be shot, and draws its own only without it.
TEST_F(AttendanceChart, TheTargetStrikesTheServersDrawForTheNextArrow) {
    constexpr int kBronze = 0;
    installTable(Table::BaseRewardSelection, {{kBronze, 0, 0, 0, 1000, 1, 5000}, {kBronze, 1, 3, 10, 20, 5001, 10000}});
    UI_Common::loadPlist("newUI_attendance_ArrowSet_0.json");
    const ScopedRandomSource random([] { return 9; }); // the game's own roll: 10, the first sector
    const struct {
        SFSArray rolls;
        int claimed;
        int sector;
    } cases[] = {
        {SFSArray{Int(7000)}, 0, 1}, {SFSArray{Int(7000), Int(200)}, 1, 0}, {SFSArray{Int(200), Int(7000)}, 1, 1},
        {SFSArray{}, 0, 0},          {SFSArray{Int(7000)}, 1, 0},
    };
    for (const auto& each : cases) {
        g_Country->setAttendanceRolls(each.rolls);
        g_Country->attendanceRewardCount = each.claimed;
        const auto* target = UI_SpinTargetNode::allocUI_SpinTargetNode(kBronze, false);
        EXPECT_EQ(target->drawnSector(), each.sector) << each.rolls.size() << " " << each.claimed;
        EXPECT_EQ(g_Country->chosenAttendanceReward.kind, each.sector == 1 ? 3 : 0);
    }
}

} // namespace
