#include "core/GameTime.h"
#include "core/Slots.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_User.h"
#include "scene/GameScene.h"
#include "screens/help/UI_EventView.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr int kJewelSale = 0;
constexpr int kPlainNotice = 2;
constexpr int kInterval = 600;

class EventView : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    // One event, running from a minute ago for as many seconds as it is given.
    static void runEvent(int type, std::string_view page, std::int64_t seconds = 3600) {
        const std::int64_t now = serverNow();
        const std::string start = getServerDateString(now - 60);
        const std::string end = getServerDateString(now + seconds);
        const std::string address(page);
        g_User->setEvent(toRows({{type, start.c_str(), end.c_str(), address.c_str(), kInterval}}));
    }

    HeadlessGame game;
};

// The realm's own event pages.
constexpr std::string_view kPage = "http://127.0.0.1/events";

} // namespace

// A notice that has no page to show opens nothing, leaves the slot as it was and is not marked as seen.
TEST_F(EventView, AnEventWithoutAWebPageOpensNothing) {
    for (const std::string_view page :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1", "127.0.0.1"}) {
        runEvent(kJewelSale, page);
        EXPECT_EQ(UI_EventView::allocUI_EventView(kJewelSale, true), nullptr) << page;
        g_GameScene->showEventWithIndex(0, true);
        game.wait(0.5);
        EXPECT_FALSE(g_GameScene->isEventViewShown()) << page;
        EXPECT_TRUE(UI_EventView::isNewEvent(kJewelSale, 0)) << page;
        EXPECT_EQ(getPreference64Config(Preference64::EventShowTime + kJewelSale), 0) << page;
    }
}

// Opening marks the notice as seen at once, for this language and this run of the event only.
TEST_F(EventView, ANoticeIsSeenOnceOpenedAndNewInAnotherLanguage) {
    runEvent(kJewelSale, kPage);
    ASSERT_TRUE(UI_EventView::isNewEvent(kJewelSale, 0));
    g_GameScene->showEventWithIndex(0, false);
    game.wait(0.5);
    ASSERT_TRUE(g_GameScene->isEventViewShown());
    EXPECT_FALSE(UI_EventView::isNewEvent(kJewelSale, 0));
    // Within the half second waited, which may have begun a new second.
    EXPECT_LE(getPreference64Config(Preference64::EventShowTime + kJewelSale), serverNow());
    EXPECT_GE(getPreference64Config(Preference64::EventShowTime + kJewelSale), serverNow() - 1);

    g_User->setLanguageType(1);
    EXPECT_TRUE(UI_EventView::isNewEvent(kJewelSale, 0));
    g_User->setLanguageType(0);
    runEvent(kJewelSale, kPage, 7200);
    EXPECT_TRUE(UI_EventView::isNewEvent(kJewelSale, 0));
}

TEST_F(EventView, TheTimeLeftReadsEndedWithinASecondOfTheEnd) {
    runEvent(kJewelSale, kPage, 3);
    g_GameScene->showEventWithIndex(0, true);
    game.play("wait 1\nexpect tStringRemain_ForEventGetItNow\nexpect-no tStringEnd_ForEventGetItNow\n"
              "wait 3\nexpect tStringEnd_ForEventGetItNow");
}

// A plain notice's only button closes it, and the next event of the list follows.
TEST_F(EventView, APlainNoticeHasNoTimeLeftAndItsButtonMovesOn) {
    const std::string start = getServerDateString(serverNow() - 60);
    const std::string end = getServerDateString(serverNow() + 3600);
    g_User->setEvent(toRows({{kPlainNotice, start.c_str(), end.c_str(), kPage.data(), kInterval},
                             {kJewelSale, start.c_str(), end.c_str(), kPage.data(), kInterval}}));
    g_GameScene->showEventWithIndex(0, true);
    game.play("wait 0.5\nexpect \"News of the realm\"\nexpect-no tStringRemain_ForEventGetItNow\ntap tButtonTextClose\n"
              "wait 0.5\nexpect \"The week's jewel sale\"\nexpect tStringRemain_ForEventGetItNow");
    EXPECT_EQ(g_User->getCurrentEventIndex(), 1);
}
