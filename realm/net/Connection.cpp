#include "realm/net/Connection.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

namespace realm {

namespace {

// A peer that lets this many frames pile up is not reading.
constexpr std::size_t kMaxUnsentFrames = 256;

} // namespace

void Connection::start(FrameHandler onFrame, LossHandler onLoss) {
    onFrame_ = std::move(onFrame);
    onLoss_ = std::move(onLoss);
    std::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    readHeader();
}

bool Connection::send(const Frame& frame) {
    std::optional<Bytes> bytes = encodeFrame(frame);
    if (outgoing_.size() >= kMaxUnsentFrames)
        lose();
    if (!bytes || !socket_.is_open())
        return false;

    outgoing_.push_back(std::move(*bytes));
    if (outgoing_.size() == 1)
        writeNext();
    return true;
}

void Connection::close() {
    std::error_code ignored;
    socket_.close(ignored);
}

void Connection::lose() {
    if (!socket_.is_open())
        return;
    close();
    if (onLoss_)
        onLoss_();
}

void Connection::readHeader() {
    asio::async_read(socket_, asio::buffer(header_), [self = shared_from_this()](std::error_code error, std::size_t) {
        if (const auto size = error ? std::nullopt : frameSize(self->header_))
            self->readFrame(*size);
        else
            self->lose();
    });
}

void Connection::readFrame(std::size_t size) {
    incoming_.resize(size);
    asio::async_read(socket_, asio::buffer(incoming_), [self = shared_from_this()](std::error_code error, std::size_t) {
        std::optional<Frame> frame = error ? std::nullopt : decodeFrame(self->incoming_);
        if (!frame || !self->socket_.is_open())
            return self->lose();
        self->onFrame_(*self, std::move(*frame));
        self->readHeader();
    });
}

void Connection::writeNext() {
    asio::async_write(socket_, asio::buffer(outgoing_.front()),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                          if (error)
                              return self->lose();
                          self->outgoing_.pop_front();
                          if (!self->outgoing_.empty())
                              self->writeNext();
                      });
}

} // namespace realm
