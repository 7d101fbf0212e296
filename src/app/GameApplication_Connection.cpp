/*
 * Opens, closes and restores the connections to the entry server and the game server. A login
 * starts with connectSFS; connectGameServer then leaves the entry server for the game server, and
 * checkNReconnection decides after an interruption which of the two ways to take. They share the
 * two clients, which are made once and used again, and g_bConnected, which tells whether a login
 * has been begun and not given up. Messages, joins and leaves are only routed on.
 */
#include "app/GameApplication.h"

#include "app/AppDoor.h"
#include "app/PNClient.h"
#include "core/MsgTimers.h"
#include "core/MyGame.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "messages/RootViewController.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/menus/UI_Button.h"

namespace {

// The host's number is cast unchecked, so a value may match neither name; isReachable and
// getNetworkStatusString take that as no network.
enum class NetworkType { WiFi = 1, MobileData = 2 };

// Compared with g_nCheckNReconnectionCount: at 0 and 1 another try is asked for, at 2 the lost
// connection is shown.
constexpr int kMaxReconnectionRetries = 2;
constexpr int kLostNetworkUnreachable = 8;
constexpr int kSessionEndLog = 2;
constexpr int kDefaultFactorySlotCount = 2;

NetworkType networkType() {
    return static_cast<NetworkType>(getNetworkTypeJNI());
}

// Both ways of connecting call this, so no tutorial step or dungeon replay from before carries
// over into the new connection.
void resetTutorialAndReplay() {
    g_bTutorial = false;
    g_bNewTutorial = false;
    g_bCheckStartNewTutorial = false;
    g_uiFocusBtnForNewTutorial = nullptr;
    g_nCurrentTutorialID = -1;
    g_nCurrentTutorialStep = 0;
    g_bReplayForDungeonBattle = false;
}

// The pointers are tested before they are followed. A true answer also assures checkNReconnection
// that g_User exists, which it then uses untested.
bool hasGameToReturnTo() {
    return g_GameClient && g_User && g_Country && g_Country->id != -1 && g_Country->tutorialFinished;
}

} // namespace

void GameApplication::connectSFS() {
    if (g_BaseTable)
        g_BaseTable->cleanBaseVersion();
    // With the country gone, hasGameToReturnTo is false until another is loaded, so an interrupted
    // login starts again from the login.
    g_Country.reset();
    // Has to precede the timer and the flag below, because disconnect stops the one and clears the
    // other.
    disconnect();
    if (!g_EntryClient)
        g_EntryClient = std::make_unique<PN_EntryClient>();

    g_nGameMode = GameMode::Login;
    startConnectionTimer();
    // Set before the server has answered: it marks the attempt, not a finished join.
    g_bConnected = true;
    resetTutorialAndReplay();
    g_nMaxSoldierFactorySlotCount = kDefaultFactorySlotCount;
    g_bSendAttendInfo = false;

    if (!g_MyGame.entryHost)
        return;
    showSpinner();
    g_EntryClient->ConnectEntryServer(*g_MyGame.entryHost);
    sendDebugCall("connect1.php");
}

// Both servers are left first, as the one game client is used again for the new address.
void GameApplication::connectGameServer(const std::string& address, int port) {
    disconnectEntryServer();
    disconnectGameServer();
    resetTutorialAndReplay();
    if (!g_GameClient)
        g_GameClient = std::make_unique<PN_GameClient>();
    g_GameClient->ConnectGameServer(address, port);
}

void GameApplication::disconnect() {
    stopConnectionTimer();
    g_bConnected = false;
    disconnectGameServer();
    disconnectEntryServer();
}

void GameApplication::disconnectEntryServer() {
    if (g_EntryClient)
        g_EntryClient->Disconnect();
}

// Without a game client nothing is left and no session log is sent; without a user the log goes
// out with no credential key.
void GameApplication::disconnectGameServer() {
    if (!g_GameClient)
        return;
    if (g_User)
        g_User->setGameServerConnection(false);
    g_GameClient->Disconnect();
    sendNewLog_Session(g_User ? g_User->getCredentialKey() : std::nullopt, kSessionEndLog);
}

// Tries, in this order: stay in a running tutorial, log in when there is no game to return to,
// retry or report when there is no network, log in when g_bConnected is false, and otherwise
// connect again to the user's game server.
void GameApplication::checkNReconnection() {
    if (!g_CurrentScene)
        return;
    hideAlert();
    if (g_bTutorial)
        return;
    closePopupsForReconnection();
    if (!hasGameToReturnTo()) {
        selectorGotoLoginProcess();
        return;
    }

    showSpinner();
    if (!isReachable()) {
        if (g_nCheckNReconnectionCount < kMaxReconnectionRetries)
            retryCheckNReconnection();
        else
            showConnectionLost(kLostNetworkUnreachable);
    } else if (!g_bConnected) {
        selectorGotoLoginProcess();
    } else {
        abandonPendingWork();
        if (g_User->isGameServerConnection())
            disconnectGameServer();
        connectGameServer(g_User->getGameServerIP(), g_User->getGameServerPort());
        // Cleared once the connection is under way, so the next interruption has its retries
        // again.
        g_nCheckNReconnectionCount = 0;
    }
}

void GameApplication::sendMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId) {
    // A copy, because an answer made on the spot may close the screen that owns the text.
    RootViewController::sendSFSMessage(std::string(command), parameters, flags, switchId);
}

void GameApplication::onExtensionResponse(std::string_view command, ByteView data) {
    RootViewController::onExtensionResponse(command, data);
}

// Every kind other than Entry goes to the game client; a result whose client does not exist is
// dropped.
void GameApplication::onJoinServerComplete(int result, ServerKind server) {
    if (server == ServerKind::Entry && g_EntryClient)
        g_EntryClient->onJoinServerComplete(result);
    else if (server != ServerKind::Entry && g_GameClient)
        g_GameClient->onJoinServerComplete(result);
}

void GameApplication::onLeaveServer(int code, ServerKind server) {
    if (server == ServerKind::Entry && g_EntryClient)
        g_EntryClient->onLeaveServer(code);
    else if (server != ServerKind::Entry && g_GameClient)
        g_GameClient->onLeaveServer(code);
}

bool GameApplication::isReachable() const {
    const NetworkType type = networkType();
    return type == NetworkType::WiFi || type == NetworkType::MobileData;
}

std::string GameApplication::getNetworkStatusString() const {
    switch (networkType()) {
    case NetworkType::WiFi: return getStringForIPhone("tStringNetwork_WIFI");
    case NetworkType::MobileData: return getStringForIPhone("tStringNetwork_WWAN");
    }
    // Reached by every value the switch does not name, since it has no default.
    return getStringForIPhone("tStringNetwork_NotReachable");
}

// Outside the login, or while the status is not shown, the change is ignored; checkNReconnection
// asks for the network afresh.
void GameApplication::reachabilityChanged() {
    if (isLoginMode() && isShowNetworkStatusMode())
        refreshNetworkStatusLabel();
}
