/*
 * Converts a Frame to its bytes on the wire and back. A reader passes the header to frameSize,
 * collects that many bytes and gives them to decodeFrame.
 */
#include "realm/net/Frame.h"

#include <algorithm>

namespace realm {

std::optional<Bytes> encodeFrame(const Frame& frame) {
    // The header itself is not counted: the command "pass" with 32 bytes of payload gives 1 + 4 +
    // 32 = 37.
    const std::size_t size = 1 + frame.command.size() + frame.payload.size();
    if (frame.command.empty() || frame.command.size() > UINT8_MAX || size > kMaxFrameSize)
        return std::nullopt;

    Bytes bytes;
    bytes.reserve(kFrameHeaderSize + size);
    for (int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(size >> shift));
    bytes.push_back(static_cast<std::uint8_t>(frame.command.size()));
    std::ranges::copy(frame.command, std::back_inserter(bytes));
    std::ranges::copy(frame.payload, std::back_inserter(bytes));
    return bytes;
}

std::optional<std::size_t> frameSize(std::span<const std::uint8_t, kFrameHeaderSize> header) {
    std::size_t size = 0;
    // The first byte is the most significant: 0, 1, 0, 2 gives 65538.
    for (std::uint8_t byte : header)
        size = size << 8 | byte;
    return size <= kMaxFrameSize ? std::optional(size) : std::nullopt;
}

std::optional<Frame> decodeFrame(std::span<const std::uint8_t> bytes) {
    // A command of n bytes needs n + 1 here, so n = size - 1 is the longest accepted and leaves an
    // empty payload.
    if (bytes.empty() || bytes[0] == 0 || bytes[0] >= bytes.size())
        return std::nullopt;
    const auto command = bytes.subspan(1, bytes[0]);
    const auto payload = bytes.subspan(1 + command.size());
    return Frame{{command.begin(), command.end()}, {payload.begin(), payload.end()}};
}

} // namespace realm
