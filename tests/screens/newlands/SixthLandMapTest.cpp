// The 6th land's map: a map made again forgets the dungeon that was selected on the one before, and there is
// only ever one; the panel of the city whose troops attack and its title keep the window's two top corners; the land
// groups' carousel scales its items by the map's scale.
#include "core/Globals.h"
#include "core/Texts.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kOpenIsle = R"(enter-city
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_Island05
wait 3
tap "Unlock"
wait 3
tap-picture 6th_dungeon_1
wait 2
expect "The Drowned Grotto"
)";

int mapsOn(const Node& node) {
    int count = dynamic_cast<const UI_New6thLandUI*>(&node) ? 1 : 0;
    for (const Node* child : node.children())
        count += mapsOn(*child);
    return count;
}

TEST(SixthLandMap, AnotherAnswerForTheIsleMakesOneMapWithNothingSelected) {
    HeadlessGame game;
    game.play(kOpenIsle);
    ASSERT_TRUE(g_6thDungeonSelected);
    EXPECT_EQ(g_6thDungeonSelected->id, 1);

    g_GameScene->requestCountryInfoC6(MsgFlags::Busy);
    game.play("until-sent country.info.c6\nwait 2");
    EXPECT_FALSE(g_6thDungeonSelected) << "the marker went with the old map";
    EXPECT_EQ(mapsOn(*g_GameScene), 1);
    game.play("expect-no \"The Drowned Grotto\"\ntap-picture 6th_dungeon_2\nwait 2\nexpect \"The Bone Reef\"");
    ASSERT_TRUE(g_6thDungeonSelected);
    EXPECT_EQ(g_6thDungeonSelected->id, 2);
}

const ExLabelTTF* labelOn(const Node& node, std::string_view text) {
    for (const Node* child : node.descendants())
        if (const auto* label = dynamic_cast<const ExLabelTTF*>(child); label && label->text() == text)
            return label;
    return nullptr;
}

TEST(SixthLandMap, TheTitleOfThePanelOfTheAttackingCityStandsInTheOtherTopCorner) {
    HeadlessGame game;
    game.play(kOpenIsle);
    const Node& hud = *g_GameScene->getuiLayer();
    const Node* map = nullptr;
    for (const Node* child : hud.children())
        if (dynamic_cast<const UI_New6thLandUI*>(child))
            map = child;
    ASSERT_TRUE(map);
    const ExLabelTTF* title = labelOn(*map, getStringForIPhone("tST_20150713_001"));
    const ExLabelTTF* city = labelOn(*map, "Oakhaven Castle");
    ASSERT_TRUE(title && city);
    const Rect titleBox = title->worldBox();
    const Rect cityBox = city->worldBox();
    EXPECT_LT(titleBox.x + titleBox.width, hud.contentWidth() / 2) << "the title keeps to the left";
    EXPECT_GT(cityBox.x, hud.contentWidth() / 2) << "the panel keeps to the right";
    EXPECT_GT(titleBox.y, hud.contentHeight() * 0.8f);
}

// Four levels, all of one scale: half the map's scale for the layout.
TEST(SixthLandMap, TheCarouselsFourScaleLevelsFollowTheMapsScale) {
    HeadlessGame game;
    game.play(kOpenIsle);
    const ExEllipseLoopingMenu* carousel = nullptr;
    for (const Node* node : g_GameScene->getuiLayer()->descendants())
        if (const auto* menu = dynamic_cast<const ExEllipseLoopingMenu*>(node);
            menu && node->nearestAncestor<UI_New6thLandUI>())
            carousel = menu;
    ASSERT_TRUE(carousel);
    const double s = gfScaleForTmxMap * gfMultiply * 0.5;
    EXPECT_THAT(carousel->scaleLevels(), testing::ElementsAre(testing::DoubleEq(1.2 * s), testing::DoubleEq(0.7 * s),
                                                              testing::DoubleEq(0.6 * s), testing::DoubleEq(0.5 * s)));
    EXPECT_DOUBLE_EQ(carousel->getMenuPositionScale(180), 1.2 * s) << "the front";
}

} // namespace
