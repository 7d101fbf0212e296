// The gold and resource transfer against the practice realm: what it refuses before asking, and what it sends.
#include "core/MsgFlags.h"
#include "hosts/headless/HeadlessGame.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"

#include <gmock/gmock.h>

namespace {

constexpr int kGold = 0;
constexpr std::string_view kOpenGold =
    "tap-picture ui_basic_menu_1D_transfer\nuntil-sent move.info.hero\nwait 2\n"
    "tap \"Heroes\"\nwait 1\ntap \"Gold & Resources\"\nuntil-sent move.info.res\nwait 2";

class GoldTransfer : public testing::Test {
protected:
    realm::Kingdom& kingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }

    HeadlessGame game;
};

TEST_F(GoldTransfer, WithoutASecondCityThereIsNowhereToSend) {
    game.play("enter-city");
    game.play(kOpenGold);
    game.play("expect tStringNoCity\ntap \"Send\"\nuntil tErrorMsg_22");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(GoldTransfer, AnAmountBeyondTheStockIsCutToItAndThatIsSent) {
    game.play(
        "enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3\n"
        "tap-picture ui_NewTTR_Island01\nwait 2\ntap \"Unlock\"\nuntil-sent city.new.unlock\nwait 3\nback\nwait 1");
    game.play(kOpenGold);
    const int stock = kingdom().cities.front().resources[kGold];
    const int landGold = kingdom().cities.back().resources[kGold];
    game.play("tap-picture ui_enterbox_white.png near \"0_resource icon_gold.png\"\ntype 99999999\nback\nwait 0.5\n"
              "tap \"Send\"\nuntil-sent move.exec.res\nuntil tStringSimpleInfoMessage_TransferOK");
    EXPECT_EQ(kingdom().cities.front().resources[kGold], 0);
    EXPECT_EQ(kingdom().cities.back().resources[kGold], landGold + stock);

    // Nothing chosen asks nothing.
    game.play("wait 2\ntap \"Send\"\nwait 1\nexpect-no tErrorMsg_21\nexpect-no tErrorMsg_22");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A soldiers' refresh of the city while its transfer screen is open redraws the rows from what it brought.
TEST(SoldierTransfer, TheCitysRefreshRedrawsTheOpenScreen) {
    constexpr int kFootman = 1; // twenty stand in the capital
    HeadlessGame game;
    game.play("enter-city");
    realm::World& world = game.host().realm().world;
    realm::Kingdom& own = world.accounts.front().kingdoms.front();
    own.cities.push_back({.id = world.newId(), .name = "Outpost"});
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
    game.play("restart\nenter-city\ntap-picture ui_basic_menu_1D_transfer\nuntil-sent move.info.hero\nwait 2\n"
              "tap \"Heroes\"\nwait 1\ntap \"Human Troops\"\nuntil-sent move.info.soldier\nwait 2\n"
              "expect \"Outpost\"\nexpect-no \"27\"");

    game.host().realm().world.accounts.front().kingdoms.front().cities.front().soldiers[kFootman] += 7;
    g_GameScene->requestCityInfo("city.info.soldier", MsgFlags::Silent);
    game.play("until-sent city.info.soldier\nwait 1\nexpect \"27\"\nexpect \"Outpost\"");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
