// Starting the login, choosing its world, and the questions about a kingdom saved to a game-services account.
#include "app/GameApplication.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/Deployment.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/login/LoginDoor.h"
#include "screens/login/UI_ConfirmWithTwoMsg.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/shared/popups/UI_ConfirmInputPopup.h"
#include "screens/troops/TroopDoor.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kQuestionFontSize = 22;
constexpr int kWarningFontSize = 18;

// Empty after a sign-out.
std::string accountInfoForLoading() {
    // A missing value becomes an empty string, so the questions can still be formatted, only
    // without an account name.
    return g_User->getPrivateAccountInfo_ForLoadConfirm().value_or("");
}

} // namespace

void OrrimundLayer::loginForNewAccountSystem() {
    // Checked first, so that without a connection nothing of the login state is changed here.
    if (!isReachable()) {
        showInternetConnectionLost_ForStartULM();
        return;
    }
    // A failed attempt stops the watchdog, and this one needs it as much.
    if (!actionByTag(SceneActionTag::kWatchdog))
        initMsgTimer();
    setLoginMode();
    // Sets up the world of the last login without connecting. Any value other than Fenmoor leads
    // to Tessily.
    if (!gsIsLastLogined())
        changeWorld(g_User->lastLoginWorld == World::Fenmoor, false);
    setTSlotValue(TSlot::AutoLoginChecked, true);
    g_User->setAutoLogin(true);
    checkVersionInfoForServerMaintenace_OnLoginEntry();
}

void OrrimundLayer::startULM() {
    // Clears the alert and the grey background of an earlier attempt before going through the
    // whole login again.
    hideAlert();
    g_bShowGreyBG = false;
    loginForNewAccountSystem();
}

void OrrimundLayer::connectServer() {
    setTSlotValue(TSlot::TableReloadState, 0);
    removePreviousUI();
    application().connectSFS();
}

// Points the user at the entry server of one world. Without reconnect only the settings change,
// and connecting is left to the caller, as loginForNewAccountSystem does.
void OrrimundLayer::changeWorld(bool fenmoor, bool reconnect) {
    cleanMsgTimer();
    callIf(getuiLayer(), &UILayer::removeChat);
    // The old connection is closed before the host is replaced, and the new one is opened only
    // after the last setting is in place.
    if (reconnect)
        disconnectEntryServer();
    g_User->worldFlag = fenmoor ? World::Fenmoor : World::Tessily;
    g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
    UI_Common::setIPConfig(fenmoor ? deployment().fenmoorEntryHost : deployment().tessilyEntryHost, kDefaultEntryPort);
    // An authentication done with the previous world does not count for the new one.
    g_bCheckAuthenticateDone = false;
    if (reconnect)
        connectServer();
}

void OrrimundLayer::changeServerToFenmoor(bool reconnect) {
    changeWorld(true, reconnect);
}

void OrrimundLayer::changeServerToTessily(bool reconnect) {
    changeWorld(false, reconnect);
}

void OrrimundLayer::selectorGotoLoginProcess() {
    hideAnimation();
    leaveReportOrGoHome();
    cleanAllPopup(true);
    endGuides();
    callIf(g_Country, &OM_Country::clean);
    // loginMode_ is tested here, ahead of setLoginMode, so that it still tells which mode the
    // player came from.
    if (!loginMode_)
        ::hideAnimationAttack();
    application().disconnect();

    g_bShowGreyBG = false;
    // loginForNewAccountSystem sets this too, but only once it has found a connection. Setting it
    // here puts the scene in login mode even when that call returns early.
    setLoginMode();
    loginForNewAccountSystem();
}

void OrrimundLayer::reconnectForUpdateBaseInfo() {
    // During the login the whole process starts over. In the game the scene stays, and only the
    // reconnection is begun, after leaving the rearranging of buildings.
    if (loginMode_) {
        setTSlotValue(TSlot::TableReloadState, 0);
        selectorGotoLoginProcess();
        return;
    }
    if (hasGameStatus(GameStatus::Rearranging))
        selectorHome(false, false);
    // Reset first, so that attempts from an earlier loss of connection are not counted in this
    // one.
    g_nCheckNReconnectionCount = 0;
    checkNReconnection();
}

// --- Saved kingdoms ---

