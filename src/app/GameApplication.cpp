#include "app/GameApplication.h"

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
#include "scene/GameScene.h"
#include "widgets/UI_Common.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr int kLaunchedLogStep = 1;

void standStill() {
    director().setAnimating(false);
    director().pause();
    audioDevice().pauseMusic();
}

void leaveServers(GameApplication& app) {
    if (!g_CurrentScene)
        return;
    if (g_CurrentScene->isLoginMode())
        app.disconnectEntryServer();
    app.disconnectGameServer();
}

void closePopups() {
    if (g_GameScene)
        g_GameScene->hideAnimation();
    if (g_CurrentScene)
        g_CurrentScene->cleanAllPopup(false);
    if (!g_GameScene)
        return;
    g_bOnAnimationAttack = g_GameScene->isOnAnimationAttack();
    if (g_bOnAnimationAttack)
        g_GameScene->endAnimationAttack(0);
    if (g_bNewTutorial)
        g_GameScene->showChatUIForNewTutorial(false);
}

void closeScreens() {
    if (g_GameScene) {
        g_GameScene->resetQuickQuestGuide();
        g_GameScene->hideSystemAnimation();
        g_GameScene->hideTappedWaringMessage();
    }
    if (!g_bTutorial)
        closePopups();
    if (g_GameScene) {
        g_GameScene->endScriptForEnterBackground();
        setTSlotValue(TSlot::TutorialEnded, false);
        g_bTutorial = false;
        g_GameScene->setChangeWarMedalAnimationFlag(false);
    }
    if (g_CurrentScene)
        g_CurrentScene->stopTaggedActionForGame();
}

} // namespace

GameApplication& application() {
    static GameApplication app;
    return app;
}

bool GameApplication::onLaunch() {
    resetAllGlobals();
    linkModelToCore();
    appFileDir_ = getAppFileDirJNI();

    director().setFrameInterval(kFrameInterval);
    gfScaleForClipping = director().pixelsPerPoint();
    gbIPad = !isWideScreen(director().surfaceSize().width, director().surfaceSize().height);
    setupFontHeight();
    UI_Common::initMyGame();

    g_audio = std::make_unique<TheAudioCode>();
    g_audio->applyPreferences();
    startNetWorkChangeMonitoring_JNI();
    seedRandom(getNowTime(0));

    director().runScene(GameScene::scene());
    if (g_CurrentScene)
        g_CurrentScene->initMyGameScene();
    g_audio->startEtcBGM(MusicTrack::Title, true);
    setLoadingProgressImageJNI(0);
    if (g_CurrentScene) {
        OrrimundLayer::initUITextFieldAry();
        g_CurrentScene->sendNewLog_FTE(kLaunchedLogStep);
    }
    applicationInitEnterForeground();
    return true;
}

void GameApplication::onEnterBackground() {
    // The sign-in screen covers the game only briefly; the player must come back to a live connection.
    if (g_User && g_User->gameServicesReLogin) {
        standStill();
        return;
    }

    if (g_GameScene && hasGameStatus(GameStatus::Rearranging))
        g_GameScene->selectorHome(false);
    leaveServers(*this);
    if (g_User) {
        g_User->getFBThumbnailInfoHeader()->freeList();
        g_User->getFBThumbnailInfoHeader_ForInvite()->freeList();
    }
    g_bInBackground = true;
    stopConnectionTimer();
    closeScreens();
    standStill();
    applicationWillResignActive();
}

void GameApplication::onEnterForeground() {
    director().setAnimating(true);
    audioDevice().resumeMusic();
    if (g_User && std::exchange(g_User->gameServicesReLogin, false)) {
        applicationDidBecomeActive();
        return;
    }

    if (g_CurrentScene && g_CurrentScene->isLoginMode()) {
        g_CurrentScene->selectorGotoLoginProcess();
    } else {
        g_nCheckNReconnectionCount = 0;
        checkNReconnection();
    }
    applicationDidBecomeActive();
    if (g_User && std::exchange(g_User->gameServicesScreenOpen, false))
        setLoadingProgressJNI(0);
}

void GameApplication::applicationWillResignActive() {
    registMissUNotification();
    if (g_CurrentScene) {
        g_CurrentScene->checkLocalNotificationForOpening6thLand();
        g_CurrentScene->checkLocalNotificationForDefenseTowerStatus();
    }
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
    if (g_CurrentScene)
        g_CurrentScene->startULM();
}

std::string GameApplication::getEventFileName(int event) const {
    return formatText("%s/Event/event_%d_%d.png", appFileDir_, event, g_User ? g_User->getLanguageType() : 0);
}
