// The realm on loopback: entry server, game server and web pages, on threads of their own until it is destroyed.
#pragma once

#include "realm/Realm.h"

#include <chrono>
#include <memory>

namespace realm {

// What the servers grant a connection before they close it.
struct ConnectionLimits {
    std::chrono::milliseconds signInWithin = std::chrono::seconds(20);
    std::chrono::milliseconds quietAtMost = std::chrono::minutes(15);
    int mostConnections = 1024;
    int mostFromOneAddress = 256;
};

// Whether the realm logs, each minute, how many commands it answered and how fast. The realm's own server does; a game
// that holds its practice realm does not, since that log is the player's.
enum class PaceLog { Quiet, EachMinute };

class Server {
public:
    // The port is that of the web pages (0: any free one). The two servers take free ports, which clients learn from
    // the version list and the zone choice. Throws when the tables cannot be read or the port is taken.
    Server(Options options, int port, ConnectionLimits limits = {}, PaceLog paceLog = PaceLog::Quiet);
    ~Server();

    int port() const;
    int entryPort() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace realm
