// A TCP connection that carries frames; both the realm and the desktop host use it. It belongs to the thread that
// runs its socket's context, and lives while it is open.
#pragma once

#include "realm/net/Frame.h"

#include <asio/ip/tcp.hpp>

#include <deque>
#include <functional>
#include <memory>

namespace realm {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using FrameHandler = std::function<void(Connection&, Frame)>;
    using LossHandler = std::function<void()>;

    explicit Connection(asio::ip::tcp::socket socket) : socket_(std::move(socket)) {}

    // A malformed frame counts as a loss. After a loss or close(), neither handler is called again.
    void start(FrameHandler onFrame, LossHandler onLoss = {});
    bool send(const Frame& frame);
    void close();

private:
    void readHeader();
    void readFrame(std::size_t size);
    void writeNext();
    void lose();

    asio::ip::tcp::socket socket_;
    FrameHandler onFrame_;
    LossHandler onLoss_;
    std::array<std::uint8_t, kFrameHeaderSize> header_{};
    Bytes incoming_;
    std::deque<Bytes> outgoing_;
};

} // namespace realm
