// The request watchdog, which notices a silent server, and the game tick.
#include "app/GameApplication.h"
#include "core/Assert.h"
#include "core/GameTime.h"
#include "core/MsgTimers.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "tables/Settings.h"

#include <algorithm>

namespace {

constexpr double kWatchdogInterval = 1.0;
constexpr int64_t kPatienceSeconds = 19;
constexpr int kTimeoutError = 50000;

constexpr double kTickInterval = 0.1;
constexpr int kTicksPerSecond = 10;
constexpr int kTicksPerQueueRefresh = 5;
constexpr int kTickCounterWrap = 600000;
constexpr int kDefaultRefreshSeconds = 120;

// Each timer is compared with the clock that stamped it.
bool hasTimedOut(int timer) {
    const int64_t sendTime = g_nMsgTimerSendTime[timer];
    if (sendTime == kMsgTimerFree)
        return false;
    expect(sendTime >= 0);
    const int64_t now = timer == kConnectionTimer ? getNowTime(0) : serverNow();
    return now - sendTime > kPatienceSeconds;
}

void setRefreshPeriod() {
    g_nPeroidOfRefreshBasicInfo = settingOr(Setting::RefreshPeriod, kDefaultRefreshSeconds) * kTicksPerSecond;
}

} // namespace

void OrrimundLayer::initMsgTimer() {
    stopActionByTag(SceneActionTag::kWatchdog);
    initMsgTimerID();
    registRepeatAction(this, {this, &OrrimundLayer::monitoringMsgTimer}, kWatchdogInterval, SceneActionTag::kWatchdog);
}

void OrrimundLayer::monitoringMsgTimer() {
    int timer = kMsgTimerCount - 1;
    while (timer >= 0 && !hasTimedOut(timer))
        --timer;
    if (timer < 0) {
        forgetStaleSpinner();
        return;
    }

    const bool whileConnecting = timer == kConnectionTimer;
    const int switchId = getMsgTimerID_MsgSwitch(timer);
    if (whileConnecting)
        application().disconnect();
    hideSpinner();
    g_nMsgTimerSendTime[timer] = kMsgTimerFree;
    if (g_Country) {
        cleanMsgTimer();
        if (switchId != kTimerWithoutSwitch)
            g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Timeout);
    }
    showTimeoutError(whileConnecting);
}

// A request that raises the spinner holds a timer until its answer, but for those whose answers echo nothing of them,
// which a chain of requests takes on from. Where no timer has been held for as long as the watchdog waits on any
// answer, the spinner waits for nothing: an answer that came back damaged, say, cut the chain or ended its timer
// without counting itself off.
void OrrimundLayer::forgetStaleSpinner() {
    const bool awaited =
        std::ranges::any_of(g_nMsgTimerSendTime, [](std::int64_t sent) { return sent != kMsgTimerFree; });
    if (g_nShowSpinnerCount == 0 || awaited) {
        spinnerWaitsForNothing_ = 0;
        return;
    }
    if (++spinnerWaitsForNothing_ <= kPatienceSeconds / kWatchdogInterval)
        return;
    spinnerWaitsForNothing_ = 0;
    g_nShowSpinnerCount = 0;
    hideSpinner();
}

void OrrimundLayer::showTimeoutError(bool whileConnecting) {
    g_bOnGoingRequestFromMainMenu = false;
    markDisconnected();
    g_nCheckNReconnectionCount = 0;
    application().disconnectGameServer();
    stopTaggedActionForGame();
    hideSpinner();
    if (g_GameScene) {
        endGuides();
        g_GameScene->hideAnimationAttack();
        leaveReportOrGoHome();
        if (g_bNewTutorial) {
            g_GameScene->hideAnimationAttack();
            g_GameScene->endScriptForEnterBackground();
            cleanAllPopup(false);
        }
    }
    showAlert(getErrorMsg(kTimeoutError),
              {this, whileConnecting ? &OrrimundLayer::selectorGotoLoginProcess : &OrrimundLayer::checkNReconnection});
}

void OrrimundLayer::startTaggedActionForGame() {
    g_nAnimateBuildingCounter = 0;
    g_bCheckBuffFinish = false;
    g_bMonitoringQuestGuide = false;
    // A kingdom still to play its first tutorial goes offline as soon as it is in its city: a refresh answered then
    // would lay the realm's stores over the tutorial's, or not, as the answer outran the tutorial's start.
    g_bRequestPeriodic = !g_Country || g_Country->tutorialFinished;
    setRefreshPeriod();
    callIf(g_GameScene, &GameScene::initQuestGuideTimer);
    stopActionByTag(SceneActionTag::kGameTick);
    registRepeatAction(this, {this, &OrrimundLayer::animateBuildingForMyCountry}, kTickInterval,
                       SceneActionTag::kGameTick);
    callIf(g_GameScene, &GameScene::resetCompetitionUI, false);
}

void OrrimundLayer::stopTaggedActionForGame() {
    endGuides();
    stopActionByTag(SceneActionTag::kGameTick);
    stopActionByTag(SceneActionTag::kTutorialWait);
    callIf(g_GameScene, &GameScene::stopRequestCompRefreshAction);
}

void OrrimundLayer::animateBuildingForMyCountry() {
    // A request that fails at once can end the game scene in the middle of a tick.
    GameScene* scene = g_GameScene;
    if (!scene)
        return;

    const int tick = g_nAnimateBuildingCounter;
    const auto every = [tick](int ticks) { return ticks > 0 && tick % ticks == 0; };
    scene->animateBuilding();
    if (every(kTicksPerQueueRefresh))
        scene->refreshQueueList(tick);
    if (!g_bCheckBuffFinish && every(kTicksPerSecond))
        scene->checkBuffFinish();
    if (g_bMonitoringQuestGuide && every(kTicksPerSecond))
        scene->monitoringQuickQuestGuide();
    if (g_bRequestPeriodic && every(g_nPeroidOfRefreshBasicInfo))
        scene->requestPeriodic();
    g_nAnimateBuildingCounter = (tick + 1) % kTickCounterWrap;
}

void GameScene::registRefreshCityInfoAction() {
    setRefreshPeriod();
}
