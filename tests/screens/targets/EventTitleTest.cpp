// The event title over the battle popup's pages: the event's rate as the factor it multiplies by.
#include "core/GameTime.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/events/OM_EventDaily.h"

#include <gmock/gmock.h>

namespace {

TEST(EventTitle, ARateShowsTheDecimalsItHas) {
    HeadlessGame game;
    game.play("enter-city");
    OM_EventDaily& event = ensure(g_Country->dailyEvents).addNew();
    event.type = DailyEventType::Pvp;
    event.enabled = true;
    event.window = OM_RemainTimeInfo(serverNow() - 10, serverNow() + 3600);
    event.rate = 125; // one decimal would show it as x1.2
    game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_emperors\nwait 3\n"
              "expect \"Battle Event: loot x1.25\"");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
