// The realm on loopback: entry server, game server and web pages, on threads of their own until it is destroyed.
#pragma once

#include "realm/Realm.h"
#include "realm/net/GamePass.h"

#include <chrono>
#include <memory>

namespace realm {

// What the servers grant a connection before they close it. Every player comes from the loopback, so no limit may be
// one that a single client can fill for the others: an account has one connection to each server, a connection that
// has not signed in is let go for a newer one, and one that has is let go for a newer sign-in.
struct ConnectionLimits {
    std::chrono::milliseconds signInWithin = std::chrono::seconds(20);
    // Where the servers ask for a pass: a connection that has not shown it by then is a stranger's. Until then none is
    // closed to make room for a newcomer, which finds none and is closed itself, since the game shows its pass as
    // soon as it connects.
    std::chrono::milliseconds showPassWithin = std::chrono::seconds(1);
    std::chrono::milliseconds quietAtMost = std::chrono::minutes(15);
    // A connection whose oldest answer waits this long to be written is not reading.
    std::chrono::milliseconds readAnswersWithin = std::chrono::seconds(30);
    // Of each server. Past it, the connection that has said nothing for longest goes for the newcomer.
    int mostSignedIn = 1024;
    // Of each server. Past it, the oldest of them goes for the newcomer.
    int mostNotSignedIn = 64;
    // Only where players have addresses of their own: on the loopback, every player has the same.
    int mostFromOneAddress = 256;
    // Before a sign-in; a sign-in is small.
    std::size_t largestFrameBeforeSignIn = 4096;
    // Of answers not yet written, before the connection reads no more requests; and before it is closed.
    std::size_t answersPausingReads = std::size_t{256} << 10;
    std::size_t mostQueued = std::size_t{16} << 20;
    // What the connections hold together of large requests still arriving.
    std::size_t largeFramesInAll = std::size_t{64} << 20;
};

// Whether the realm logs, each minute, how many commands it answered and how fast. The realm's own server does; a game
// that holds its practice realm does not, since that log is the player's.
enum class PaceLog { Quiet, EachMinute };

class Server {
public:
    // The port is that of the web pages (0: any free one). The two servers take free ports, which clients learn from
    // the version list and the zone choice. Throws when the tables cannot be read or the port is taken. With a pass,
    // the two servers serve only the connections that show it first (the game that serves itself its realm), and
    // close any other at its first frame; the pages, which hold nothing of a kingdom, are open all the same.
    Server(Options options, int port, ConnectionLimits limits = {}, PaceLog paceLog = PaceLog::Quiet,
           std::optional<GamePass> pass = std::nullopt);
    ~Server();

    int port() const;
    int entryPort() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace realm
