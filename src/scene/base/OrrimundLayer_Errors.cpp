// What the player is told when a request fails or the connection goes, and the way on from there.
#include "app/GameApplication.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/tutorial/TutorialDoor.h"

#include <algorithm>

namespace {

// A code is shown shifted into the range of its source, so that support can tell them apart.
constexpr int kLostConnectionCodes = 600000;
// A join that failed with code 28 is shown as 700028, and a server error 28 as 800028. The ranges
// stay apart only while the codes themselves are below 100000.
constexpr int kFailedJoinCodes = 700000;
constexpr int kServerErrorCodes = 800000;

// Only showCheckInfoWithErrorCode_ForAttackCity uses this code, to choose between its two texts.
constexpr int kTargetInfoChanged = 2;
// The refusals of an attack, whose replay is already waiting for the answer.
constexpr std::array kAttackRefusals{69, 70, 71, 72, 73, 77};

constexpr double kReconnectRetryDelay = 1.0;
// The first failure in a row restarts the login without a word.
constexpr int kFailuresBeforeTelling = 2;

// The text under the key must hold a place for the number. The code is widened to 64 bits before
// the addition, so a very large code cannot overflow an int.
std::string serverErrorText(std::string_view key, int code) {
    return formatText(getStringForIPhone(key), int64_t{code} + kServerErrorCodes);
}

// The caller has already added the range here, whereas serverErrorText adds it by itself.
std::string connectionText(std::string_view key, int shownCode) {
    return formatText("%s (ecode=%d)", getStringForIPhone(key), shownCode);
}

// Picks what closing the alert does: with a replay waiting, the attack animation must go together
// with the alert.
MenuHandler closing(OrrimundLayer* scene, bool replayToo) {
    return {scene, replayToo ? &OrrimundLayer::hideAlertNAttackAnimation : &OrrimundLayer::hideAlert};
}

void hideNotices() {
    hideSystemAnimation();
    hideTappedWaringMessage();
}

} // namespace

// --- Ways back to a safe state ---

void OrrimundLayer::markDisconnected() {
    if (g_Country)
        g_Country->connected = false;
}

// Home would ask a dungeon's report to leave the dungeon, which needs the server.
void OrrimundLayer::leaveReportOrGoHome() {
    if (isFullPopupOpen(FullPopupKind::Report))
        ::hideFullPopupReport();
    else
        selectorHome(false, false);
}

// A running tutorial script is ended and its popups are closed before the way home. Without a
// scene or the new tutorial, only selectorHome is left.
void OrrimundLayer::leaveTutorialAndGoHome() {
    if (g_GameScene && g_bNewTutorial) {
        endScriptForEnterBackground();
        cleanAllPopup(false);
    }
    selectorHome(false, false);
}

// The milder of the two resets: it stops the game's tagged actions and leaves the connection
// alone. stopEverything is the one that also disconnects.
void OrrimundLayer::resetGame() {
    stopTaggedActionForGame();
    hideSpinner();
    ::hideAnimationAttack();
    leaveTutorialAndGoHome();
}

void OrrimundLayer::stopEverything() {
    stopTaggedAction();
    hideSpinner();
    application().disconnect();
    leaveTutorialAndGoHome();
}

// What a failed connection does before it says so.
void OrrimundLayer::dropConnection() {
    // The country is marked as disconnected first, so nothing that runs during the later steps
    // finds it still marked as connected.
    markDisconnected();
    cleanMsgTimer();
    ::hideAnimationAttack();
    stopEverything();
}

// --- Error answers ---

void OrrimundLayer::show99General(int code, bool replay) {
    showAlert(serverErrorText("tError_99_General", code), closing(this, replay));
}

// The Reconnecting slot is set as soon as the alert appears, not when the player closes it; the
// handlers are the reconnecting twins of those in closing.
void OrrimundLayer::show99General_Reconnection(int code, bool replay) {
    setTSlotValue(TSlot::Reconnecting, true);
    showAlert(
        serverErrorText("tError_99_General", code),
        {this, replay ? &OrrimundLayer::hideAlertNAttackAnimation_Reconnect : &OrrimundLayer::hideAlert_Reconnect});
}

