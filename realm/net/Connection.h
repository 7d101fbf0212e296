// A TCP connection that carries frames; both the realm and the desktop host use it. It belongs to the thread that
// runs its socket's context, and lives while it is open.
#pragma once

#include "realm/net/Frame.h"

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace realm {

// The bytes that the connections of one thread hold of large frames still arriving: past the first part of a frame,
// every byte is taken from here, and a connection that finds none left is lost. Small frames need none, so that those
// who fill it deny nobody a sign-in or a command.
class ReadBudget {
public:
    explicit ReadBudget(std::size_t most) : most_(most) {}

    bool take(std::size_t bytes) {
        if (bytes > most_ - held_)
            return false;
        held_ += bytes;
        return true;
    }
    void give(std::size_t bytes) { held_ -= bytes; }
    std::size_t held() const { return held_; }

private:
    std::size_t most_ = 0;
    std::size_t held_ = 0;
};

// What a peer may make a connection hold. A game trusts its servers; the realm does not trust its clients.
struct PeerLimits {
    std::size_t largestFrame = kMaxFrameSize; // that the peer may announce
    // Past this many bytes of answers not yet written, the connection reads no more requests until they are; past
    // mostQueued it is lost.
    std::size_t readsPausedPast = SIZE_MAX;
    std::size_t mostQueued = SIZE_MAX;
    ReadBudget* largeFrames = nullptr; // none: large frames take nothing shared
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;
    // Arrived: when the frame's last byte was read.
    using FrameHandler = std::function<void(Connection&, Frame, Clock::time_point arrived)>;
    using LossHandler = std::function<void()>;
    // Called once the frame's last byte has been written.
    using Written = std::function<void()>;

    using Limits = PeerLimits;

    // The part of a frame that is read without asking the budget.
    static constexpr std::size_t kSmallFrame = std::size_t{16} << 10;

    explicit Connection(asio::ip::tcp::socket socket, Limits limits = {})
        : socket_(std::move(socket)), limits_(limits) {}
    ~Connection();

    // A malformed frame counts as a loss. After a loss or close(), neither handler is called again.
    void start(FrameHandler onFrame, LossHandler onLoss = {});
    bool send(const Frame& frame, Written written = {});
    void close();

    // While the answer to a request waits for work done elsewhere, the requests after it wait in the socket, so that
    // answers keep the order of their requests. Held from within the frame handler.
    void holdReads() { held_ = true; }
    void resumeReads();

    // A peer that has shown who it is may announce larger frames.
    void allowFramesUpTo(std::size_t size) { limits_.largestFrame = size; }
    // When the oldest answer not yet written was queued; none: every answer is written.
    std::optional<Clock::time_point> unwrittenSince() const;

private:
    struct Outgoing {
        Bytes bytes;
        Written written;
        Clock::time_point queued;
    };

    void readHeader();
    void readFrame(std::size_t size);
    void readRest(std::size_t size);
    void takeFrame();
    void letGoOfFrame();
    void writeNext();
    void lose();

    asio::ip::tcp::socket socket_;
    Limits limits_;
    FrameHandler onFrame_;
    LossHandler onLoss_;
    std::array<std::uint8_t, kFrameHeaderSize> header_{};
    Bytes incoming_;
    std::size_t budgeted_ = 0; // of incoming_, taken from the budget
    std::deque<Outgoing> outgoing_;
    std::size_t queued_ = 0; // bytes in outgoing_
    bool paused_ = false;    // a request waits to be read until the answers are written
    bool held_ = false;      // until resumeReads
    bool reading_ = false;   // a read is under way
};

} // namespace realm
