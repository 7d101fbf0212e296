// The CRC-32 that PNG chunks and the packer's JPEG comment carry (the reflected 0xEDB88320 polynomial), as zlib's
// crc32_z reckons it; pictures are checked whole at every load, so large runs are folded with carry-less products
// where the processor has them.
#pragma once

#include <cstdint>
#include <span>

// Goes on from `crc`, the checksum of what came before (0 for nothing).
std::uint32_t crc32Of(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
