// What all commands share: the waiting, the header, and the router's rules.
#include "app/PNClient.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/VersionInfoRecord.h"
#include "messages/RootViewController.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "tests/messages/MessageTest.h"

namespace {

// Sends commands as the client does and feeds made-up answers back through its router, then checks
// the globals that both sides touch: spinner count, timer table, switch states, slots, clock and
// user. The link between the two halves is the object that request() returns: its "ps" array,
// handed back in an answer, is how the client finds the timer and the switch to release. Those
// globals outlive a single request, so the tests that loop over cases or change the connection set
// them by hand between steps.
constexpr int kSwitch = 7;
constexpr int kItem = 80;

class EnvelopeTest : public MessageTest {
protected:
    // Answers a "country.info.item" with one item.
    static void reply(const SFSObject& sent, int result, std::string_view time = "") {
        // The "ps" of the sent request goes back untouched, so the request must have one. The body
        // is one row of kItem with a count of 3, so a count of 3 afterwards shows that the body
        // was read.
        deliver("country.info.item", {{"r_cd", Byte(result)},
                                      {"time", Utf(time)},
                                      {"body", SFSArray{Nested({Nested({Int(kItem), Int(3)})})}},
                                      {"ps", sent.at("ps")}});
    }

    // A slot that doesn't hold kMsgTimerFree counts as running.
    static int runningTimers() { return kMsgTimerCount - std::ranges::count(g_nMsgTimerSendTime, kMsgTimerFree); }
};

TEST_F(EnvelopeTest, BusyRequestsAreCountedAndWatchedUntilAnswered) {
    enterCity();
    const SFSObject first = request("country.info.item", {}, MsgFlags::Busy);
    const SFSObject second = request("country.info.item", {}, MsgFlags::Busy);
    // Without Busy this request adds neither a spinner nor a timer, so both counts stay at 2 after
    // three requests.
    request("country.info.item", {}, MsgFlags::Switch);
    EXPECT_EQ(*first.getSFSArray("ps"), (SFSArray{Int(2), Int(-1), Int(49)}));
    EXPECT_EQ(std::pair(g_nShowSpinnerCount, runningTimers()), std::pair(2, 2));

    // The answers come in reverse order, and this one is an error: it still releases its own wait.
    // The first request is then answered twice, and the repeat must not take the count below zero.
    reply(second, 1);
    EXPECT_EQ(std::pair(g_nShowSpinnerCount, runningTimers()), std::pair(1, 1));
    reply(first, 0);
    reply(first, 0);
    EXPECT_EQ(std::pair(g_nShowSpinnerCount, runningTimers()), std::pair(0, 0));
}

TEST_F(EnvelopeTest, TheResultCodeDecidesTheBodyTheSwitchAndTheReload) {
    using enum MsgSwitchStatus;
    const struct {
        int result;
        MsgSwitchStatus status;
        int reload, reconnecting;
    } cases[] = {{0, Finished, 0, 0},        {1, Finished, 0, 0},        {2, EmergencyCancel, 2, 1},
                 {3, EmergencyCancel, 3, 1}, {4, EmergencyCancel, 4, 1}, {5, Finished, 0, 0},
                 {7, EmergencyCancel, 0, 1}, {8, EmergencyCancel, 0, 0}, {200, Finished, 0, 0}};
    // Only result 0 applies the body, yet 1, 5 and 200 finish the switch as well. Results 2, 3 and
    // 4 cancel it and leave their own number as the reload state, while 7 asks for a reconnection
    // without a reload and 8 only cancels.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.result);
        // A new country starts with no items and no switch states; the slots are not part of it
        // and have to be cleared separately, or one case's values would show in the next.
        g_Country.reset();
        enterCity();
        for (const TSlot slot : {TSlot::TableReloadState, TSlot::Reconnecting, TSlot::EmergencyCancelled})
            setTSlotValue(slot, 0);
        const SFSObject sent = request("country.info.item", {}, MsgFlags::Switch, kSwitch);
        EXPECT_TRUE(g_Country->isStartedMsgSwitch(kSwitch));

        reply(sent, expected.result);
        EXPECT_EQ(g_Country->getItemCount(kItem), expected.result == 0 ? 3 : 0);
        EXPECT_EQ(g_Country->getMsgSwitchStatus(kSwitch), expected.status);
        EXPECT_EQ(getTSlotValue(TSlot::TableReloadState), expected.reload);
        EXPECT_EQ(getTSlotValue(TSlot::Reconnecting), expected.reconnecting);
        EXPECT_EQ(getTSlotValue(TSlot::EmergencyCancelled), expected.status == EmergencyCancel);
    }
}

TEST_F(EnvelopeTest, ALateAnswerLeavesATimedOutSwitchAndSurvivesTheCountry) {
    enterCity();
    const SFSObject sent = request("country.info.item", {}, MsgFlags::Switch, kSwitch);
    g_Country->setMsgSwitchStatus(kSwitch, MsgSwitchStatus::Timeout);
    reply(sent, 0);
    EXPECT_TRUE(g_Country->isTimeoutMsgSwitch(kSwitch));

    // With no country there is no switch to update, but results that finish or cancel one must
    // still be handled and leave no timer behind.
    g_Country.reset();
    for (const int result : {0, 2, 3}) {
        reply(request("country.info.item", {}, MsgFlags::Switch, kSwitch), result);
        EXPECT_EQ(runningTimers(), 0) << result;
    }
}

