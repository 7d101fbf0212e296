// Pixels in memory, top row first.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    // Four bytes a pixel: red, green, blue, straight alpha.
    std::vector<std::uint8_t> bytes;

    static Image filled(int width, int height, Color4B color);
    // From the bytes of a PNG or JPEG file.
    static std::optional<Image> decode(std::span<const std::uint8_t> file);
    // The size of such a file's picture, without decoding it; nothing when the file is cut or fails a checksum.
    static std::optional<Size> measure(std::span<const std::uint8_t> file);
    // The size that the first bytes of a PNG file tell, when every chunk before its first pixel data is among them
    // and unharmed, so that isOpaque answers for the whole file from them too. Nothing vouches for the rest.
    static std::optional<Size> measureStart(std::span<const std::uint8_t> start);
    // A PNG, or a JPEG that carries the packer's checksum: measure() has then vouched for every byte.
    static bool hasChecksums(std::span<const std::uint8_t> file);
    // Whether such a file's format leaves no pixel transparent: a JPEG, or a PNG with neither an alpha channel nor a
    // transparent colour.
    static bool isOpaque(std::span<const std::uint8_t> file);

    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
};
