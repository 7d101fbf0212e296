// The status bar of a 6th-land dungeon: its strength gauges show the lower share of their pictures, cut at the value.
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/lands/OM_C6Dungeon.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"

#include <gmock/gmock.h>

namespace {

// Searches the whole tree under the node, not just its direct children, and returns the first
// sprite with that picture name, or null.
const Sprite* pictureOn(const Node& node, std::string_view name) {
    for (const Node* child : node.descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child); sprite && sprite->pictureName() == name)
            return sprite;
    return nullptr;
}

TEST(SixthDungeonStatusBar, AGaugeCutsItsPictureFromTheTopAtTheThreat) {
    HeadlessGame game;
    game.play(R"(enter-city
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_Island05
wait 3
tap "Unlock"
wait 3
)");
    OM_C6Dungeon* dungeon = g_Country ? g_Country->getC6Dungeon(1) : nullptr;
    ASSERT_TRUE(dungeon);
    // Integer division rounds down, so 5 becomes 2. The counts must drop before the bar is
    // allocated, because its gauge is checked straight afterwards with no wait for a refresh.
    for (OM_C6Dungeon::Line& line : dungeon->lines)
        line.count = line.initialCount / 2;
    const double threat = dungeon->getThreatOfMonster();
    // At exactly 0 or 100 the gauge would be empty or whole, and a cut would prove nothing.
    ASSERT_GT(threat, 0);
    ASSERT_LT(threat, 100);

    const UI_6thDungeonStatusBar* bar = UI_6thDungeonStatusBar::allocUI_6thDungeonStatusBar(1);
    const Sprite* progress = pictureOn(*bar, "gage_progress_new.png");
    // A fresh sprite of the same frame supplies the uncut rectangle to measure against.
    const Sprite* whole = Sprite::fromFrame("gage_progress_new.png");
    ASSERT_TRUE(progress && whole);
    const Rect full = whole->textureRect();
    const Rect shown = progress->textureRect();
    EXPECT_FLOAT_EQ(progress->scaleY(), 1) << "cut, not squeezed";
    EXPECT_FLOAT_EQ(shown.width, full.width);
    EXPECT_NEAR(shown.height, full.height * threat / 100, 0.01);
    // With full.y 10, full height 40 and threat 50, the shown part has height 20 and must start at
    // 30, so both end at 50.
    EXPECT_FLOAT_EQ(shown.y + shown.height, full.y + full.height) << "the bottom of the picture stays";
    EXPECT_FLOAT_EQ(progress->contentHeight(), shown.height);
}

} // namespace