void OrrimundLayer::showAlertForEquipRefresh(int code) {
    // The refresh of the equipment needs a game scene; without one the alert just closes.
    showAlert(serverErrorText("tError_99_General", code),
              g_GameScene ? withGameScene(&::hideAlert_NeedRefreshEquipment) : closing(this, false));
}

void OrrimundLayer::showCheckInfoWithErrorCode(int code, bool replay) {
    showAlert(serverErrorText("tError_CheckResourceInfo", code), closing(this, replay));
}

// Code 2 gets the text about changed information and any other code the one about an invalid city.
// Both show the shifted number, here 800002.
void OrrimundLayer::showCheckInfoWithErrorCode_ForAttackCity(int code, bool replay) {
    const auto* key =
        code == kTargetInfoChanged ? "tError_CheckInfo_ForAttackCity" : "tError_InvalidCity_ForAttackCity";
    showAlert(serverErrorText(key, code), closing(this, replay));
}

// Closing this alert calls refreshCityInfoAllBldg, which hides it and asks for the buildings again
// if there is a game scene.
void OrrimundLayer::showErrorNeedRefreshBuilding(int code) {
    showAlert(serverErrorText("tFormatString_NeedSyncBldg", code), {this, &OrrimundLayer::refreshCityInfoAllBldg});
}

void OrrimundLayer::showTryAgain(int code) {
    showAlert(serverErrorText("tError_TryAgain", code));
}

// Code 70 is among the refusals, so closing also ends the attack animation; code 74 is not, and
// only the alert goes. The text comes from getErrorMsg and no range is added to the code here.
void OrrimundLayer::showAlertWithErrorCode(int code) {
    showAlert(getErrorMsg(code), closing(this, std::ranges::count(kAttackRefusals, code) > 0));
}

void OrrimundLayer::showAlertWithCastleLevel(int level) {
    showAlert(formatText(getStringForIPhone_DBFirst("tErrorMsg_LimitCastleLevel"), level));
}

// The player is taken home before the alert opens, and closing it leads back through the login.
void OrrimundLayer::showNeedSynchronize(int code) {
    hideSpinner();
    leaveTutorialAndGoHome();
    showAlert(serverErrorText("tError_NeedSynchronize", code), {this, &OrrimundLayer::selectorGotoLoginProcess});
}

// --- Stale tables and applications ---

void OrrimundLayer::disconnectForNewTables() {
    hideSpinner();
    // The entry server is only left in login mode; the game server is left in either case.
    if (loginMode_)
        application().disconnectEntryServer();
    application().disconnectGameServer();
    hideNotices();
}

void OrrimundLayer::showNeedUpdateBaseInfo() {
    disconnectForNewTables();
    // During the scripted tutorial the popups stay as they are, and only the alert is put on top.
    if (!g_bTutorial) {
        cleanAllPopup(false);
        if (g_bNewTutorial)
            endScriptForEnterBackground();
    }
    showAlert(getStringForIPhone("tString_NewUpdateBaseInfo"), {this, &OrrimundLayer::reconnectForUpdateBaseInfo});
}

// Goes further than showNeedUpdateBaseInfo: it also takes the player home, and closing the alert
// begins again at startULM instead of reconnecting.
void OrrimundLayer::showNeedUpdateBaseInfoDueToInvalidBase() {
    disconnectForNewTables();
    if (!g_bTutorial) {
        cleanAllPopup(true);
        leaveTutorialAndGoHome();
    }
    showAlert(getStringForIPhone("tString_NewUpdateBaseInfo"), {this, &OrrimundLayer::startULM});
}

