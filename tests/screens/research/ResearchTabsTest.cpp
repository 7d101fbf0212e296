// The category tabs over a research centre's list: where their boxes stand.
#include "hosts/headless/HeadlessGame.h"
#include "screens/research/UI_ResearchCategory.h"

#include <gmock/gmock.h>

namespace {

// Builds a category bar of four tabs on its own, without opening a research centre, and checks
// where the box of each tab is centred.
TEST(ResearchTabs, FourTabsShareTheBarFromTheirBoxesWidth) {
    HeadlessGame game;
    game.play("enter-city");
    UI_ResearchCategory* bar =
        UI_ResearchCategory::allocUI_ResearchCategory(nullptr, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, nullptr);
    ASSERT_EQ(bar->tabCount(), 4);
    // The centres lie 190.8 apart, starting at 50: the last is 50 + 3 x 190.8 = 622.4.
    const float centres[] = {50, 240.8f, 431.6f, 622.4f};
    for (int index = 0; index < 4; ++index) {
        const Node* box = nullptr;
        for (const Node* node : bar->descendants())
            if (node->tag() == 3000 + index)
                box = node;
        ASSERT_TRUE(box) << index;
        EXPECT_NEAR(box->position().x, centres[index], 0.01) << index;
    }
}

} // namespace
