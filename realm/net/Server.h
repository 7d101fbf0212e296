// The realm on loopback: entry server, game server and web pages, on threads of their own until it is destroyed.
#pragma once

#include "realm/Realm.h"

#include <memory>

namespace realm {

class Server {
public:
    // The port is that of the web pages (0: any free one). The two servers take free ports, which clients learn from
    // the version list and the zone choice. Throws when the tables cannot be read or the port is taken.
    Server(Options options, int port);
    ~Server();

    int port() const;
    int entryPort() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace realm
