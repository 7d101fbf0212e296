/*
 * Stands in for the network by calling a realm in the same process. A command is answered as it is
 * sent, but the reply reaches the game later as a posted event, or waits in delayed_ until
 * advanceClock() reaches its arrival time. A connection is a shared session: events hold it
 * weakly, so ending or replacing the session silently cancels what was still under way on it. The
 * switches for dropping, failing, muting, delaying, refusing and garbling act along this path.
 */
#include "hosts/headless/HeadlessHost.h"

#include "app/NativeEntry.h"
#include "hosts/common/SavedTime.h"
#include "hosts/headless/Garble.h"
#include "realm/Folders.h"
#include "realm/net/WebServer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kConnectionLost = 1;

// The chat pages' address only needs to name them; the host hands every post to the realm.
constexpr const char* kChatPages = "http://127.0.0.1/";

realm::Options savingIn(const std::filesystem::path& dataFolder, realm::Options options,
                        std::function<realm::Time()> clock) {
    // The save file, the clock and changedFromOutside are set whatever the caller passed; only a
    // web address of the caller's own is kept.
    options.saveFile = dataFolder / realm::kSaveFileName;
    if (options.webAddress.empty())
        options.webAddress = kChatPages;
    options.clock = std::move(clock);
    // Only the game's commands change the world, unless a test asks for the realm (realm()).
    options.changedFromOutside = false;
    return options;
}

} // namespace

HeadlessHost::HeadlessHost(const std::filesystem::path& dataFolder, realm::Options realmOptions)
    : StandInHost(dataFolder, PreferenceWrites::AtQuit), secondsSince1970_(static_cast<double>(kFirstLaunch)),
      realm_(std::make_unique<realm::Realm>(
          savingIn(dataFolder, std::move(realmOptions), [this] { return getNowTime(); }))) {
    // The realm may read the clock while it is being built, so the clock starts at kFirstLaunch
    // and moves on to the latest saved time only once the world is there to be asked.
    secondsSince1970_ = static_cast<double>(std::max(kFirstLaunch, latestSavedTime(realm_->world)));
}

void HeadlessHost::postWhileConnected(ServerKind server, Event event) {
    // Holding the session itself, not the server kind, matters after a reconnect: the slot is full
    // again, but the old session has expired and its events stay cancelled.
    post([session = std::weak_ptr(sessionOf(server)), event = std::move(event)] {
        if (!session.expired())
            event();
    });
}

void HeadlessHost::advanceClock(double seconds) {
    secondsSince1970_ += seconds;
    // Arrival times never decrease along the queue, so looking at the front is enough.
    while (!delayed_.empty() && delayed_.front().first <= secondsSince1970_) {
        post(std::move(delayed_.front().second));
        delayed_.pop_front();
    }
}

bool HeadlessHost::connectProudNet(std::string_view, int, ServerKind server) {
    // The session must exist before the join event is posted, as the event is tied to it. Whether
    // the connection is refused is decided when that event runs, and a refused session is gone
    // before the game hears of it.
    sessionOf(server) = std::make_shared<realm::Session>(
        realm::Session{server == ServerKind::Game ? realm::ServerKind::Game : realm::ServerKind::Entry});
    postWhileConnected(server, [this, server] {
        if (refusing_)
            sessionOf(server).reset();
        nativeOnJoinServerComplete(refusing_ ? kConnectionLost : 0, "", server);
    });
    return true;
}

void HeadlessHost::dropConnections() {
    // The exchange empties the slot first, so a server without a connection gets no event and a
    // second call does nothing. The event is posted without a session, for there is none left to
    // tie it to.
    for (ServerKind server : {ServerKind::Entry, ServerKind::Game})
        if (std::exchange(sessionOf(server), nullptr))
            post([server] { nativeOnLeaveServer(kConnectionLost, "", server); });
}

