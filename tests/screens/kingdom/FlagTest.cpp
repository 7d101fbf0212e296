// The flag screen against the practice realm: what a change costs, what it sends, and what it leaves alone.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"

#include <gmock/gmock.h>

namespace {

constexpr int kFlown = 3;

class KingdomFlag : public testing::Test {
protected:
    // The realm and the client each hold the flag, so both are set before the screen opens; with
    // only one changed, the two would disagree about what is flown now.
    void SetUp() override {
        game.play("enter-city");
        kingdom().flag = kFlown;
        g_Country->flagIndex = kFlown;
        game.play("tap-picture ui_basic_kingdom\nuntil tTitleTextKingdomInformation\nwait 1\n"
                  "tap tButtonText_ChangeKingdomFlag\nuntil tTitleText_SelectKingdomFlag\nwait 1");
    }

    realm::Kingdom& kingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }

    HeadlessGame game;
};

TEST_F(KingdomFlag, TooFewJewelsOpenTheShopInsteadOfSending) {
    kingdom().jewels = 5;
    // The client's count is lowered along with the realm's, so the screen and the realm agree that
    // five jewels are too few.
    g_Country->jewels = 5;
    game.play(
        "tap-picture flag_004.png\nwait 0.5\ntap tButtonText_ApplyFlag\nuntil tConfirmMsg_ConfirmChangeKingdomFlag\n"
        "wait 1\ntap tButtonTextConfirm\nuntil tTitleBuyJewelPopup\nwait 1");
    EXPECT_EQ(kingdom().flag, kFlown);
    EXPECT_EQ(kingdom().jewels, 5);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(KingdomFlag, RemovingTheOnlyPartAndConfirmingFliesNone) {
    const int jewels = kingdom().jewels;
    game.play("expect tButtonText_ApplyFlag\ntap-picture Icon_box_Troop_subtractBtn\nwait 0.5\n"
              "tap tButtonText_ApplyFlag\nuntil tConfirmMsg_ConfirmNotSelectedKingdomFlag\nwait 1\n"
              "tap tButtonTextConfirm\nuntil-sent country.flag\nuntil tButtonText_SetKingdomFlag\nwait 1");
    // Flying none is stored as -1. Taking the flag down is still paid for, at the price in setting
    // 170, which is read from the realm's tables so that the test follows a changed setting.
    EXPECT_EQ(kingdom().flag, -1);
    EXPECT_EQ(kingdom().jewels, jewels - game.host().realm().tables.setting(170));
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
