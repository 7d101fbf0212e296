// The two server connections, on a thread of their own. Their events reach the game through the host's queue.
#pragma once

#include "host/HostTypes.h"

#include <memory>

class StandInHost;

class Sockets {
public:
    explicit Sockets(StandInHost& host);
    ~Sockets();

    // Each of these ends what is still queued from the earlier connection to that server.
    void connect(std::string address, int port, ServerKind server);
    void disconnect(ServerKind server);
    void send(std::string command, Bytes payload, ServerKind server);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};
