/*
 * Runs a reading and a writing loop over one socket. Reading goes from readHeader through
 * readRest, a piece at a time, to takeFrame, which hands the frame to the handler and starts
 * again; writing takes frames from the front of a queue, one write at a time. The loops meet in
 * queued_: too many unwritten bytes pause reading, and finished writes resume it. Pending
 * operations hold a shared_ptr to the connection, so one must own it before start or send.
 */
#include "realm/net/Connection.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

namespace realm {

namespace {

// A peer that lets this many frames pile up is not reading.
constexpr std::size_t kMaxUnsentFrames = 256;
// A frame is read as it arrives, this much at a time, so that what a peer announced costs nothing until it is sent.
constexpr std::size_t kReadAtOnce = std::size_t{16} << 10;

} // namespace

Connection::~Connection() {
    if (limits_.largeFrames)
        limits_.largeFrames->give(budgeted_);
}

void Connection::start(FrameHandler onFrame, LossHandler onLoss) {
    onFrame_ = std::move(onFrame);
    onLoss_ = std::move(onLoss);
    std::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    readHeader();
}

// True means queued, not yet written; the callback is dropped if the connection is lost first. A
// frame that cannot be encoded gives false and does not by itself close the connection.
bool Connection::send(const Frame& frame, Written written) {
    std::optional<Bytes> bytes = encodeFrame(frame);
    if (outgoing_.size() >= kMaxUnsentFrames || (bytes && queued_ > 0 && bytes->size() > limits_.mostQueued - queued_))
        lose();
    if (!bytes || !socket_.is_open())
        return false;

    queued_ += bytes->size();
    outgoing_.push_back({std::move(*bytes), std::move(written), Clock::now()});
    // With more than one queued, a write is already under way and its handler goes on to the next;
    // a second write at the same time could mix their bytes.
    if (outgoing_.size() == 1)
        writeNext();
    return true;
}

void Connection::close() {
    std::error_code ignored;
    socket_.close(ignored);
}

std::optional<Connection::Clock::time_point> Connection::unwrittenSince() const {
    if (outgoing_.empty())
        return std::nullopt;
    return outgoing_.front().queued;
}

void Connection::lose() {
    if (!socket_.is_open())
        return;
    // Closed before the handler runs, so that reads and writes that fail afterwards find the
    // socket closed and report no second loss.
    close();
    if (onLoss_)
        onLoss_();
}

void Connection::resumeReads() {
    // While answers are still piled up, the read is left to writeNext, which starts it once they
    // have drained.
    if (std::exchange(held_, false) && !reading_ && !paused_)
        readHeader();
}

void Connection::readHeader() {
    // The next request waits in the socket until the peer has taken its answers.
    paused_ = queued_ > limits_.readsPausedPast;
    if (paused_ || held_ || !socket_.is_open())
        return;
    reading_ = true;
    asio::async_read(socket_, asio::buffer(header_), [self = shared_from_this()](std::error_code error, std::size_t) {
        const auto size = error ? std::nullopt : frameSize(self->header_);
        if (size && *size <= self->limits_.largestFrame)
            self->readFrame(*size);
        else
            self->lose();
    });
}

void Connection::readFrame(std::size_t size) {
    incoming_.clear();
    readRest(size);
}

void Connection::readRest(std::size_t size) {
    const std::size_t have = incoming_.size();
    if (have == size)
        return takeFrame();

    const std::size_t asked = std::min(size - have, kReadAtOnce);
    if (limits_.largeFrames && have + asked > kSmallFrame) {
        // Only bytes past kSmallFrame count: with 10000 held and 16384 asked, 26384 - 16384 =
        // 10000 are taken.
        const std::size_t beyond = have + asked - std::max(have, kSmallFrame);
        if (!limits_.largeFrames->take(beyond)) {
            letGoOfFrame();
            return lose();
        }
        budgeted_ += beyond;
    }
    incoming_.resize(have + asked);
    socket_.async_read_some(asio::buffer(incoming_.data() + have, asked),
                            [self = shared_from_this(), have, asked, size](std::error_code error, std::size_t read) {
                                if (error) {
                                    self->letGoOfFrame();
                                    return self->lose();
                                }
                                self->incoming_.resize(have + read);
                                if (self->limits_.largeFrames && read < asked) {
                                    // If 8000 of those 16384 arrive, 18000 are held and 26384 -
                                    // 18000 = 8384 go back, leaving 1616 budgeted. Where the read
                                    // ends below kSmallFrame the subtraction wraps round, but
                                    // budgeted_ is 0 then, so the minimum is 0.
                                    const std::size_t unused =
                                        std::min(self->budgeted_, have + asked - std::max(have + read, kSmallFrame));
                                    self->limits_.largeFrames->give(unused);
                                    self->budgeted_ -= unused;
                                }
                                self->readRest(size);
                            });
}

void Connection::takeFrame() {
    reading_ = false;
    std::optional<Frame> frame = decodeFrame(incoming_);
    // The decoded frame is a copy, so the buffer and its budget can go before the handler runs.
    letGoOfFrame();
    if (!frame || !socket_.is_open())
        return lose();
    onFrame_(*this, std::move(*frame), Clock::now());
    readHeader();
}

void Connection::letGoOfFrame() {
    if (limits_.largeFrames)
        limits_.largeFrames->give(budgeted_);
    // Zeroed so that the destructor does not give the same bytes back twice.
    budgeted_ = 0;
    incoming_.clear();
    if (incoming_.capacity() > kSmallFrame)
        incoming_.shrink_to_fit();
}

void Connection::writeNext() {
    asio::async_write(socket_, asio::buffer(outgoing_.front().bytes),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                          if (error)
                              return self->lose();
                          Outgoing written = std::move(self->outgoing_.front());
                          self->outgoing_.pop_front();
                          // Lowered before readHeader below, which compares it with the limit and
                          // may pause again.
                          self->queued_ -= written.bytes.size();
                          if (written.written)
                              written.written();
                          if (!self->outgoing_.empty())
                              self->writeNext();
                          if (self->paused_)
                              self->readHeader();
                      });
}

} // namespace realm
