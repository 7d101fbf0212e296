// The 6th land's map: a map made again forgets the dungeon that was selected on the one before, and there is
// only ever one.
#include "hosts/headless/HeadlessGame.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/GameScene.h"
#include "screens/newlands/UI_New6thLandUI.h"

#include <gtest/gtest.h>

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

} // namespace
