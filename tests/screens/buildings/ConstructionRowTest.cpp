// The rows of the construction list keep their margins: the icon one margin in from the left, the texts one margin
// right of it, one margin above the icon to the row's top, and the button at the top.
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "screens/buildings/construction/UI_ConstructionBuildingUnit.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

namespace {

constexpr float kMargin = 8;

template <class Kind>
Kind* childOf(const Node& parent, const auto& accept) {
    for (Node* child : parent.children())
        if (auto* kind = dynamic_cast<Kind*>(child); kind && accept(*kind))
            return kind;
    return nullptr;
}

TEST(ConstructionRow, KeepsItsMargins) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_build.png\ntap-picture ui_basic_menu_2D_buildings.png\n"
              "until \"Stone Cutter\"");
    TextLabel* name = findLabel(TextPattern::literal("Stone Cutter"));
    ASSERT_TRUE(name);
    auto* row = dynamic_cast<UI_ConstructionBuildingUnit*>(name->parent());
    ASSERT_TRUE(row);
    const auto pictures = picturesWithin(*row, "Icon_box_building");
    ASSERT_EQ(pictures.size(), 1u);
    const Rect icon = pictures.front()->boundingBox();
    const UI_Button* button = childOf<UI_Button>(*row, [](const UI_Button&) { return true; });
    ASSERT_TRUE(button);

    EXPECT_FLOAT_EQ(icon.x, kMargin);
    EXPECT_FLOAT_EQ(name->boundingBox().x, icon.right() + kMargin);
    // Level with the name, unless the texts are lower than the icon, which then stands on the row's foot.
    EXPECT_GE(icon.top(), name->boundingBox().top());
    EXPECT_FLOAT_EQ(row->contentHeight(), icon.top() + kMargin);
    EXPECT_FLOAT_EQ(button->boundingBox().top(), row->contentHeight());
}

} // namespace
