#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/buildings/UI_BuildingPopup.h"
#include "screens/buildings/construction/UI_ConstructionBuildingUnit.h"
#include "screens/hud/UILayer.h"
#include "tables/Catalogues.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using testing::IsEmpty;

namespace {

class HudFocus : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
    GameScene& scene() { return *g_GameScene; }

    // The tutorial's frame for a focus number goes round the node as it is drawn, its point on the given edge.
    void expectFramed(int number, int angle, const Node* drawn, Point edge) {
        SCOPED_TRACE(testing::Message() << "focus number " << number << ", angle " << angle);
        ASSERT_NE(drawn, nullptr);
        const Rect box = drawn->worldBox();
        const Point at = scene().getFocusMenuUIPosition(number, angle);
        const Size size = scene().getFocusMenuUISize(number);
        EXPECT_NEAR(at.x, box.x + box.width * edge.x, 0.5);
        EXPECT_NEAR(at.y, box.y + box.height * edge.y, 0.5);
        EXPECT_NEAR(size.width, box.width, 0.5);
        EXPECT_NEAR(size.height, box.height, 0.5);
    }
};

template <class Kind>
Kind* ancestorOf(Node* node) {
    for (; node; node = node->parent())
        if (auto* kind = dynamic_cast<Kind*>(node))
            return kind;
    return nullptr;
}

UI_Button* buttonSaying(std::string_view key) {
    return ancestorOf<UI_Button>(findLabel(TextPattern::fromFormat(getStringForIPhone_DBFirst(key))));
}

// The construct button on the row of the building that says the given name.
UI_Button* constructButtonOfRow(std::string_view name) {
    auto* row = ancestorOf<UI_ConstructionBuildingUnit>(findLabel(TextPattern::literal(std::string(name))));
    if (!row)
        return nullptr;
    for (Node* child : row->children())
        if (auto* button = dynamic_cast<UI_Button*>(child))
            return button;
    return nullptr;
}

struct Neutral {
    int number;
    Size size;
};

} // namespace