void OrrimundLayer::showNeedUpdateApp(HostAlert button) {
    hideSpinner();
    // The game's own alert is hidden first, because the message that follows is a box of the host
    // and not one of the scene's alerts.
    hideAlert();
    showMessageBoxJNI(getStringForIPhone("tString_NeedUpdateApp"), getStringForIPhone("tString_NeedUpdateApp_Title"),
                      static_cast<int>(button));
}

void OrrimundLayer::showServerOnMaintenance(HostAlert button) {
    hideSpinner();
    hideAlert();
    showMessageBoxJNI(getStringForIPhone("tString_ServerOnMaintenance"), "", static_cast<int>(button));
}

// --- Connection loss. The scripted tutorial plays offline and hears of none of it. ---

void OrrimundLayer::showConnectionLostFromServer() {
    if (g_bTutorial)
        return;
    markDisconnected();
    // The count goes on rising here and in retryCheckNReconnection, while showConnectionLost sets
    // it back to 0.
    ++g_nCheckNReconnectionCount;
    cleanMsgTimer();
    resetGame();
    showAlert(getStringForIPhone("tStringNetwork_ConnectionLost"), {this, &OrrimundLayer::checkNReconnection});
}

// Has two outcomes after the common clean-up. In login mode everything is stopped and the alert
// leads back to the login; for a user who was logged in, the game is only reset and the alert
// leads to a reconnection. If neither applies, no alert is shown.
void OrrimundLayer::showConnectionLost(int reason) {
    if (g_bTutorial)
        return;
    markDisconnected();
    g_nCheckNReconnectionCount = 0;
    cleanMsgTimer();
    hideAlert();
    hideConfirmWithTitle();
    endQuestGuide();

    // Reason 3 is shown as 600003.
    const int shownCode = reason + kLostConnectionCodes;
    if (loginMode_) {
        ::hideAnimationAttack();
        stopEverything();
        showAlert(connectionText("tStringNetwork_ConnectionFail", shownCode),
                  {this, &OrrimundLayer::selectorGotoLoginProcess});
    } else if (g_User && g_User->wasLogin()) {
        resetGame();
        showAlert(connectionText("tStringNetwork_ConnectionLost", shownCode),
                  {this, &OrrimundLayer::checkNReconnection});
    }
}

void OrrimundLayer::showConnectionFail() {
    if (g_bTutorial)
        return;
    dropConnection();

    if (g_User && !getTSlotValue(TSlot::TutorialEnded)) {
        // Counting from 0, the first failure makes it 1, which is below 2, and the login restarts
        // silently. The second makes it 2, so the count returns to 0 and the alert appears. This
        // holds only while the TutorialEnded slot is not set; otherwise every failure is told at
        // once.
        if (++g_User->connectionFailureCount < kFailuresBeforeTelling) {
            selectorGotoLoginProcess();
            return;
        }
        g_User->connectionFailureCount = 0;
    }
    showAlert(getStringForIPhone("tStringNetwork_ConnectionFail"), {this, &OrrimundLayer::selectorGotoLoginProcess});
}

// Always tells the player, without the silent first try of showConnectionFail, and puts the code
// into the server's range: 5 becomes 800005.
void OrrimundLayer::showConnectionFailWithErrorCode(int code) {
    if (g_bTutorial)
        return;
    dropConnection();
    showAlert(connectionText("tStringNetwork_ConnectionFail", code + kServerErrorCodes),
              {this, &OrrimundLayer::selectorGotoLoginProcess});
}

void OrrimundLayer::showConnectionFail_OnJoinServerComplete(int code, bool noZone) {
    if (g_bTutorial)
        return;
    markDisconnected();
    stopEverything();
    // Only the text depends on noZone; the shown code is in the range of failed joins either way.
    const auto reason = getStringForIPhone(noZone ? "tError_ThereIsNoAvailableZone" : "tStringNetwork_ConnectionFail");
    showAlert(formatText("%s\n(eCode=%d)", reason, code + kFailedJoinCodes),
              {this, &OrrimundLayer::selectorGotoLoginProcess});
}

