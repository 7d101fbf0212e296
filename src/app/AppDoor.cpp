/*
 * Hands the application's calls on to the running scene: g_CurrentScene for what the base layer
 * offers, g_GameScene for what belongs to the game scene alone. The functions keep no scene
 * pointer between calls and mostly test the globals anew, so a call made too early or too late is
 * dropped, not queued. Closing for the background, closing before a reconnection and abandoning
 * pending work also change or read shared flags, and there the order of the steps matters.
 */
#include "app/AppDoor.h"

#include "core/Globals.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "engine/Director.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"

namespace {

// Clears what lies over the scene and leaves in g_bOnAnimationAttack whether a battle's replay was
// running. Without a game scene that flag keeps its former value.
void closePopups() {
    if (g_GameScene)
        g_GameScene->hideAnimation();
    if (g_CurrentScene)
        g_CurrentScene->cleanAllPopup(false);
    // Tested only here, not at the top, because the popups of the current scene must go even when
    // there is no game scene.
    if (!g_GameScene)
        return;
    // Asked before the replay is ended below; afterwards the answer would no longer tell whether
    // one had been running.
    g_bOnAnimationAttack = g_GameScene->isOnAnimationAttack();
    if (g_bOnAnimationAttack)
        g_GameScene->endAnimationAttack(0);
    if (g_bNewTutorial)
        g_GameScene->showChatUIForNewTutorial(false);
}

} // namespace

// --- The scene's start, the background and the reconnection ---

void runGameScene() {
    director().runScene(NSClassFromString("GameScene"));
    // Read only after runScene, since there may be no current scene before it.
    if (g_CurrentScene)
        g_CurrentScene->initMyGameScene();
}

void initUITextFieldAry() {
    OrrimundLayer::initUITextFieldAry();
}

void startULM() {
    callIf(g_CurrentScene, &OrrimundLayer::startULM);
}

void closeScreensForBackground() {
    if (g_GameScene) {
        g_GameScene->resetQuickQuestGuide();
        g_GameScene->hideSystemAnimation();
        g_GameScene->hideTappedWaringMessage();
    }
    // Must come before the block below, which clears g_bTutorial: the other way round, a
    // tutorial's popups would be closed as well.
    if (!g_bTutorial)
        closePopups();
    if (g_GameScene) {
        g_GameScene->endScriptForEnterBackground();
        setTSlotValue(TSlot::TutorialEnded, false);
        // checkNReconnection returns early while this is set, so clearing it lets the return from
        // the background reconnect.
        g_bTutorial = false;
        g_GameScene->setChangeWarMedalAnimationFlag(false);
    }
    if (g_CurrentScene)
        g_CurrentScene->stopTaggedActionForGame();
}

void checkLocalNotifications() {
    if (!g_CurrentScene)
        return;
    g_CurrentScene->checkLocalNotificationForOpening6thLand();
    g_CurrentScene->checkLocalNotificationForDefenseTowerStatus();
}

// Called by checkNReconnection before it chooses between the login and the game server, so it runs
// for both.
void closePopupsForReconnection() {
    if (!g_CurrentScene)
        return;
    OrrimundLayer& scene = *g_CurrentScene;
    // The replay is hidden only when the Reconnecting slot is set; otherwise it stays on the
    // screen.
    if (g_GameScene && getTSlotValue(TSlot::Reconnecting))
        g_GameScene->hideAnimationAttack();
    scene.hideAttendanceChart();
    scene.hideSpecialOfferNode();
    scene.hideNewLandGuide();
    scene.hidePvpGuide();
    scene.hideIntensifyFail();
    if (g_GameScene) {
        g_GameScene->hideCompetitionDetail();
        g_GameScene->hideDungeonEquipBonusHistory();
    }
}

// checkNReconnection calls this just before it connects to the game server again, so that message
// timers and tagged actions of the old connection don't run on into the new one.
void abandonPendingWork() {
    cleanMsgTimer();
    if (g_GameScene) {
        g_GameScene->deselectBuilding();
        g_GameScene->hideChattingViewNoAnimation();
    }
    if (g_CurrentScene)
        g_CurrentScene->stopTaggedActionForGame();
    if (g_GameScene)
        g_GameScene->showChatUIForNewTutorial(false);
}

void selectorGotoLoginProcess() {
    callIf(g_CurrentScene, &OrrimundLayer::selectorGotoLoginProcess);
}

void retryCheckNReconnection() {
    callIf(g_CurrentScene, &OrrimundLayer::retryCheckNReconnection);
}

// Without a scene the answer is false, and reachabilityChanged then leaves the label alone.
bool isShowNetworkStatusMode() {
    return g_CurrentScene && g_CurrentScene->isShowNetworkStatusMode();
}

// --- The version check and the connection ---

void showServerOnMaintenance(HostAlert button) {
    if (g_CurrentScene)
        g_CurrentScene->showServerOnMaintenance(button);
}

void showInternetConnectionLost_ForStartULM() {
    if (g_CurrentScene)
        g_CurrentScene->showInternetConnectionLost_ForStartULM();
}

void showLoginNetworkStatus() {
    if (g_CurrentScene)
        g_CurrentScene->showLoginNetworkStatus();
}

void refreshNetworkStatusLabel() {
    if (g_CurrentScene)
        g_CurrentScene->refreshNetworkStatusLabel();
}

void showConnectionFail_OnJoinServerComplete(int code, bool noZone) {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionFail_OnJoinServerComplete(code, noZone);
}

void showConnectionLostFromServer() {
    if (g_CurrentScene)
        g_CurrentScene->showConnectionLostFromServer();
}

void showValidCheckError() {
    if (g_CurrentScene)
        g_CurrentScene->showValidCheckError();
}

// With no scene only the post is dropped; connectSFS, which calls this last, has by then begun its
// connection.
void sendDebugCall(std::string_view page) {
    if (g_CurrentScene)
        g_CurrentScene->sendDebugCall(page);
}

std::string makeNewLog_ForSession(std::string_view session, int mode) {
    return OrrimundLayer::makeNewLog_ForSession(session, mode);
}

// --- Pushed notices ---

void refreshCityInfoOnPush() {
    if (g_CurrentScene)
        g_CurrentScene->refreshCityInfoOnPush();
}

// --- The game services ---

void onLocalPlayerAuthenticationChanged(bool signedIn, const std::string& account, const std::string& info) {
    // An answer that arrives while there is no scene is lost, as nothing here keeps it for a later
    // one.
    if (g_CurrentScene)
        g_CurrentScene->onLocalPlayerAuthenticationChanged(signedIn, account, info);
}

void onAchievementsLoaded(std::string_view json) {
    if (g_CurrentScene)
        g_CurrentScene->onAchievementsLoaded(json);
}

void onAchievementReported(const std::string& id, int percent) {
    if (g_CurrentScene)
        g_CurrentScene->onAchievementReported(id, percent);
}

void checkGameCenterLoginFail() {
    if (g_CurrentScene)
        g_CurrentScene->checkGameCenterLoginFail();
}
