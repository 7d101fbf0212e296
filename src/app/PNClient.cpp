/*
 * Connects the game to its entry and game servers through the host's network calls and sends
 * envelopes to them as bytes. Connecting starts a timer, the join result stops it, and an accepted
 * join starts it again for the login step that follows. The entry client then picks its request by
 * the user's ConnectEntryMode, while the game client logs in to the zone. Envelopes for the game
 * server pass a check of their row lists before the shared base class sends them.
 */
#include "app/PNClient.h"

#include "app/AppDoor.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/MsgTimers.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "model/local/GameServices.h"
#include "scene/Alerts.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <initializer_list>

std::unique_ptr<PN_EntryClient> g_EntryClient;
std::unique_ptr<PN_GameClient> g_GameClient;
// Puts both clients under the global reset, so a restarted game does not meet those of the last
// run.
static const GlobalReset reset(g_EntryClient, g_GameClient);

namespace {

constexpr int kJoined = 0;
constexpr int kEntryJoinedLogStep = 9002;
constexpr int kLostGameServer = 3;

bool isComplete(Rows rows) {
    // An empty list counts as complete; a single empty row makes the list fail.
    return std::all_of(rows.begin(), rows.end(), [](Row row) { return static_cast<bool>(row); });
}

// Whether every listed element of the body that is a list holds nothing but rows.
bool hasCompleteRowLists(const SFSObject& envelope, std::initializer_list<int> positions) {
    const Row body = envelope.getSFSArray("body");
    // A missing body fails the check. Positions are indexes into the body: {11, 13} looks at
    // elements 11 and 13 and ignores 12.
    return body && std::ranges::all_of(positions, [body](int at) { return isComplete(body.getRows(at)); });
}

// Whether the login can go on; a failed join is shown.
bool acceptJoin(int result, ServerKind server) {
    // Stopped before the checks, so no way out with false leaves the timer running.
    stopConnectionTimer();
    if (!g_CurrentScene || !g_User)
        return false;
    if (result != kJoined) {
        showConnectionFail_OnJoinServerComplete(result, server == ServerKind::Entry);
        return false;
    }
    startConnectionTimer();
    return true;
}

void identifyPlayer(OM_User& user) {
    // A world change, or no earlier sign-in, asks as signed out. A player signed in now asks with
    // Link until accountInfoAnswered is set, and as signed out after that. Anyone else has to sign
    // in again first.
    if (!gsIsLastLogined() || user.worldChangePending) {
        user.queryAccountInfo(AccountInfoMode::SignedOut);
    } else if (gsIsLogin()) {
        user.queryAccountInfo(user.accountInfoAnswered ? AccountInfoMode::SignedOut : AccountInfoMode::Link);
    } else {
        // The player may take any time over the sign-in; the login goes on from its result.
        stopConnectionTimer();
        // Both flags are set before gsReLogin, so that even an immediate result finds them.
        g_bFromConnectionProcess = true;
        user.gameServicesReLogin = true;
        gsReLogin(false);
    }
}

} // namespace

// Both clients share these host calls; server_ tells the host which connection is meant.
void PNClient::Connect(std::string_view address, int port) const {
    connectProudNetJNI(address, port, server_);
}

void PNClient::Disconnect() const {
    disconnectProudNetJNI(server_);
}

// False can mean that the host did not send or that the envelope did not fit the wire format. The
// overflow is caught here, so callers need no handler for it.
bool PNClient::transmit(const SFSObject& envelope, std::string_view command) const {
    try {
        return sendProudNetJNI(command, envelope.toBinary().bytes(), server_);
    } catch (const WireOverflow& overflow) {
        // Sent with a wrapped size it would be unreadable, and the server would take it as something else.
        logText("not sent: %s carries %s", std::string(command), std::string(overflow.what()));
        return false;
    }
}

void PN_EntryClient::ConnectEntryServer(std::string_view address) const {
    startConnectionTimer();
    // The port can come from the version information, so a check has to finish before this call
    // for a new port to be used.
    Connect(address, g_ServerPort);
}