// Neither disconnects nor goes home, unlike dropConnection: it clears timers, actions and
// animation, and leaves the rest to startULM once the alert is closed.
void OrrimundLayer::showInternetConnectionLost_ForStartULMWithMessage(const std::string& text) {
    if (g_bTutorial)
        return;
    markDisconnected();
    cleanMsgTimer();
    stopTaggedAction();
    hideSpinner();
    ::hideAnimationAttack();
    showAlert(text, {this, &OrrimundLayer::startULM});
}

void OrrimundLayer::showInternetConnectionLost_ForStartULM() {
    showInternetConnectionLost_ForStartULMWithMessage(getStringForIPhone("tStringNetwork_NotReachable"));
}

void OrrimundLayer::showValidCheckError() {
    if (g_bTutorial)
        return;
    application().disconnect();
    cleanMsgTimer();
    hideAlert();
    hideConfirmWithTitle();
    // resetGame does not disconnect, which is why that is done separately at the beginning.
    resetGame();
    showAlert(getStringForIPhone_DBFirst("tST_InvalidMessage"), {this, &OrrimundLayer::startULM});
}

void OrrimundLayer::showZoneCheckAlert() {
    if (g_bTutorial)
        return;
    hideSpinner();
    showAlert(getStringForIPhone("tError_ThereIsNoAvailableZone"), {this, &OrrimundLayer::startULM});
}

void OrrimundLayer::callReconnect() {
    hideNotices();
    cleanAllPopup(false);
    callIf(g_Country, &OM_Country::clearReport, true);
    setTSlotValue(TSlot::Reconnecting, true);
    // Home is forced only while the player is rearranging; in other states the current place is
    // kept during the reconnection.
    if (hasGameStatus(GameStatus::Rearranging))
        selectorHome(false, false);
    checkNReconnection();
}

void OrrimundLayer::retryCheckNReconnection() {
    ++g_nCheckNReconnectionCount;
    cleanMsgTimer();
    stopTaggedActionForGame();
    ::hideAnimationAttack();
    leaveTutorialAndGoHome();
    // Registered last, after the game's tagged actions were stopped, so that the stop cannot take
    // this retry with it. It fires after one second.
    registOnceAction(this, {this, &OrrimundLayer::checkNReconnection}, kReconnectRetryDelay, SceneActionTag::kNone);
}

// --- Download retries ---

void OrrimundLayer::selectorTryAgainCheckVersionInfo() {
    hideAlert();
    application().checkVersionInfo();
}

void OrrimundLayer::selectorTryAgainCheckUpdateFromInternet() {
    hideAlert();
    application().checkUpdateFromInternet();
}

void OrrimundLayer::downloadBy3G() {
    hideAlert();
    application().updateFromInternet();
}

void OrrimundLayer::downloadEventBy3G() {
    hideAlert();
    application().updateEventFromInternet();
}

// Both download flags must be set before updateFromInternet is called at the end, so that contents
// and events are fetched again. The popups go and login mode is entered before the network status
// is shown, as that belongs to the login screen.
void OrrimundLayer::selectorTryAgainDownloadContents() {
    hideAlert();
    callIf(g_audio, &TheAudioCode::stopBGM, true);
    application().setNeedDownload(true);
    application().setNeedDownloadEvent(true);
    cleanAllPopup(true);
    // Login mode is not set a second time when it is already on.
    if (!loginMode_)
        setLoginMode();
    showLoginNetworkStatus();
    application().updateFromInternet();
}

void OrrimundLayer::selectorRetryForDownloadContents() {
    showAlert(getStringForIPhone("tStringMsg_Retry_ForDownloadContents"), AlertKind::Download,
              {this, &OrrimundLayer::selectorTryAgainCheckUpdateFromInternet});
}

// Events share the prompt for the contents, so trying again starts with the update check here too.
void OrrimundLayer::selectorRetryForDownloadEvent() {
    selectorRetryForDownloadContents();
}
