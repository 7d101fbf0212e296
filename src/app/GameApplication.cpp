/*
 * Carries the game through launch, background, return and end. Going into the background leaves
 * the servers, closes screens, stops the frames and music and registers reminders; the return
 * undoes the standstill, then goes to the login or checks the connection. The user's
 * gameServicesReLogin flag picks a short way through both, which keeps the connection. The end
 * takes down the scene before the globals it reads.
 */
#include "app/GameApplication.h"

#include "app/AppDoor.h"
#include "app/NativeEntry.h"
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/MsgTimers.h"
#include "core/Random.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "engine/Director.h"
#include "engine/system/Audio.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "model/local/ModelLink.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"
#include "widgets/UI_Common.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr int kLaunchedLogStep = 1;

// Undone in two places: onEnterForeground restarts the animation and the music,
// applicationDidBecomeActive resumes the director.
void standStill() {
    director().setAnimating(false);
    director().pause();
    audioDevice().pauseMusic();
}

// Unlike disconnect(), this leaves g_bConnected as it is. checkNReconnection relies on that: with
// the flag false it would go to the login instead of back to the game server.
void leaveServers(GameApplication& app) {
    if (!g_CurrentScene)
        return;
    if (isLoginMode())
        app.disconnectEntryServer();
    app.disconnectGameServer();
}

} // namespace

GameApplication& application() {
    static GameApplication app;
    return app;
}

// The order counts: globals are reset before anything fills them, and g_audio is made before the
// title music, which uses it untested.
bool GameApplication::onLaunch() {
    resetAllGlobals();
    linkModelToCore();
    appFileDir_ = getAppFileDirJNI();

    director().setFrameInterval(kFrameInterval);
    gfScaleForClipping = director().pixelsPerPoint();
    // Decided by the surface's shape alone: whatever is not wide counts as an iPad.
    gbIPad = !isWideScreen(director().surfaceSize().width, director().surfaceSize().height);
    setupFontHeight();
    UI_Common::initMyGame();

    g_audio = std::make_unique<TheAudioCode>();
    g_audio->applyPreferences();
    startNetWorkChangeMonitoring_JNI();
    seedRandom(getNowTime(0));

    runGameScene();
    g_audio->startEtcBGM(MusicTrack::Title, true);
    setLoadingProgressImageJNI(0);
    // The test is needed here because initUITextFieldAry does not look for a scene itself.
    if (g_CurrentScene) {
        initUITextFieldAry();
        sendNewLog_FTE(kLaunchedLogStep);
    }
    // Runs after the scene is made, since the city reminders are removed only when there is a
    // current scene.
    applicationInitEnterForeground();
    return true;
}

void GameApplication::onEnterBackground() {
    // The sign-in screen covers the game only briefly; the player must come back to a live connection.
    if (g_User && g_User->gameServicesReLogin) {
        // Connections, popups and reminders stay untouched. The flag stays set too, so that
        // onEnterForeground takes the matching short way.
        standStill();
        return;
    }

    if (hasGameStatus(GameStatus::Rearranging))
        selectorHome(false);
    leaveServers(*this);
    if (g_User) {
        g_User->getFBThumbnailInfoHeader()->freeList();
        g_User->getFBThumbnailInfoHeader_ForInvite()->freeList();
    }
    g_bInBackground = true;
    stopConnectionTimer();
    closeScreensForBackground();
    standStill();
    applicationWillResignActive();
}

void GameApplication::onEnterForeground() {
    director().setAnimating(true);
    audioDevice().resumeMusic();
    // std::exchange reads the flag and clears it at once, so the short way serves a single return.
    if (g_User && std::exchange(g_User->gameServicesReLogin, false)) {
        applicationDidBecomeActive();
        return;
    }

    if (isLoginMode()) {
        selectorGotoLoginProcess();
    } else {
        // Starting from 0 gives each return its full number of retries.
        g_nCheckNReconnectionCount = 0;
        checkNReconnection();
    }
    applicationDidBecomeActive();
    if (g_User && std::exchange(g_User->gameServicesScreenOpen, false))
        setLoadingProgressJNI(0);
}

void GameApplication::applicationWillResignActive() {
    registMissUNotification();
    checkLocalNotifications();
    applicationIsActive = false;
    director().pause();
}

void GameApplication::applicationDidBecomeActive() {
    applicationInitEnterForeground();
    director().resume();
}

void GameApplication::applicationInitEnterForeground() {
    g_bOnGoingRequestFromMainMenu = false;
    g_bInBackground = false;
    applicationIsActive = true;
    removeNotificationWhenGoBack();
}

// Disconnecting comes first, while the user's record and the clients still exist; the globals are
// reset last, because the steps before read them.
void GameApplication::applicationWillTerminate() {
    disconnect();
    if (g_audio)
        g_audio->stopAll();
    // The scene goes first: its screens still look at the records as they leave.
    resetEngine();
    UI_Common::freeBasicUI();
    UI_Common::freeMyGame();
    resetAllGlobals();
    appFileDir_.clear();
}

void GameApplication::startULM() {
    ::startULM();
}

// For event 12 and language 3 the path ends in "/Event/event_12_3.png"; without a user the
// language is 0.
std::string GameApplication::getEventFileName(int event) const {
    return formatText("%s/Event/event_%d_%d.png", appFileDir_, event, g_User ? g_User->getLanguageType() : 0);
}
