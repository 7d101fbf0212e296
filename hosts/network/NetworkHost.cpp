/*
 * Carries the game's network calls over real connections: server commands go to the sockets, pages
 * and chat posts to HTTP. The calls return at once, and answers come back later: HTTP callbacks
 * run inside poll(), which the frame loop has to keep calling, while socket events are posted to
 * this host. A script can replace the clock and have the sent commands recorded.
 */
#include "hosts/network/NetworkHost.h"

#include "app/NativeEntry.h"
#include "host/Deployment.h"

#include <chrono>
#include <cmath>

namespace {

// An answer is handed over as text first and then as finished; a failed request calls only
// onError.
Http::Done chatReply(void (*onText)(std::string_view), void (*onFinish)(), void (*onError)(std::string_view)) {
    return [=](const std::optional<std::string>& page) {
        if (!page)
            return onError("the chat page did not answer");
        onText(*page);
        onFinish();
    };
}

} // namespace

NetworkHost::NetworkHost(const std::filesystem::path& dataFolder, const std::string& serverAddress, int serverPort,
                         std::optional<realm::GamePass> pass)
    : StandInHost(dataFolder), site_("http://" + serverAddress + ':' + std::to_string(serverPort) + '/'),
      sockets_(*this, pass) {
    Deployment& settings = deployment();
    settings.tessilyEntryHost = settings.fenmoorEntryHost = serverAddress;
    settings.helpServer = settings.logServer = "http://" + serverAddress + ':' + std::to_string(serverPort);
}

void NetworkHost::poll() {
    http_.poll();
    deliverEvents();
}

bool NetworkHost::connectProudNet(std::string_view address, int port, ServerKind server) {
    sockets_.connect(std::string(address), port, server);
    // True says only that the attempt was begun; its outcome arrives later through
    // nativeOnJoinServerComplete.
    return true;
}

bool NetworkHost::sendProudNet(std::string_view command, ByteView bytes, ServerKind server) {
    // Recorded before sending and whatever becomes of it, so the record holds commands that found
    // no open connection too.
    if (recording_)
        sent_.emplace_back(command);
    sockets_.send(std::string(command), {bytes.begin(), bytes.end()}, server);
    return true;
}

void NetworkHost::downloadWebFile(std::string_view address, std::string_view, std::string_view) {
    http_.get(address, [this](const std::optional<std::string>& page) { finishDownload(page); });
}

void NetworkHost::sendChatURL(std::string_view address, std::string_view postData) {
    http_.post(address, postData,
               chatReply(nativeConnectionChat, nativeConnectionChatDidFinishLoading, nativeConnectionChatError));
}

void NetworkHost::sendWorldChatURL(std::string_view address, std::string_view postData) {
    http_.post(address, postData,
               chatReply(nativeConnectionWorldChat, nativeConnectionWorldChatDidFinishLoading,
                         nativeConnectionWorldChatError));
}

std::int64_t NetworkHost::getCurrentTimeMills() {
    // The script's clock counts in seconds: 12.3456 becomes 12346 milliseconds.
    if (clock_)
        return std::llround(clock_() * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
