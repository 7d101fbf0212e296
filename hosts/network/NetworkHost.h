// A host that reaches a realm running elsewhere: the system's clock, real sockets and HTTP, and no window, so that
// the desktop program and the headless driver can both play on another machine's realm.
#pragma once

#include "hosts/common/StandInHost.h"
#include "hosts/network/Http.h"
#include "hosts/network/Sockets.h"

#include <functional>
#include <string>
#include <vector>

class NetworkHost : public StandInHost {
public:
    // The address and port are those of the realm's web pages, which lead to its servers. The pass is that of the realm
    // the game serves itself, which its servers ask of every connection; none: a realm that serves anyone.
    NetworkHost(const std::filesystem::path& dataFolder, const std::string& serverAddress, int serverPort,
                std::optional<realm::GamePass> pass = std::nullopt);

    // Once a frame: hands the game what the network has brought.
    void poll();
    bool isBusy() const { return busy_; }

    // For a script: a clock to keep instead of the system's, in seconds since 1970, and a record of the commands
    // sent to the servers.
    void keepClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void recordSentCommands() { recording_ = true; }
    const std::vector<std::string>& sentCommands() const { return sent_; }

    bool connectProudNet(std::string_view address, int port, ServerKind server) override;
    bool sendProudNet(std::string_view command, ByteView bytes, ServerKind server) override;
    void disconnectProudNet(ServerKind server) override { sockets_.disconnect(server); }

    void downloadWebFile(std::string_view address, std::string_view, std::string_view) override;
    void sendChatURL(std::string_view address, std::string_view postData) override;
    void sendWorldChatURL(std::string_view address, std::string_view postData) override;
    void selectorSendNewLog(std::string_view postData, std::string_view address) override {
        http_.post(address, postData);
    }
    void sendDebugCall(std::string_view address, std::string_view deviceTag) override {
        http_.post(address, deviceTag);
    }

    void setLoadingProgress(int state) override { busy_ = state != 0; }
    std::int64_t getCurrentTimeMills() override;

protected:
    void fetchPage(const std::string& address, std::function<void(const std::optional<std::string>&)> answer) override {
        http_.get(address, std::move(answer));
    }
    std::string webSite() const override { return site_; }

private:
    std::string site_;
    Sockets sockets_;
    Http http_;
    bool busy_ = false;
    std::function<double()> clock_;
    bool recording_ = false;
    std::vector<std::string> sent_;
};
