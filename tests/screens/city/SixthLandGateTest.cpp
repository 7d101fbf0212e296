// The Shrouded Isle's gate in the battle menu: open on the days of its week plan, shut with a countdown to its next
// opening on the others; and the city's notice that it is open, given once a day.
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Slots.h"
#include "engine/AtlasLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/time/UI_RemainTime.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMonday = 2; // counted from Sunday, as the week plan is

// The digits of the countdown on an entry of the menu.
std::vector<std::string> countdownOn(const Sprite& picture) {
    std::vector<std::string> digits;
    const auto* entry = picture.nearestAncestor<UI_Button>();
    for (const Node* node : entry ? entry->descendants() : std::vector<Node*>{})
        if (const auto* label = dynamic_cast<const AtlasLabel*>(node); label && label->nearestAncestor<UI_RemainTime>())
            digits.push_back(label->text());
    return digits;
}

std::size_t countSent(const HeadlessGame& game, std::size_t from, std::string_view command) {
    std::size_t count = 0;
    for (std::size_t index = from; index < game.sentCount(); ++index)
        count += game.sentCommand(index) == command;
    return count;
}

TEST(SixthLandGate, OnAnOpenDayTheBattleMenuLeadsToTheIsle) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\nwait 1");
    EXPECT_TRUE(g_GameScene->isActiveFor6thLand());
    EXPECT_EQ(findPicture("ui_basic_menu_2D_Island05_disable"), nullptr);
    game.play("tap-picture ui_basic_menu_2D_Island05\nuntil-sent country.info.c6\nwait 2");
    EXPECT_TRUE(hasGameStatus(GameStatus::SixthLand));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(SixthLandGate, OnADayOffTheGateIsShutCountsDownToItsOpeningAndSendsNothing) {
    HeadlessGame game; // a Monday at noon
    game.play("enter-city");
    setSetting(Setting::SixthLandOpenDayFirst + (kMonday - 1), 0);
    game.play("clock monday 13:00\ntap-picture ui_basic_menu_1D_battle\nwait 1");
    EXPECT_FALSE(g_GameScene->isActiveFor6thLand());
    const Sprite* shut = findPicture("ui_basic_menu_2D_Island05_disable");
    ASSERT_NE(shut, nullptr);
    EXPECT_THAT(countdownOn(*shut), ElementsAre("10", "59")) << "hours and minutes to Tuesday";

    const std::size_t before = game.sentCount();
    game.play("tap-picture ui_basic_menu_2D_Island05_disable\nuntil tST_20140616_001\ntap tButtonTextClose\nwait 1");
    EXPECT_EQ(countSent(game, before, "country.info.c6"), 0U);
    EXPECT_FALSE(hasGameStatus(GameStatus::SixthLand));

    // The gate opens at midnight while the menu is open.
    game.play("tap-picture ui_basic_menu_1D_battle\nwait 1\nclock tuesday 00:00\nwait 2");
    EXPECT_TRUE(g_GameScene->isActiveFor6thLand());
    const Sprite* open = findPicture("ui_basic_menu_2D_Island05");
    ASSERT_NE(open, nullptr);
    EXPECT_THAT(countdownOn(*open), ElementsAre(" 5", "23")) << "days and hours to the next Monday";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Once a launch at most, and not again for a day after it was told: the time outlasts a restart.
TEST(SixthLandGate, TheCityTellsOfTheOpenIsleOnceADay) {
    constexpr std::int64_t kHour = 3600;
    HeadlessGame game;
    game.play("enter-city");
    EXPECT_GE(getPreference64Config(Preference64::SixthLandNoticeTime), serverNow() - 5) << "on entering the city";
    // Closing a popup looks at the city again; the notice is not given twice while the gate stays open.
    game.play("tap-picture ui_basic_menu_1D_mail\nuntil tTabTitleLetters\nback\nwait 2\nexpect-no tST_20150318_002");

    const std::int64_t lately = serverNow() - 23 * kHour;
    setPreference64Config(Preference64::SixthLandNoticeTime, lately);
    game.play("restart\nenter-city");
    EXPECT_EQ(getPreference64Config(Preference64::SixthLandNoticeTime), lately);

    setPreference64Config(Preference64::SixthLandNoticeTime, serverNow() - 25 * kHour);
    game.play("restart\nenter-city");
    EXPECT_GE(getPreference64Config(Preference64::SixthLandNoticeTime), serverNow() - 5);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
