#include "realm/net/Server.h"

#include "realm/net/Connection.h"
#include "realm/net/WebServer.h"

#include <asio/io_context.hpp>

namespace realm {

using asio::ip::tcp;

// Commands run on the one socket thread. The web threads only read what never changes: options and tables.
struct Server::Running {
    Running(Options options, int port)
        : realm(withOwnPorts(std::move(options))),
          web(port, [this](std::string_view path) { return realm.page(path); }) {
        accept(entry, ServerKind::Entry);
        accept(game, ServerKind::Game);
        thread = std::jthread([this] { context.run(); });
    }
    ~Running() { context.stop(); }

    Options withOwnPorts(Options options) const {
        options.entryPort = entry.local_endpoint().port();
        options.gameAddress = std::string(kLoopback) + ':' + std::to_string(game.local_endpoint().port());
        return options;
    }

    void accept(tcp::acceptor& acceptor, ServerKind kind) {
        acceptor.async_accept([this, &acceptor, kind](std::error_code error, tcp::socket socket) {
            if (!error)
                serve(std::move(socket), kind);
            accept(acceptor, kind);
        });
    }

    void serve(tcp::socket socket, ServerKind kind) {
        std::error_code unknown;
        Session session{.server = kind, .address = socket.remote_endpoint(unknown).address().to_string()};
        std::make_shared<Connection>(std::move(socket))
            ->start([this, session = std::move(session)](Connection& connection, const Frame& request) mutable {
                connection.send({request.command, realm.answer(session, request.command, request.payload)});
            });
    }

    asio::io_context context;
    tcp::acceptor entry{context, {asio::ip::make_address(kLoopback), 0}};
    tcp::acceptor game{context, {asio::ip::make_address(kLoopback), 0}};
    Realm realm;
    WebServer web;
    std::jthread thread;
};

Server::Server(Options options, int port) : running_(std::make_unique<Running>(std::move(options), port)) {}

Server::~Server() = default;

int Server::port() const {
    return running_->web.port();
}

int Server::entryPort() const {
    return running_->realm.options.entryPort;
}

} // namespace realm
