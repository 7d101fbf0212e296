// A host without window or sockets: the realm is in the process, and the clock moves only when told to.
#pragma once

#include "hosts/common/ScriptedGame.h"
#include "hosts/common/StandInHost.h"
#include "realm/Realm.h"
#include "wire/SFSObject.h"

#include <array>
#include <deque>
#include <memory>
#include <random>

class HeadlessHost : public StandInHost, public RealmControls {
public:
    struct Request {
        std::string command;
        SFSObject envelope;
    };

    // The realm saves its kingdoms in the data folder too.
    HeadlessHost(const std::filesystem::path& dataFolder, realm::Options realmOptions);

    // Whoever asks for the realm may change its world between commands.
    realm::Realm& realm() {
        realm_->expectOutsideChanges();
        return *realm_;
    }
    // What the realm counts of its battles, which is no part of its world; a realm restarted goes on counting.
    realm::BattleCounts& realmBattles() { return realm_->battles; }
    const std::vector<Request>& sent() const { return sent_; }
    bool showsSpinner() const { return spinner_; }
    // Also hands on the delayed answers that are due by then.
    void advanceClock(double seconds);

    void dropConnections() override;
    void restartRealm() override;
    void dropAt(std::string command) override { dropAt_ = std::move(command); }
    void failNext(const std::string& command, int code) override { failures_[command] = code; }
    void setMuted(bool muted) override { muted_ = muted; }
    void setAnswerDelay(double seconds) override { answerDelay_ = seconds; }
    void setRefusingConnections(bool refusing) override { refusing_ = refusing; }
    void garble(unsigned seed) override { garbler_.emplace(seed); }
    void stopGarbling() override { garbler_.reset(); }
    bool isGarbling() const override { return garbler_.has_value(); }

    bool connectProudNet(std::string_view address, int port, ServerKind server) override;
    bool sendProudNet(std::string_view name, ByteView bytes, ServerKind server) override;
    void disconnectProudNet(ServerKind server) override { sessionOf(server).reset(); }
    void downloadWebFile(std::string_view address, std::string_view, std::string_view) override;
    void sendChatURL(std::string_view, std::string_view) override;
    void sendWorldChatURL(std::string_view, std::string_view) override;
    void setLoadingProgress(int state) override { spinner_ = state != 0; }
    std::int64_t getCurrentTimeMills() override { return static_cast<std::int64_t>(secondsSince1970_ * 1000); }

    // The realm's web site, which the host's web view reads; the answer comes with the next events.
    void fetchPage(const std::string& address, std::function<void(const std::optional<std::string>&)> answer) override;
    std::string webSite() const override;

private:
    std::shared_ptr<realm::Session>& sessionOf(ServerKind server) { return sessions_[server == ServerKind::Game]; }
    // The event is dropped if that connection has ended by then.
    void postWhileConnected(ServerKind server, Event event);
    Bytes answer(const std::string& command, ByteView request, realm::Session& session);

    // Before the realm, whose rivals grow at the host's time.
    double secondsSince1970_ = 0;
    std::unique_ptr<realm::Realm> realm_;
    std::array<std::shared_ptr<realm::Session>, 2> sessions_;
    std::vector<Request> sent_;
    bool spinner_ = false;

    std::string dropAt_;
    std::map<std::string, int> failures_;
    bool muted_ = false;
    // The answers on their way, in the order they left the realm, each with its time of arrival.
    double answerDelay_ = 0;
    std::deque<std::pair<double, Event>> delayed_;
    bool refusing_ = false;
    std::optional<std::mt19937> garbler_;
};
