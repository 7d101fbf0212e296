/*
 * Keeps up to two server connections, whose socket work runs on one network thread. The rendering
 * thread owns the table of links and posts each open, send and close to the asio context, which
 * runs them in the order posted. Events go the other way through the host's queue, and a link
 * marked abandoned has its remaining events dropped there.
 */
#include "hosts/network/Sockets.h"

#include "app/NativeEntry.h"
#include "hosts/common/StandInHost.h"
#include "realm/net/Connection.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <atomic>
#include <thread>

using asio::ip::tcp;

namespace {

constexpr int kJoined = 0;
constexpr int kFailed = 1;

// One attempt to reach a server, and the connection that comes of it.
struct Link : std::enable_shared_from_this<Link> {
    Link(asio::io_context& context, StandInHost& host, ServerKind server, const std::optional<realm::GamePass>& pass)
        : resolver(context), socket(context), host(host), server(server), pass(pass) {}

    void open(const std::string& address, int port) {
        // Each pending handler holds the link by a shared pointer, so it outlives a disconnect()
        // until its last handler has run.
        resolver.async_resolve(address, std::to_string(port), [self = shared_from_this()](auto error, auto endpoints) {
            if (error || self->abandoned)
                return self->join(asio::error::host_not_found);
            asio::async_connect(self->socket, endpoints, [self](auto refusal, auto) { self->join(refusal); });
        });
    }

    // Ends every attempt, failed or not. An abandoned link goes no further, and tell() drops its
    // news.
    void join(std::error_code error) {
        tell([error, kind = server] { nativeOnJoinServerComplete(error ? kFailed : kJoined, error.message(), kind); });
        if (error || abandoned)
            return;

        const auto opened = std::make_shared<realm::Connection>(std::move(socket));
        connection = opened;
        // Sent before start() and before the game's own frames, as the pass has to come first.
        if (pass)
            opened->send(pass->frame());
        opened->start(
            [self = shared_from_this()](realm::Connection&, realm::Frame frame, auto) {
                self->tell([frame = std::move(frame), kind = self->server] {
                    nativeOnExtensionResponse(frame.command, frame.payload, kind);
                });
            },
            [self = shared_from_this()] {
                self->tell([kind = self->server] { nativeOnLeaveServer(kFailed, "", kind); });
            });
    }

    void close() {
        // Closing the socket ends a connect still under way; after join() the socket has moved
        // into the connection, which is then the one to close.
        std::error_code ignored;
        socket.close(ignored);
        if (const auto opened = connection.lock())
            opened->close();
    }

    // The game may have let go of this link by the time the event is due.
    void tell(StandInHost::Event event) {
        host.post([self = weak_from_this(), event = std::move(event)] {
            // Checked on delivery and not on posting, so an event already queued when the game
            // disconnects is dropped too.
            if (const auto link = self.lock(); link && !link->abandoned)
                event();
        });
    }

    tcp::resolver resolver;
    tcp::socket socket;
    // Weak, because the connection's handlers hold the link: a shared pointer here would close a
    // circle that keeps both alive.
    std::weak_ptr<realm::Connection> connection;
    StandInHost& host;
    ServerKind server;
    std::optional<realm::GamePass> pass;
    // Set by the rendering thread and read by the network thread as well, hence atomic.
    std::atomic<bool> abandoned = false;
};

} // namespace

struct Sockets::Running {
    Running(StandInHost& host, std::optional<realm::GamePass> pass) : host(host), pass(pass) {}
    // Makes run() return; the thread, declared last, is then joined before the links and the
    // context it uses are destroyed.
    ~Running() { context.stop(); }

    std::shared_ptr<Link>& linkTo(ServerKind server) { return links[server == ServerKind::Game]; }

    StandInHost& host;
    std::optional<realm::GamePass> pass;
    asio::io_context context;
    // Without this guard run() would return as soon as no work was pending, and later posts would
    // never run.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::array<std::shared_ptr<Link>, 2> links; // the rendering thread's
    std::jthread thread{[this] { context.run(); }};
};

Sockets::Sockets(StandInHost& host, std::optional<realm::GamePass> pass)
    : running_(std::make_unique<Running>(host, pass)) {}

Sockets::~Sockets() = default;

void Sockets::connect(std::string address, int port, ServerKind server) {
    disconnect(server);
    const auto link = running_->linkTo(server) =
        std::make_shared<Link>(running_->context, running_->host, server, running_->pass);
    asio::post(running_->context, [link, address = std::move(address), port] { link->open(address, port); });
}

void Sockets::disconnect(ServerKind server) {
    if (const auto link = std::exchange(running_->linkTo(server), nullptr)) {
        link->abandoned = true;
        asio::post(running_->context, [link] { link->close(); });
    }
}

void Sockets::send(std::string command, Bytes payload, ServerKind server) {
    if (const auto link = running_->linkTo(server))
        asio::post(running_->context, [link, frame = realm::Frame{std::move(command), std::move(payload)}] {
            // A frame sent before the join has completed, or after the connection has gone, is
            // dropped without a word.
            if (const auto connection = link->connection.lock())
                connection->send(frame);
        });
}
