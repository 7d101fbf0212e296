// The practice realm that the game serves itself on the loopback when it plays on no other realm, and the host that
// plays in it. Its servers take only the connections that show the pass the game draws for it as it starts, so no other
// program of the machine plays there.
#pragma once

#include "hosts/desktop/DesktopHost.h"
#include "realm/net/Server.h"

#include <memory>

class OwnRealm {
public:
    // A game played by hand draws its realm's key at each start, as a realm of many players does: what was drawn is
    // kept in the world, so a new key changes only what is yet to be drawn. A script's realm draws with a fixed key,
    // so that every play of the script comes out the same.
    enum class Play { ByHand, ByScript };

    OwnRealm(realm::Options options, Play play);

    // The game's host, on the realm's pages and servers.
    std::unique_ptr<DesktopHost> host(const std::filesystem::path& dataFolder) const;

    int port() const { return server_.port(); }
    int entryPort() const { return server_.entryPort(); }
    // Only the game that serves itself the realm holds it: no other program of the machine, its user's among them,
    // can read it from the game's memory.
    const realm::GamePass& pass() const { return pass_; }

private:
    realm::GamePass pass_;
    realm::Server server_;
};
