/*
 * Plays the scene against servers that stay silent, passes simulated time with wait(), and checks
 * which alert, spinner and connection state come out. Tests that call enterGame() start as a
 * logged-in country; the others stay at the login, where a new attempt shows up as a host call
 * that begins with "download". Timeouts come from counted frames, so the waits around a limit are
 * chosen to fall just short of it and then just past it.
 */
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/MsgTimers.h"
#include "scene/GameScene.h"
#include "tests/scene/SceneTest.h"

using testing::HasSubstr;
using testing::SizeIs;

using ConnectionTest = SceneTest;

TEST_F(ConnectionTest, ARequestTimesOutAfterTwentySecondsAndFreesTheOthers) {
    enterGame();
    g_nAdjustTime = -500;
    const int first = g_Country->getEmptyMsgSwitch();
    const int second = g_Country->getEmptyMsgSwitch();
    getEmptyMsgTimerID(first);
    getEmptyMsgTimerID(second);
    OrrimundLayer::showSpinner();

    wait(19.5);
    EXPECT_FALSE(scene->getAlert());
    wait(1);
    EXPECT_EQ(alertText(), getErrorMsg(50000));
    EXPECT_FALSE(scene->isSpinnerShown());
    EXPECT_FALSE(g_Country->connected);
    // Both requests start together, yet just the first ends as Timeout. The second is set free, so
    // one silence gives one alert and the long wait below brings no other.
    EXPECT_EQ(g_Country->getMsgSwitchStatus(first), MsgSwitchStatus::Timeout);
    EXPECT_EQ(g_Country->getMsgSwitchStatus(second), MsgSwitchStatus::Free);

    scene->hideAlert();
    wait(30);
    EXPECT_FALSE(scene->getAlert());
}

TEST_F(ConnectionTest, ASilentServerIsNoticedAgainAfterAFailedLogin) {
    scene->showConnectionFailWithErrorCode(1);
    tapButton("tButtonTextClose");
    EXPECT_TRUE(scene->isLoginMode());

    scene->connectServer();
    wait(21);
    EXPECT_EQ(alertText(), getErrorMsg(50000));
    EXPECT_FALSE(scene->isSpinnerShown());
}

// A spinner that counts a request no timer waits on, as when the answer's echoed flags came back damaged, goes once the
// watchdog has waited as long as it waits on any answer; while a timer is held it waits on that timer.
TEST_F(ConnectionTest, ASpinnerThatWaitsOnNoRequestGoesAfterTheWatchdogsPatience) {
    enterGame();
    OrrimundLayer::showSpinner();
    g_nShowSpinnerCount = 1;
    const int timer = getEmptyMsgTimerID(kTimerWithoutSwitch);
    // While the timer is held these 15 seconds do not count. After its release 15 more stay under
    // the limit, and the last 6 make 21, which is past it.
    wait(15);
    setMsgTimerIDFree(timer);
    wait(15);
    EXPECT_TRUE(scene->isSpinnerShown());
    EXPECT_FALSE(scene->getAlert());

    wait(6);
    EXPECT_FALSE(scene->isSpinnerShown());
    EXPECT_EQ(g_nShowSpinnerCount, 0);
    EXPECT_FALSE(scene->getAlert());
}

TEST_F(ConnectionTest, TheProgressBarDoesNotWaitForEver) {
    enterGame();
    // enterGame() has set this pointer; with it cleared, the progress bar's wait has to end
    // without it.
    g_GameScene = nullptr;
    scene->startConnectProgressbar();
    wait(22);
    EXPECT_EQ(alertText(), getErrorMsg(50000));
}

TEST_F(ConnectionTest, OnlyTheSecondFailureInARowIsTold) {
    scene->showConnectionFail();
    EXPECT_FALSE(scene->getAlert());
    EXPECT_THAT(takeCalls("download"), SizeIs(1));

    scene->showConnectionFail();
    EXPECT_EQ(alertText(), getStringForIPhone("tStringNetwork_ConnectionFail"));
    EXPECT_FALSE(scene->isSpinnerShown());
}

TEST_F(ConnectionTest, WithoutANetworkTheLoginWaitsForThePlayer) {
    host.networkType = 0;
    scene->loginForNewAccountSystem();
    EXPECT_THAT(alertText(), HasSubstr("no network"));

    host.networkType = 1;
    tapButton("tButtonTextClose");
    EXPECT_THAT(takeCalls("download"), SizeIs(1));
}

TEST_F(ConnectionTest, TheOfflineTutorialHearsOfNoLoss) {
    enterGame();
    g_bTutorial = true;
    scene->showConnectionLost(1);
    scene->showConnectionLostFromServer();
    scene->showConnectionFail();
    scene->showInternetConnectionLost_ForStartULM();
    EXPECT_FALSE(scene->getAlert());
    EXPECT_TRUE(g_Country->connected);
}

TEST_F(ConnectionTest, StartingTheTickTwiceLeavesOneRunningUntilALoss) {
    enterGame();
    setSetting(Setting::RefreshPeriod, 30);
    scene->startTaggedActionForGame();
    scene->startTaggedActionForGame();
    // The setting of 30 becomes 300, since the tick runs ten times a second.
    EXPECT_EQ(g_nPeroidOfRefreshBasicInfo, 300);
    g_bRequestPeriodic = false;

    // The counter wraps at 600,000: ten ticks in 1.05 seconds take it from 599,995 to 5, while a
    // second running tick would have brought it to 15.
    g_nAnimateBuildingCounter = 599'995;
    wait(1.05);
    EXPECT_EQ(g_nAnimateBuildingCounter, 5);

    scene->showConnectionLostFromServer();
    wait(1);
    EXPECT_EQ(g_nAnimateBuildingCounter, 5);
}
