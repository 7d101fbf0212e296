/*
 * Checks the small services the game rests on: the server clock and its date texts, message
 * timers, rounding, rolling digits, random numbers, the global reset and the assertion box. Each
 * test gets its own FakeHost, whose clock can be set and whose list of calls can be read back. The
 * services keep much of their state in globals, so a test first sets the clock, timers or country
 * it needs and then reads the result.
 */
#include "core/Assert.h"
#include "core/DigitAni.h"
#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/MsgTimers.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "model/OM_Country.h"
#include "tests/support/FakeHost.h"
#include "wire/SFSObject.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace {

class ServicesTest : public testing::Test {
protected:
    FakeHost host;
};

TEST_F(ServicesTest, TheClockFollowsTheServer) {
    EXPECT_EQ(serverNow(), host.now);
    adjust2ServerTime("20240229235950");
    host.now += 15;
    EXPECT_EQ(getServerDateString(serverNow()), "20240301000005");
    // The stored value is the moment handed to adjust2ServerTime and does not advance by itself:
    // it stays at 23:59:50 UTC, while serverNow() has followed the host 15 seconds on, past the
    // leap day.
    EXPECT_EQ(g_nServerTime, 1'709'251'190);
    EXPECT_EQ(convert2TimeSec(""), 0);
    // The second argument counts months onward: 0 is February 2024 with 29 days, 12 is February
    // 2025 with 28.
    EXPECT_EQ(host.getNumberOfDaysInAMonth(g_nServerTime, 0), 29);
    EXPECT_EQ(host.getNumberOfDaysInAMonth(g_nServerTime, 12), 28);
}

TEST_F(ServicesTest, Weekdays) {
    EXPECT_EQ(getDayOfDate(2000, 1, 1), 6);
    EXPECT_EQ(getDayOfDate(2024, 2, 29), 4);
    const std::int64_t sunday = convert2TimeSec("20240303101112");
    // Two numberings meet here: getDayOfDate counts Saturday as 6 and Thursday as 4, getDayOfWeek
    // counts Sunday as 1. Asked on a Sunday for day 1, the next target is midnight a week later,
    // not the same day.
    EXPECT_EQ(getDayOfWeek(sunday), 1);
    EXPECT_EQ(getServerDateString(getTargetTimeOfNextDayOfWeek(1, sunday)), "20240310000000");
    EXPECT_EQ(getServerDateString(getTargetTimeOfNextDayOfWeek(2, sunday)), "20240304000000");
}

TEST_F(ServicesTest, AnEventIsActiveUntilItsEndWhateverItsStart) {
    adjust2ServerTime("20240303152000");
    // Event times are hours and minutes in one number. At 15:20 an end of 1530 leaves 9, and an
    // end of 1520 is already over.
    EXPECT_EQ(getRemainActiveEventTime(1530), 9);
    EXPECT_TRUE(isActiveEventTime(1525, 1530));
    EXPECT_FALSE(isActiveEventTime(0, 1520));
    EXPECT_LT(getRemainActiveEventTime(905), 1);
}

TEST_F(ServicesTest, RemainingTimeTexts) {
    const std::pair<int, const char*> cases[]{{-5, "0s"},      {60, "60s"},       {61, "1m 1s"},
                                              {3600, "1h 0m"}, {90'000, "1d 1h"}, {100 * 86400, "100 day"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(getRemainDateString(host.now + seconds, false), text);
        EXPECT_EQ(getRemainDateString(host.now - seconds, true), text);
    }
}

TEST_F(ServicesTest, TimersAreHandedOutFromTheTopAndNeverTheConnections) {
    for (int timer = 49; timer >= 1; --timer)
        EXPECT_EQ(getEmptyMsgTimerID(-1), timer);
    EXPECT_EQ(getEmptyMsgTimerID(-1), kNoMsgTimer);
    setMsgTimerIDFree(2);
    setMsgTimerIDFree(30);
    // Slots 2 and 30 are free; the higher one goes out first and remembers switch 7.
    EXPECT_EQ(getEmptyMsgTimerID(7), 30);
    EXPECT_EQ(getMsgTimerID_MsgSwitch(30), 7);
    EXPECT_EQ(getMsgTimerID_MsgSwitch(50), kTimerWithoutSwitch);

    startConnectionTimer();
    // Freeing the connection's timer has no effect: its send time stays.
    setMsgTimerIDFree(kConnectionTimer);
    EXPECT_EQ(g_nMsgTimerSendTime[kConnectionTimer], host.now);
}

TEST_F(ServicesTest, CleaningTheTimersFreesTheSwitchesStillWaitedOn) {
    g_Country = std::make_unique<OM_Country>();
    const int waiting = g_Country->getEmptyMsgSwitch();
    const int answered = g_Country->getEmptyMsgSwitch();
    getEmptyMsgTimerID(waiting);
    // This switch's timer is given back before the cleaning, so the cleaning finds no timer for it
    // and leaves its status at Started.
    setMsgTimerIDFree(getEmptyMsgTimerID(answered));
    startConnectionTimer();

    cleanMsgTimer();
    EXPECT_EQ(g_Country->getMsgSwitchStatus(waiting), MsgSwitchStatus::Free);
    EXPECT_EQ(g_Country->getMsgSwitchStatus(answered), MsgSwitchStatus::Started);
    EXPECT_THAT(g_nMsgTimerSendTime, testing::Each(kMsgTimerFree));
}

TEST_F(ServicesTest, Rounding) {
    // Half of 7 is 3.5 and counts as 3 both ways: 7 + 3 and 7 - 3.
    EXPECT_EQ(increasePercentage(7, 50), 10);
    EXPECT_EQ(decreasePercentage(7, 50), 4);
    EXPECT_EQ(decreasePercentage(100, 150), 0);
    EXPECT_EQ(increasePercentage(2'000'000'000, 100), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-2.5), -3);
    // Halves go up here, towards the larger number, unlike in roundToInt. The product is needed
    // for exact equality: 23 * 0.1 is not the same double as 2.3.
    EXPECT_EQ(round(2.25, 1), 23 * 0.1);
    EXPECT_EQ(round(-2.25, 1), -22 * 0.1);
}

TEST_F(ServicesTest, EachDigitRollsOnItsOwn) {
    const DigitAni roll(19, 21);
    // Columns start at the units. From 9 to 1 the digit goes down eight places instead of wrapping
    // round through 0.
    EXPECT_THAT(roll.columns[0], testing::FieldsAre(-1, 8));
    EXPECT_THAT(roll.columns[1], testing::FieldsAre(1, 1));
    EXPECT_THAT(roll.columns[2], testing::FieldsAre(0, 0));
    EXPECT_EQ(roll.frameCount, 10);
    EXPECT_EQ(DigitAni(5, 5).frameCount, 0);
}

TEST_F(ServicesTest, TheRandomStreamIsTheCLibrarysAndAScriptDoesNotAdvanceIt) {
    seedRandom(1'700'000'000);
    srand48(1'700'000'000);
    {
        const ScopedRandomSource script([] { return 4; });
        EXPECT_EQ(nextRandom(), 4);
    }
    for (int draw = 0; draw < 1000; ++draw)
        ASSERT_EQ(nextRandom(), lrand48());
}

TEST_F(ServicesTest, TheResetRestoresValuesAndDropsObjects) {
    g_ServerPort = 1;
    g_nCurrentTutorialID = 8100;
    g_Country = std::make_unique<OM_Country>();
    resetAllGlobals();
    EXPECT_EQ(g_ServerPort, 20100);
    EXPECT_EQ(g_nCurrentTutorialID, -1);
    EXPECT_EQ(g_Country, nullptr);
}

TEST_F(ServicesTest, ABrokenExpectationOfTheWireLayerShowsTheBox) {
    setAssertHandler({});
    SFSObject().getSFSArrayWithNullException("body");
    // The line number is left open, so edits to the wire layer do not break the match.
    EXPECT_THAT(host.calls, testing::ElementsAre(testing::ContainsRegex(
                                "Assert error: SFSObject.cpp function:.*getSFSArrayWithNullException.* line:[0-9]+")));
}

} // namespace