void HeadlessHost::restartRealm() {
    dropConnections();
    // Options and battle counts are copied out before the old realm is destroyed, and it is
    // destroyed before its successor is built on the same save file.
    realm::Options options = realm_->options;
    const realm::BattleCounts battles = realm_->battles;
    realm_.reset();
    realm_ = std::make_unique<realm::Realm>(std::move(options));
    realm_->battles = battles;
}

bool HeadlessHost::sendProudNet(std::string_view name, ByteView bytes, ServerKind server) {
    const std::string command(name);
    // Recorded before anything can stop the command, so sent() also lists those that were dropped,
    // muted or sent without a connection.
    sent_.push_back({command, SFSObject::newFromBinaryData(bytes)});
    if (command == dropAt_) {
        // Cleared so that it strikes once. The session is now gone, so the check below returns
        // false and the realm never sees this command.
        dropAt_.clear();
        dropConnections();
    }
    if (!sessionOf(server))
        return false;

    // Muting leaves before answer() is called: the realm does not carry out the command, and a
    // failure set for it stays pending.
    if (muted_)
        return true;
    // The realm acts now; only its reply is delayed.
    Event delivery = [command, server, reply = answer(command, bytes, *sessionOf(server))] {
        nativeOnExtensionResponse(command, reply, server);
    };
    // With earlier answers still waiting, even an undelayed one must queue, or it would overtake
    // them.
    if (answerDelay_ <= 0 && delayed_.empty()) {
        postWhileConnected(server, std::move(delivery));
        return true;
    }
    // A connection keeps its answers in order, and one that ends on the way loses those still under way.
    const double arrival = std::max(secondsSince1970_ + answerDelay_, delayed_.empty() ? 0 : delayed_.back().first);
    // For example, an answer due at 105 holds back one sent at 101 without delay, which then also
    // arrives at 105.
    delayed_.emplace_back(arrival, [session = std::weak_ptr(sessionOf(server)), delivery = std::move(delivery)] {
        if (!session.expired())
            delivery();
    });
    return true;
}

Bytes HeadlessHost::answer(const std::string& command, ByteView request, realm::Session& session) {
    // Extracting the entry makes the failure happen once; the next such command is answered
    // normally. A refusal can be garbled like any other reply.
    const auto failure = failures_.extract(command);
    Bytes reply = failure ? realm_->refuse(request, failure.mapped()) : realm_->answer(session, command, request);
    return garbler_ ? garbled(reply, *garbler_) : reply;
}

void HeadlessHost::downloadWebFile(std::string_view address, std::string_view, std::string_view) {
    post([this, page = refusing_ ? std::nullopt : realm_->page(address)] { finishDownload(page); });
}

// The web site is the realm's too: its pages are asked for by their paths, read as its web server reads them.
void HeadlessHost::fetchPage(const std::string& address,
                             std::function<void(const std::optional<std::string>&)> answer) {
    const std::string site = webSite();
    std::optional<std::string> page;
    if (!refusing_ && address.starts_with(site))
        if (const auto path = realm::pagePath(address.substr(site.size() - 1)))
            page = realm_->page(*path);
    post([answer = std::move(answer), page = std::move(page)] { answer(page); });
}

std::string HeadlessHost::webSite() const {
    return realm_->options.webAddress;
}

// The chat pages are the realm's, in this process; their answer comes on a later frame, as from the network.
void HeadlessHost::sendChatURL(std::string_view address, std::string_view postData) {
    post([page = refusing_ ? std::nullopt : realm_->chatPage(address, postData)] {
        if (!page)
            return nativeConnectionChatError("the chat page did not answer");
        // The text is handed over before the finish is announced; after an error no finish
        // follows.
        nativeConnectionChat(*page);
        nativeConnectionChatDidFinishLoading();
    });
}

void HeadlessHost::sendWorldChatURL(std::string_view address, std::string_view postData) {
    post([page = refusing_ ? std::nullopt : realm_->chatPage(address, postData)] {
        if (!page)
            return nativeConnectionWorldChatError("the chat page did not answer");
        nativeConnectionWorldChat(*page);
        nativeConnectionWorldChatDidFinishLoading();
    });
}
