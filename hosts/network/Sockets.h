// The two server connections, on a thread of their own. Their events reach the game through the host's queue.
#pragma once

#include "host/HostTypes.h"
#include "realm/net/GamePass.h"

#include <memory>
#include <optional>

class StandInHost;

class Sockets {
public:
    // With a pass, each connection shows it before anything else: to the realm that the game serves itself.
    explicit Sockets(StandInHost& host, std::optional<realm::GamePass> pass = std::nullopt);
    ~Sockets();

    // Each of these ends what is still queued from the earlier connection to that server.
    void connect(std::string address, int port, ServerKind server);
    void disconnect(ServerKind server);
    void send(std::string command, Bytes payload, ServerKind server);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};