TEST_P(HudFocus, FramesTheCityWidgetsAsDrawn) {
    game.play("enter-city");
    expectFramed(41, 0, findPicture("ui_basic_kingdom"), kAnchorBottom);
    expectFramed(59, 0, findPicture("ui_basic_menu_1D_transfer"), kAnchorBottom);

    // The resource bar has a point only: the middle of its bottom edge, with the one-point frame.
    const Sprite* barBox = findPicture("ui_basic_infobox_resourcebox");
    ASSERT_NE(barBox, nullptr);
    const Rect bar = barBox->parent()->worldBox();
    EXPECT_EQ(scene().getFocusMenuUIPosition(7, 0), Point(bar.centre().x, bar.y));
    EXPECT_EQ(scene().getFocusMenuUISize(7), Size(1, 1));
    EXPECT_EQ(scene().getFocusMenuUIRotation(7), 90);

    // The first entry of the build menu, pointed at from its left.
    game.play("tap-picture ui_basic_menu_1D_build.png");
    const Rect entry = findPicture("ui_basic_menu_2D_buildings")->worldBox();
    const Point at = scene().getFocusSubMenuPosition(7);
    EXPECT_NEAR(at.x, entry.x, 0.5);
    EXPECT_NEAR(at.y, entry.centre().y, 0.5);
    EXPECT_NEAR(scene().getFocusSubMenuSize(7).width, entry.width, 0.5);
    EXPECT_EQ(scene().getFocusSubMenuPosition(40), Point());
    EXPECT_EQ(scene().getFocusSubMenuSize(40), Size());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Numbers 1, 2, 4 and 53 mean the popup's first menu button, 3 its upgrade button; the arrow comes from the side of
// the screen that the popup leaves open, and points at the button's near edge.
TEST_P(HudFocus, FramesTheBuildingPopupsButtons) {
    game.play("enter-city\n tap-building 9");
    UI_Button* train = buttonSaying("tButtonTextTrain");
    ASSERT_NE(train, nullptr);
    ASSERT_GT(train->worldBox().x, scene().getuiLayer()->contentWidth() / 2);
    EXPECT_EQ(scene().getFocusMenuUIRotation(1), 180);
    for (const int number : {1, 2, 4, 53}) {
        expectFramed(number, 180, train, kAnchorLeft);
        expectFramed(number, 0, train, kAnchorRight);
    }
    expectFramed(3, 180, buttonSaying("tButtonTextUpgrade"), kAnchorLeft);
    EXPECT_EQ(scene().getFocusMenuUIPosition(5, 0), Point());
    EXPECT_EQ(scene().getFocusMenuUISize(5), Size(1, 1));
    EXPECT_EQ(scene().getFocusMenuUIRotation(5), 0);
    EXPECT_EQ(scene().getFocusMenuUISize(6), Size(1, 1));

    // The castle's popup is shrunk to fit the screen; the frame shrinks with it.
    game.play("tap-building 0");
    UI_Button* upgrade = buttonSaying("tButtonTextUpgrade");
    ASSERT_NE(upgrade, nullptr);
    auto* popup = ancestorOf<UI_BuildingPopup>(upgrade);
    ASSERT_LT(popup->scale(), 1);
    expectFramed(3, 180, upgrade, kAnchorLeft);

    // A popup on the left half leaves the right open: the arrow comes from there.
    popup->setPosition({100, popup->position().y});
    EXPECT_EQ(scene().getFocusMenuUIRotation(3), 0);
    expectFramed(3, 0, upgrade, kAnchorRight);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_P(HudFocus, FramesTheFullPopupsButtons) {
    game.play("enter-city\n tap-picture ui_basic_kingdom.png");
    expectFramed(14, 0, findPicture("ui_btn_main_home"), kAnchorTop);
    EXPECT_EQ(scene().getFocusMenuUIRotation(14), 270);
    // Another kind of popup has none of the construction list's buttons.
    for (const int number : {8, 61, 62}) {
        EXPECT_EQ(scene().getFocusMenuUIPosition(number, 0), Point()) << number;
        EXPECT_EQ(scene().getFocusMenuUISize(number), Size()) << number;
    }

    // The new tutorial's construction list marks the row of the building that the script names.
    game.play("tap-picture ui_btn_main_home.png\n tap-picture ui_basic_menu_1D_build.png");
    g_bNewTutorial = true;
    g_nDForNewTutorial = static_cast<int>(BuildingType::StoneCutter);
    game.play("tap-picture ui_basic_menu_2D_buildings.png");
    g_bNewTutorial = false;
    g_nDForNewTutorial = 0;
    expectFramed(8, 0, constructButtonOfRow("Stone Cutter"), kAnchorLeft);
    expectFramed(14, 0, findPicture("ui_btn_main_home"), kAnchorTop);

    // The construct menu under a building being placed.
    game.play("tap-row \"Stone Cutter\" tButtonTextConstruct");
    expectFramed(9, 0, findPicture("ui_minipop_ok"), kAnchorRight);
    EXPECT_EQ(scene().getFocusMenuUIRotation(9), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Without the widget that draws it, a button has no point and an empty frame; a number that has no element of its
// own, or whose popup is not open, has the one-point frame.
TEST_P(HudFocus, AnswersTheNeutralFrameWithoutItsWidget) {
    game.play("enter-city");
    const std::vector<Neutral> cases{
        {1, {1, 1}},  {2, {1, 1}},  {3, {1, 1}}, {4, {1, 1}}, {53, {1, 1}}, {5, {1, 1}}, {11, {1, 1}}, {12, {1, 1}},
        {24, {1, 1}}, {37, {1, 1}}, {8, {}},     {9, {}},     {14, {}},     {61, {}},    {62, {}},
    };
    for (const Neutral& neutral : cases) {
        EXPECT_EQ(scene().getFocusMenuUIPosition(neutral.number, 0), Point()) << neutral.number;
        EXPECT_EQ(scene().getFocusMenuUISize(neutral.number), neutral.size) << neutral.number;
    }
    EXPECT_EQ(scene().getTutorialFocusEtcMode(), 62);

    const std::vector<std::pair<int, int>> arrows{{1, 0}, {5, 0}, {9, 0}, {7, 90}, {8, 180}, {14, 270}, {53, 0}};
    for (const auto& [number, degrees] : arrows)
        EXPECT_EQ(scene().getFocusMenuUIRotation(number), degrees) << number;

    const std::vector<std::pair<int, int>> anchors{{0, 1}, {90, 2}, {270, 4}, {180, 3}, {45, 3}};
    for (const auto& [rotation, anchor] : anchors)
        EXPECT_EQ(scene().getFocusMenuUIAnchorType(rotation), anchor) << rotation;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, HudFocus, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
