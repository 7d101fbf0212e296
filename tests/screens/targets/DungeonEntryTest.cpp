// Entering a monster dungeon by tapping, when the city cannot pay its entry.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// A city of ten gold is told that the dungeon's entry of forty cannot be paid: the hero popup does not open and the
// realm is asked nothing.
TEST(DungeonEntry, AnEntryTheCityCannotPayIsRefusedBeforeTheHeroIsChosen) {
    HeadlessGame game;
    game.play("enter-city");
    game.host().realm().world.accounts.front().kingdoms.front().cities.front().resources[0] = 10;
    currentCity()->addResourceQty(Resource::Gold, 10 - currentCity()->getResourceQty(Resource::Gold));
    game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
              "until \"Monster Dungeons\"\nwait 3\ntap-picture btn_basicmonsterdungeon\nuntil tErrorMsg_77\n"
              "expect-no tButtonTextDispatch_Attack\ntap \"Close\"\nwait 1\nexpect-no tErrorMsg_77\n"
              "expect \"Monster Dungeons\"");
    const auto& sent = game.host().sent();
    EXPECT_TRUE(std::ranges::none_of(
        sent, [](const auto& request) { return request.command.starts_with("attack.dungeon.e"); }));
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
