/*
 * Looks up each command in the Routes table, then sends the request, answers it locally or drops
 * it, and hands arriving answers to their message class. A request meets the server choice, the
 * connection check, the tutorial rule and the dungeon check in that order, and its envelope is
 * built only once they have let it through. A server's answer and a tutorial's own answer both end
 * in MessageClass::doAction, so handlers run the same steps for either. The two clients, the
 * connected flag and the tutorial flag are globals that steer these choices.
 */
#include "messages/RootViewController.h"

#include "app/PNClient.h"
#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Log.h"
#include "core/Slots.h"
#include "engine/input/TouchDispatcher.h"
#include "messages/Routes.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "wire/SFSObject.h"

namespace {

constexpr int kLostNoClient = 9;
constexpr int kLostNotConnected = 10;
constexpr int kDungeonAttackRuns = 901;
constexpr auto kEveryFlag = static_cast<MsgFlags>(-1);

// Decides between the two servers for the commands that either may take.
Server serverFor(const Route* route, MsgFlags flags) {
    // An unknown command counts as one for the game server, so outside the tutorial the connection
    // is still checked before the command is logged as missing.
    if (!route)
        return Server::Game;
    // This compares the whole value, not one bit: Silent alone goes to the game server, while
    // Silent together with Busy takes the joined test below.
    if (route->server == Server::JoinedOrQuiet && flags == MsgFlags::Silent)
        return Server::Game;
    if (route->server == Server::Joined || route->server == Server::JoinedOrQuiet)
        return g_User && g_User->isGameServerConnection() ? Server::GameLogin : Server::Entry;
    return route->server;
}

bool checkConnection(Server server) {
    const bool hasClient = server == Server::Entry ? g_EntryClient != nullptr : g_GameClient != nullptr;
    if (hasClient && g_bConnected)
        return true;
    // A missing game client on an ordinary request gets the second notice, not this one. The
    // second is held back after an emergency cancel, which shows a notice of its own.
    if (!hasClient && server != Server::Game)
        showConnectionLost(kLostNoClient);
    else if (getTSlotValue(TSlot::EmergencyCancelled) == 0)
        showConnectionLost(kLostNotConnected);
    return false;
}

bool passesDungeonCheck(DuringDungeon rule) {
    if (rule == DuringDungeon::Send || !isAttackDungeon())
        return true;
    showError(Show::NeedSynchronize, kDungeonAttackRuns);
    // Warn shows the notice and still lets the request go; Block shows the same notice and stops
    // it.
    return rule == DuringDungeon::Warn;
}

void answerLocally(const Route& route, const SFSArray& parameters, MsgFlags flags, int switchId) {
    const TutorialRule& rule = route.tutorial;
    const Route* answering = rule.answeredBy.empty() ? &route : Routes::all().find(rule.answeredBy);
    if (!expect(answering))
        return;
    const MessageClass& message = *answering->message;
    // Without an echo, all flag bits are set and no switch is named, so no switch is moved by this
    // answer.
    const Outgoing asked(message.request, parameters, rule.echoesFlags ? flags : kEveryFlag,
                         rule.echoesFlags ? switchId : kNoMsgSwitch);
    std::optional<SFSArray> body = message.makeResponseBody(asked);
    if (!body)
        return;

    // This tests whether a delay is set, not its size: 0.0 hides the menu here and runs the script
    // at once below, 1.5 hides it and runs the script later, and an unset value does neither.
    if (rule.nextScriptAfter)
        hideMenu();
    if (rule.timer != TutorialTimer::Keep)
        g_bTutorialTimerStopped = rule.timer == TutorialTimer::Stop;
    message.doAction(answering->command, makeResponseDataWithBody(std::move(*body), message.makeResponsePS(asked)));

    if (rule.nextScriptAfter == 0.0)
        doNextScript();
    else if (rule.nextScriptAfter)
        doNextScriptWithDelay(*rule.nextScriptAfter);
}

// Without its client a request is not sent.
void send(const SFSObject& envelope, std::string_view command) {
    if (g_GameClient)
        g_GameClient->Send(envelope, command);
}

// The login's requests to the game server; the connection phase changes nothing in what is sent.
void sendToGameServerForConnection(const SFSObject& envelope, std::string_view command) {
    send(envelope, command);
}

void sendToEntryServer(const SFSObject& envelope, std::string_view command) {
    if (g_EntryClient)
        g_EntryClient->Send(envelope, command);
}

// The server is already resolved here: serverFor has replaced Joined and JoinedOrQuiet, and
// sendSFSMessage has turned None away.
void transmit(Server server, const SFSObject& envelope, std::string_view command) {
    if (server == Server::Entry)
        sendToEntryServer(envelope, command);
    else if (server == Server::GameLogin)
        sendToGameServerForConnection(envelope, command);
    else
        send(envelope, command);
}

} // namespace

void RootViewController::sendSFSMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags,
                                        int switchId) {
    touchDispatcher().noteAct();
    const Route* route = Routes::all().find(command);
    const Server server = serverFor(route, flags);
    // The tutorial needs no connection, as many of its requests may never leave; that is why the
    // senders above test their client again.
    if (!g_bTutorial && !checkConnection(server))
        return;
    if (!route || server == Server::None) {
        logText("There is no request %s", command);
        return;
    }

    if (g_bTutorial && route->tutorial.action == InTutorial::Answer) {
        answerLocally(*route, parameters, flags, switchId);
    } else if (g_bTutorial && route->tutorial.action == InTutorial::Drop) {
        if (route->tutorial.instead)
            route->tutorial.instead();
    } else if (passesDungeonCheck(route->duringDungeon)) {
        // getSendObject raises the spinner and starts the switch and timer, so it must not run for
        // a request that the checks have stopped.
        transmit(server, route->message->getSendObject(parameters, flags, switchId), route->command);
    }
}

void RootViewController::onExtensionResponse(std::string_view command, ByteView bytes) {
    processResponse(command, bytes);
}

void RootViewController::processResponse(std::string_view command, ByteView bytes) {
    const Route* route = Routes::all().find(command);
    if (!route) {
        logText("Dropped an answer to the unknown command %s", command);
        return;
    }
    // Damaged bytes decode as an empty object, which must not pass for a success.
    const SFSObject envelope = SFSObject::newFromBinaryData2(bytes);
    if (!envelope.at("r_cd").isNumber()) {
        logText("Dropped an answer to %s that has no result code", command);
        // The login waits on each of its answers, most of them unwatched: it starts again instead of waiting for good.
        if (g_nGameMode == GameMode::Login)
            showConnectionFail();
        return;
    }
    // The handler may call sendSFSMessage, and in the tutorial that can run another doAction
    // inside this one.
    route->message->doAction(route->command, envelope);
}
