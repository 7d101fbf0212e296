#include "realm/net/Server.h"

#include "realm/Log.h"
#include "realm/net/Connection.h"
#include "realm/net/WebServer.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace realm {

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// How often a connection is asked whether it has signed in or gone quiet: one that has not signed in by then, or has
// said nothing for long, holds a descriptor for nobody.
constexpr auto kLookedAtEvery = 250ms;
// After a failed accept (descriptors run out), the acceptor waits before it tries again.
constexpr auto kAcceptAgainAfter = 100ms;
// How often the realm logs how fast it answered.
constexpr auto kPaceLoggedEvery = 60s;

// How long the commands of the last while took to answer, from the request read to the answer made.
class Pace {
public:
    void note(std::string_view command, std::chrono::steady_clock::duration took) {
        times_.push_back(took);
        if (took > slowest_) {
            slowest_ = took;
            slowestCommand_ = command;
        }
    }

    // A line for the log, and the figures begin again; none when nothing was asked.
    std::optional<std::string> takeLine() {
        if (times_.empty())
            return std::nullopt;
        const auto percentile = times_.begin() + static_cast<std::ptrdiff_t>(times_.size() * 99 / 100);
        std::ranges::nth_element(times_, percentile);
        const auto ms = [](std::chrono::steady_clock::duration took) {
            return std::chrono::duration<double, std::milli>(took).count();
        };
        std::string line = fmt::format("{} commands answered, the 99th percentile in {:.2f} ms, the slowest in {:.2f} "
                                       "ms ({:.80})",
                                       times_.size(), ms(*percentile), ms(slowest_), slowestCommand_);
        *this = {};
        return line;
    }

private:
    std::vector<std::chrono::steady_clock::duration> times_;
    std::chrono::steady_clock::duration slowest_{};
    std::string slowestCommand_;
};

} // namespace

// Commands run on the one socket thread, and the chat pages on the web threads, one at a time under the lock. The
// other pages only read what never changes: options and tables.
struct Server::Running {
    Running(Options options, int port, ConnectionLimits given, PaceLog paceLog)
        : limits(given),
          web(std::in_place, port, [this](std::string_view path, std::string_view body) { return page(path, body); }),
          realm(withOwnPorts(std::move(options))) {
        accept(entry, ServerKind::Entry);
        accept(game, ServerKind::Game);
        if (paceLog == PaceLog::EachMinute)
            logPace();
        ready = true;
        thread = std::jthread([this] { context.run(); });
    }
    // The pages end before the realm that they read.
    ~Running() {
        web.reset();
        context.stop();
    }

    Options withOwnPorts(Options options) const {
        options.entryPort = entry.local_endpoint().port();
        options.gameAddress = std::string(kLoopback) + ':' + std::to_string(game.local_endpoint().port());
        options.webAddress = "http://" + std::string(kLoopback) + ':' + std::to_string(web->port()) + '/';
        return options;
    }

    // Until the realm is up, there are no pages.
    std::optional<std::string> page(std::string_view path, std::string_view body) {
        if (!ready)
            return std::nullopt;
        if (auto chat = [&] {
                const std::scoped_lock lock(mutex);
                return realm.chatPage(path, body);
            }())
            return chat;
        return realm.page(path);
    }

    void accept(tcp::acceptor& acceptor, ServerKind kind) {
        acceptor.async_accept([this, &acceptor, kind](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted)
                return;
            if (!error) {
                serve(std::move(socket), kind);
                return accept(acceptor, kind);
            }
            auto pause = std::make_shared<asio::steady_timer>(context, kAcceptAgainAfter);
            pause->async_wait([this, &acceptor, kind, pause](std::error_code) { accept(acceptor, kind); });
        });
    }

    // One connection the realm serves, and what tells when it has gone quiet.
    struct Served {
        std::shared_ptr<Connection> connection;
        asio::steady_timer timer;
        std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point heard = opened;
        Session session;
        bool gone = false;
    };

    void serve(tcp::socket socket, ServerKind kind) {
        std::error_code unknown;
        std::string address = socket.remote_endpoint(unknown).address().to_string();
        // Past the limits a new connection is closed at once.
        const auto from = fromAddress.find(address);
        if (open >= limits.mostConnections ||
            (from != fromAddress.end() && from->second >= limits.mostFromOneAddress)) {
            socket.close(unknown);
            return;
        }
        ++open;
        ++fromAddress[address];
        auto served = std::make_shared<Served>(Served{.connection = std::make_shared<Connection>(std::move(socket)),
                                                      .timer = asio::steady_timer(context),
                                                      .session = {.server = kind, .address = std::move(address)}});
        served->connection->start(
            [this, weak = std::weak_ptr(served)](Connection& connection, const Frame& request) {
                const auto served = weak.lock();
                if (!served)
                    return;
                served->heard = std::chrono::steady_clock::now();
                const std::scoped_lock lock(mutex);
                const auto asked = std::chrono::steady_clock::now();
                Bytes answer = realm.answer(served->session, request.command, request.payload);
                pace.note(request.command, std::chrono::steady_clock::now() - asked);
                connection.send({request.command, std::move(answer)});
            },
            [this, weak = std::weak_ptr(served)] {
                if (const auto served = weak.lock())
                    forget(*served);
            });
        watch(served);
    }

    void watch(const std::shared_ptr<Served>& served) {
        served->timer.expires_after(kLookedAtEvery);
        served->timer.async_wait([this, served](std::error_code error) {
            if (error || served->gone)
                return;
            const auto now = std::chrono::steady_clock::now();
            const bool notSignedIn = served->session.account.empty() && now - served->opened >= limits.signInWithin;
            if (notSignedIn || now - served->heard >= limits.quietAtMost) {
                served->connection->close();
                return forget(*served);
            }
            watch(served);
        });
    }

    void logPace() {
        paceTimer.expires_after(kPaceLoggedEvery);
        paceTimer.async_wait([this](std::error_code error) {
            if (error)
                return;
            if (std::optional<std::string> line = pace.takeLine())
                log(std::move(*line));
            logPace();
        });
    }

    void forget(Served& served) {
        if (std::exchange(served.gone, true))
            return;
        served.timer.cancel();
        --open;
        if (--fromAddress[served.session.address] == 0)
            fromAddress.erase(served.session.address);
    }

    int open = 0;
    std::map<std::string, int> fromAddress;
    ConnectionLimits limits;
    std::atomic<bool> ready = false;
    std::mutex mutex;
    asio::io_context context;
    Pace pace; // of the commands, on the socket thread
    asio::steady_timer paceTimer{context};
    tcp::acceptor entry{context, {asio::ip::make_address(kLoopback), 0}};
    tcp::acceptor game{context, {asio::ip::make_address(kLoopback), 0}};
    std::optional<WebServer> web;
    Realm realm;
    std::jthread thread;
};

Server::Server(Options options, int port, ConnectionLimits limits, PaceLog paceLog)
    : running_(std::make_unique<Running>(std::move(options), port, limits, paceLog)) {}

Server::~Server() = default;

int Server::port() const {
    return running_->web->port();
}

int Server::entryPort() const {
    return running_->realm.options.entryPort;
}

} // namespace realm