TEST_F(EnvelopeTest, EvenAnErrorSetsTheClock) {
    const SFSObject sent = request("country.info.item");
    reply(sent, 1, "20231114231320");
    // The clock set by the failed answer, an hour ahead of the host's, must outlast this
    // successful one.
    reply(sent, 0, "");
    EXPECT_EQ(serverNow(), host.now + kSecondsPerHour);
}

TEST_F(EnvelopeTest, ARequestWithoutEchoIsNotWaitedFor) {
    enterCity();
    const SFSObject sent = request("base.info", {}, MsgFlags::Busy | MsgFlags::Switch, kSwitch);
    // With no "ps" in the message an answer could not be matched, so despite both flags no timer
    // starts and the switch counts as finished at once.
    EXPECT_EQ(sent, (SFSObject{{"body", Null()}}));
    EXPECT_EQ(runningTimers(), 0);
    EXPECT_TRUE(g_Country->isFinishedMsgSwitch(kSwitch));
}

TEST_F(EnvelopeTest, BodiesThatAreNotJustTheParameters) {
    // Set before the requests because "user.ver" takes b_ver 12 and t_ver 34 from this record, and
    // only t_lang from its parameter.
    g_pClientVersionInfo = VersionInfoRecord{.baseVersion = 12, .textVersion = 34};
    const struct {
        const char* command;
        SFSArray parameters;
        SFSDataWrapper body;
    } cases[] = {
        {"country.visit", {}, SFSArray{Long(-1), Long(-1), Long(-1), Int(1)}},
        {"city.info.bldg", {Int(1), Int(2), Nested({})}, SFSArray{Long(1), Long(2), Null()}},
        {"bldg.speed", {Int(1), Utf("x")}, SFSArray{Long(1), Long(0), Int(0), Int(0)}},
        {"base.text", {SFSArray{Utf("T_Item"), Int(5)}, Null()}, SFSObject{{"T_Item", Short(5)}}},
        {"user.ver",
         {Int(2)},
         SFSObject{{"g_ver", Short(381)}, {"b_ver", Short(12)}, {"t_ver", Short(34)}, {"t_lang", Byte(2)}}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(request(expected.command, expected.parameters).at("body"), expected.body) << expected.command;
}

// "login.entry.j" goes to the entry server even when joined, and "login.zone" to the game server
// even when not. For "account.info" before joining the flags decide: Silent alone goes to the game
// server, Silent with Busy to the entry server.
TEST_F(EnvelopeTest, EachCommandFindsItsServer) {
    const struct {
        const char* command;
        MsgFlags flags;
        bool joined;
        ServerKind server;
    } cases[] = {
        {"login.entry.j", MsgFlags::Busy, true, ServerKind::Entry},
        {"account.info", MsgFlags::Silent, false, ServerKind::Game},
        {"account.info", MsgFlags::Silent | MsgFlags::Busy, false, ServerKind::Entry},
        {"account.info", MsgFlags::Busy, true, ServerKind::Game},
        {"zone.select", MsgFlags::Silent, false, ServerKind::Entry},
        {"zone.select", MsgFlags::Busy, true, ServerKind::Game},
        {"login.zone", MsgFlags::Busy, false, ServerKind::Game},
    };
    for (const auto& expected : cases) {
        g_User->setGameServerConnection(expected.joined);
        // An unsent request would leave the previous case's entry at the back of the list, and the
        // check below would read that one.
        ASSERT_FALSE(request(expected.command, {}, expected.flags).empty()) << expected.command;
        EXPECT_EQ(host.requests.back().server, expected.server) << expected.command;
    }
}

TEST_F(EnvelopeTest, ARequestThatIsNotSentRaisesNoSpinner) {
    request("no.such.command", {}, MsgFlags::Busy);
    // Each obstacle is lifted before the next is set up, so that every request has a single reason
    // to be held back. The client is dropped last, as it isn't put back.
    g_bTutorial = true;
    request("quest.daily.reward", {}, MsgFlags::Busy);
    g_bTutorial = false;
    g_bConnected = false;
    request("bldg.move", {}, MsgFlags::Busy);
    g_bConnected = true;
    g_GameClient.reset();
    request("bldg.move", {}, MsgFlags::Busy);
    EXPECT_TRUE(host.requests.empty());
    EXPECT_EQ(std::pair(g_nShowSpinnerCount, runningTimers()), std::pair(0, 0));
}

TEST_F(EnvelopeTest, ThePasswordChangesOnlyOnAStatedSuccess) {
    g_User->setPassword("old");
    request("user.pw.chg", {Utf("me"), Utf("old"), Utf("new")});
    // Raw bytes go straight to the router here; neither they nor the error answer after them may
    // replace "old".
    RootViewController::onExtensionResponse("user.pw.chg", Bytes{0xff, 0x01, 0x02});
    answer("user.pw.chg", {}, {.error = 1});
    EXPECT_EQ(g_User->getPassword(), "old");
    answer("user.pw.chg", {});
    EXPECT_EQ(g_User->getPassword(), "new");
}

TEST_F(EnvelopeTest, TheEmailComesFromTheEchoAndItsTimerIsFreed) {
    const SFSObject sent = request("user.email", {Utf("me"), Utf("me@example.org")}, MsgFlags::Busy);
    // A success code alone changes nothing, since the address is read from the returned "ps" and
    // this answer has none.
    deliver("user.email", {{"r_cd", Byte(0)}});
    EXPECT_EQ(g_User->getEmailID(), kUndefinedText);
    deliver("user.email", {{"r_cd", Byte(0)}, {"ps", sent.at("ps")}});
    EXPECT_EQ(g_User->getEmailID(), "me@example.org");
    EXPECT_EQ(runningTimers(), 0);
}

} // namespace
