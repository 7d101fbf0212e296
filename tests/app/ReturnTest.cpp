// Leaving the app and coming back, in the city of the practice realm.
#include "app/NativeEntry.h"
#include "engine/system/Resources.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

namespace {

// Plays the game into the city before each test, so that each starts from a player who is logged
// in to the game server.
class ReturnTest : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // Counts over everything sent so far, the logins of entering the city included, so only a
    // difference tells something.
    std::ptrdiff_t zoneLogins() {
        return std::ranges::count(game.host().sent(), "login.zone", &HeadlessHost::Request::command);
    }

    HeadlessGame game;
};

TEST_F(ReturnTest, TheGameReconnectsToTheSameKingdom) {
    const std::int64_t kingdom = g_Country->id;
    const auto loginsBefore = zoneLogins();
    nativeOnPause();
    EXPECT_FALSE(g_User->isGameServerConnection());

    // The pause has ended the connection, so the return needs exactly one new login. The wait
    // gives it time to finish before the state is read.
    game.host().advanceClock(600);
    nativeOnResume();
    game.wait(5);
    EXPECT_EQ(zoneLogins(), loginsBefore + 1);
    EXPECT_TRUE(g_User->isGameServerConnection());
    EXPECT_EQ(g_Country->id, kingdom);
    EXPECT_FALSE(g_CurrentScene->isLoginMode() || game.host().showsSpinner());
}

TEST_F(ReturnTest, OnlyAnUnaskedLeaveIsALostConnection) {
    const auto lostNotice = [] { return findLabel(TextPattern::literal("ecode=600003")); };
    // The asked leave goes first, since a notice brought up by the other could still be showing.
    nativeOnLeaveServer(kLeftOnRequest, "", ServerKind::Game);
    game.wait(1);
    EXPECT_EQ(lostNotice(), nullptr);
    nativeOnLeaveServer(1, "", ServerKind::Game);
    game.wait(1);
    EXPECT_NE(lostNotice(), nullptr);
}

TEST_F(ReturnTest, AFriendsPictureThatDoesNotDecodeIsDropped) {
    nativeOnLoadthumbnail("1", asBytes("no picture"));
    EXPECT_TRUE(g_User->getFBThumbnailInfoHeader()->empty());

    // Whichever atlas comes first will do, as long as it decodes; a missing one throws here.
    nativeOnLoadthumbnail("2", asBytes(readResource(listResources("LabelAtlas").at(0)).value()));
    EXPECT_TRUE(g_User->getFBThumbnailInfoHeader()->isInFBID(2));
}

} // namespace
