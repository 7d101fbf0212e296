// The tower's side of the scouts' screen: its picture, its capacity and its scouting power.
#include "hosts/headless/HeadlessGame.h"
#include "screens/troops/UI_DefenseTowerScoutInfo.h"

#include <gmock/gmock.h>

namespace {

class ScoutPane : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

// The pane begins at the list's frame; what it shows keeps off that edge, the help marks around the titles too.
TEST_P(ScoutPane, NothingTouchesTheFrameAtItsLeft) {
    game.play("enter-city");
    constexpr int kTowerOfDoom = 11;
    const UI_DefenseTowerScoutInfo* pane =
        UI_DefenseTowerScoutInfo::allocUI_DefenseTowerScoutInfo(kTowerOfDoom, nullptr, 1, 1, 460);
    const float left = pane->worldBox().x;
    int shown = 0;
    for (Node* node : pane->descendants()) {
        if (node->children().empty() && node->contentWidth() > 0) {
            ++shown;
            EXPECT_GE(node->worldBox().x, left + 8) << "a node " << node->contentWidth() << " wide";
        }
    }
    EXPECT_GT(shown, 5);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScoutPane, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
