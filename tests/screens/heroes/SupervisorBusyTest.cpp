// A supervisor whose building is at work stays at his post: the castle's, while the city builds.
#include "hosts/headless/HeadlessGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>

namespace {

class SupervisorBusy : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city\ntap-building 0\nwait 1\ntap-picture ui_buildingPop_heroface_0.png\n"
                  "until tButtonTextAppoint\ntap tButtonTextAppoint\nuntil-sent hero.manage\nwait 2\nback\nwait 1\n"
                  "tap-building 0\ntap tButtonTextUpgrade\ntap tButtonTextConfirm\nuntil-sent bldg.upgrade2\nwait 1");
    }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), testing::IsEmpty()); }

    long sentOf(std::string_view command) {
        const auto& sent = game.host().sent();
        return std::ranges::count_if(sent, [&](const auto& request) { return request.command == command; });
    }

    HeadlessGame game;
};

// The city's construction keeps the castle's supervisor: he can be neither relieved nor fired nor sent to battle
// until it is done, and nothing is asked of the realm; once it is done he goes to battle only when asked, and is
// relieved.
TEST_F(SupervisorBusy, WhileTheCityBuildsTheCastlesSupervisorStays) {
    const long managed = sentOf("hero.manage");
    game.play("tap-building 0\nwait 1\ntap \"Aldric\"\nuntil tButtonTextDismiss\ntap tButtonTextDismiss\n"
              "until tErrorMsg_CannotDismissCastleHero_DismissMode\ntap tButtonTextClose\nwait 1\nback\nwait 1");
    game.play("tap-picture ui_basic_menu_1D_manage.png\ntap-picture ui_basic_menu_2D_herose.png\n"
              "until tTabTitleStatus\nwait 1\ntap tButtonTextFire\nuntil tErrorMsg_CannotDismissCastleHero_FireMode\n"
              "tap tButtonTextClose\nwait 1\nback\nwait 1");
    game.play(
        "tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
        "until \"Monster Dungeons\"\nwait 3\ntap-picture btn_basicmonsterdungeon\nuntil tButtonTextDispatch_Attack\n"
        "wait 1\ntap tButtonTextDispatch_Attack\nuntil tErrorMsg_CannotDispatchCastleHero\ntap tButtonTextClose\n"
        "wait 1\nback\nuntil \"Monster Dungeons\"\nback\nwait 1");
    EXPECT_EQ(sentOf("hero.manage"), managed);
    EXPECT_EQ(sentOf("hero.fire"), 0);
    EXPECT_EQ(sentOf("attack.dungeon.e.q3"), 0);

    // Done, he may go: to battle only once asked, since he would leave his post.
    game.play(
        "skip 60\nwait 2\ntap-building 0 2\nuntil-sent bldg.complete\nwait 1\n"
        "tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\n"
        "until \"Monster Dungeons\"\nwait 3\ntap-picture btn_basicmonsterdungeon\n"
        "until tButtonTextDispatch_Attack\nwait 1\ntap tButtonTextDispatch_Attack\nuntil tConfirmMsg_Dispatch\n"
        "tap tButtonTextNo\nwait 1\nexpect-no tConfirmMsg_Dispatch\nback\nuntil \"Monster Dungeons\"\nback\nwait 1");
    EXPECT_EQ(sentOf("attack.dungeon.e.q3"), 0);
    game.play("tap-building 0\nwait 1\ntap \"Aldric\"\nuntil tButtonTextDismiss\ntap tButtonTextDismiss\n"
              "until-sent hero.manage\nwait 1\nexpect tStandBy");
}

} // namespace