bool PN_EntryClient::Send(const SFSObject& envelope, std::string_view command) const {
    return transmit(envelope, command);
}

void PN_EntryClient::onJoinServerComplete(int result) const {
    if (!acceptJoin(result, ServerKind::Entry))
        return;
    sendNewLog_FTE(kEntryJoinedLogStep);
    // acceptJoin has already made sure of g_User, so it is used here without another check.
    switch (g_User->getConnectEntryMode()) {
    case ConnectEntryMode::Login: g_User->loginEntryJ(); break;
    case ConnectEntryMode::NewEntry: g_User->newEntryJ(); break;
    case ConnectEntryMode::QueryAccount: identifyPlayer(*g_User); break;
    }
}

void PN_EntryClient::onLeaveServer(int code) const {
    if (code == kLeftOnRequest || !g_CurrentScene)
        return;
    showConnectionLostFromServer();
    sendDebugCall("disconnect0.php");
}

void PN_GameClient::ConnectGameServer(std::string_view address, int port) const {
    startConnectionTimer();
    Connect(address, port);
}

// An envelope that fails the check is never sent. The caller gets false either way, but the player
// sees a message only when there is a scene.
bool PN_GameClient::Send(const SFSObject& envelope, std::string_view command) const {
    if (validCheck(envelope, command))
        return transmit(envelope, command);
    if (g_CurrentScene)
        showValidCheckError();
    return false;
}

// The submissions of battles computed here: the listed positions of their bodies hold lists of rows.
bool PN_GameClient::validCheck(const SFSObject& envelope, std::string_view command) {
    if (command == "attack.city.s4")
        return validCheckForAttackCity(envelope);
    if (command == "attack.c6.s")
        return validCheckForAttackC6(envelope);
    if (command == "attack.dungeon.e.s3")
        return validCheckForDungeonEnter(envelope);
    if (command == "attack.dungeon.n.s3")
        return validCheckForDungeonNext(envelope);
    if (command == "city.new.attack.s3")
        return validCheckForCityNewAttack(envelope);
    return true;
}

bool PN_GameClient::validCheckForAttackCity(const SFSObject& envelope) {
    // The numbers follow the layout of the body; if a list moves there, they must move too.
    // Elements 12 and 18 are not checked.
    return hasCompleteRowLists(envelope, {11, 13, 14, 15, 16, 17, 19, 37, 38, 39});
}

bool PN_GameClient::validCheckForAttackC6(const SFSObject& envelope) {
    return hasCompleteRowLists(envelope, {10, 11, 12, 15, 16, 17, 20, 21, 22});
}

bool PN_GameClient::validCheckForDungeonEnter(const SFSObject& envelope) {
    return hasCompleteRowLists(envelope, {9, 10, 11, 14, 15, 16, 19, 20, 21});
}

bool PN_GameClient::validCheckForDungeonNext(const SFSObject& envelope) {
    // The same positions as in validCheckForAttackC6; those of validCheckForDungeonEnter are each
    // one lower.
    return hasCompleteRowLists(envelope, {10, 11, 12, 15, 16, 17, 20, 21, 22});
}

bool PN_GameClient::validCheckForCityNewAttack(const SFSObject& envelope) {
    return hasCompleteRowLists(envelope, {10, 11, 12, 13, 18, 19, 20});
}

void PN_GameClient::onJoinServerComplete(int result) const {
    if (!acceptJoin(result, ServerKind::Game))
        return;
    g_User->connectionFailureCount = 0;
    // Marked as connected before loginZone, so that whatever the login does already finds the
    // connection up.
    g_User->setGameServerConnection(true);
    g_User->loginZone();
}

void PN_GameClient::onLeaveServer(int code) const {
    // A leave the game asked for, or one without a scene, passes without a message or a debug
    // call.
    if (code == kLeftOnRequest || !g_CurrentScene)
        return;
    showConnectionLost(kLostGameServer);
    sendDebugCall("disconnect1.php");
}
