// One message on a connection: the length of the rest (4 bytes, big-endian), the command's length (1 byte), the
// command, the payload.
#pragma once

#include "realm/state/Files.h"

#include <string>

namespace realm {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kMaxFrameSize = std::size_t{8} << 20;

struct Frame {
    std::string command;
    Bytes payload;
};

// None: the command or the payload does not fit.
std::optional<Bytes> encodeFrame(const Frame& frame);
// How many bytes follow the header. None: too many.
std::optional<std::size_t> frameSize(std::span<const std::uint8_t, kFrameHeaderSize> header);
// From the bytes after the header. None: malformed.
std::optional<Frame> decodeFrame(std::span<const std::uint8_t> bytes);

} // namespace realm
