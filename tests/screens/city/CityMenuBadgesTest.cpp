// The counts on the city menu's buttons, as the server's answers leave them.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "screens/mail/MailDoor.h"

#include <gmock/gmock.h>

#include <limits>

using testing::IsEmpty;

namespace {

// Sets the new-mail counts of two folders, refreshes the badge and reads the total off the screen.
// Each test also fails if the game has gathered faults by its end.
class CityMenuBadges : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    HeadlessGame game;
};

TEST_F(CityMenuBadges, NewMailOfAllFoldersShowsEvenWhenTheCountsAddUpPastAnInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    g_Country->setNewMail(0, 2);
    g_Country->setNewMail(1, 3);
    refreshNewMailBadge();
    game.play("wait 0.1\nexpect \"5\"");

    // Each count fits an int, but the sum, 2 * 2147483643 = 4294967286, does not; the badge must
    // stop at 2147483647 instead of wrapping round.
    g_Country->setNewMail(0, kMost - 4);
    g_Country->setNewMail(1, kMost - 4);
    refreshNewMailBadge();
    game.play("wait 0.1\nexpect \"" + std::to_string(kMost) + "\"");
}

} // namespace