void OrrimundLayer::hideUIForLoadDataConfirm() {
    endGuides();
    hideUnlockedSoldierInfo();
    hidePromotions();
    hideAlert();
    hideConfirmWithTitle();
}

void OrrimundLayer::saveDataConfirm() {
    hideUIForLoadDataConfirm();
    hideSpinner();
    const auto text = formatText(getStringForIPhone("tFormatString_SaveDataConfirm_Google"),
                                 g_User->getPrivateAccountInfo_ForSaveConfirm());
    // Yes saves at once, without a second question, unlike loading.
    showAlert(text, AlertButtons::yesNo({this, &OrrimundLayer::saveData_NewAccountSystem_JustSet},
                                        {this, &OrrimundLayer::cancelConfirm_NewAccount}));
}

void OrrimundLayer::loadDataConfirm_LoginEntry() {
    hideUIForLoadDataConfirm();
    hideSpinner();
    // An account that is not ready gets a notice only; the question about loading is never
    // reached.
    if (g_User->ifNotReadyChangeAccount()) {
        showAlert(
            formatText(getStringForIPhone("tFormatString_NotReady_ChangeAccount_Google"), accountInfoForLoading()));
        return;
    }

    // The world is added to the account's name, so "abc" becomes "abc (Fenmoor)". The player can
    // then tell which world's kingdom is meant.
    const auto* world = g_User->worldFlag == World::Fenmoor ? "(Fenmoor)" : "(Tessily)";
    const auto question = formatText(getStringForIPhone("tFormatString_LoadDataConfirm_Google"),
                                     formatText("%s %s", accountInfoForLoading(), world));
    auto* content = UI_ConfirmWithTwoMsg::allocUI_ConfirmWithTwoMsg(
        question, kQuestionFontSize, getStringForIPhone("tWarningString_LoadDataConfirm_Google"), kWarningFontSize);
    // With no close button, the popup offers just the two answers: yes leads to the second
    // question, and no goes to cancelConfirm_NewAccount, which clears the link flag.
    showConfirmWithTitle("", content, {this, &OrrimundLayer::loadDataConfirm_LoginEntry2},
                         {this, &OrrimundLayer::cancelConfirm_NewAccount}, {.closeButton = false, .info = content},
                         SceneZ::kView);
}

void OrrimundLayer::loadDataConfirm_LoginEntry2() {
    // Takes down the first question before the second is shown in its place.
    hideUIForLoadDataConfirm();
    hideSpinner();
    if (!g_GameScene)
        return;

    auto* content = UI_ConfirmInputPopup::allocUI_ConfirmInputPopup(
        formatText(getStringForIPhone("tFormatString_LoadDataConfirm2_Google"), accountInfoForLoading(), "CONFIRM"));
    auto* confirmation = showConfirmWithTitle(
        "", content, {this, &OrrimundLayer::loadData_NewAccountSystem_LoginEntryJ},
        {this, &OrrimundLayer::cancelConfirm_NewAccount}, {.closeButton = false, .info = content}, SceneZ::kView);
    // The popup may be null. The content is given the popup because it controls the button there,
    // which it could not reach before the popup was made.
    if (confirmation)
        content->lockButtonOf(confirmation);
}

// Serves both the save question, which is an alert, and the load questions, which are titled
// popups, so it hides both kinds.
void OrrimundLayer::cancelConfirm_NewAccount() {
    g_User->setCheckLinkPrivateAccountFlag(false);
    hideAlert();
    hideConfirmWithTitle();
}

void OrrimundLayer::saveData_NewAccountSystem_JustSet() {
    hideAlert();
    g_User->sendMsgAccountSet();
}

void OrrimundLayer::loadData_NewAccountSystem_LoginEntryJ() {
    hideUIForLoadDataConfirm();
    // The game's tagged actions are stopped before the account changes under them.
    stopTaggedActionForGame();
    g_User->setAccount(g_User->getLoadableLoginID());
    g_User->setPassword(deployment().linkedAccountPassword);
    g_User->setLinkedPrivateAccount(g_User->getCurrentLogInPrivateAccount());
    g_User->setConnectEntryMode(ConnectEntryMode::Login);
    // Comes last, since the login, the password and the entry mode must all belong to the loaded
    // account when the connection starts. The mode is Login here, whereas changeWorld sets
    // QueryAccount.
    connectServer();
}
