/*
 * Checks PNG and JPEG files for damage and turns them into rows of four-byte pixels with
 * stb_image. Decoding goes through measuring, which first tests the file's structure and
 * checksums, then reads its size from the header, so a broken or oversized file is refused before
 * its pixels are unpacked. The start of a PNG can be measured alone, and two cheaper queries look
 * at the bytes without vouching for them.
 */
#include "engine/render/Image.h"

#include "engine/render/Checksum.h"

#include <stb_image.h>

#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr int kChannels = 4;
constexpr int kMaxSide = 8192;

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Needs at least four bytes and ignores those after them, so callers can pass the whole remainder:
// 00 00 01 02 gives 258.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Every chunk (length, type, data, checksum) is there and unharmed, up to the closing one.
bool isWholePng(std::span<const std::uint8_t> file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kField = 4;
    if (!asText(file).starts_with(kSignature))
        return false;
    for (file = file.subspan(kSignature.size()); file.size() >= 3 * kField;) {
        const std::size_t length = bigEndian(file);
        // The loop guarantees 12 bytes, so this subtraction can't wrap, whereas adding 12 to a
        // huge length could where size_t has 32 bits.
        if (length > file.size() - 3 * kField)
            return false;
        // The checksum covers type and data but not the length. With 13 bytes of data, these are
        // bytes 4 to 20, the checksum starts at 21 and the next chunk at 25.
        const auto typeAndData = file.subspan(kField, kField + length);
        if (crc32Of(typeAndData) != bigEndian(file.subspan(2 * kField + length)))
            return false;
        if (asText(typeAndData).starts_with("IEND"))
            return true;
        file = file.subspan(3 * kField + length);
    }
    return false;
}

// Every chunk before the first of the pixel data is there and unharmed, and that one begins.
bool reachesPngData(std::span<const std::uint8_t> start) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kField = 4;
    if (!asText(start).starts_with(kSignature))
        return false;
    for (start = start.subspan(kSignature.size()); start.size() >= 2 * kField;) {
        const std::size_t length = bigEndian(start);
        // Tested before the length, because the pixel data may be cut off anywhere after its type.
        if (asText(start.subspan(kField, kField)) == "IDAT")
            return true;
        if (start.size() < 3 * kField || length > start.size() - 3 * kField)
            return false;
        const auto typeAndData = start.subspan(kField, kField + length);
        if (crc32Of(typeAndData) != bigEndian(start.subspan(2 * kField + length)) ||
            asText(typeAndData).starts_with("IEND"))
            return false;
        start = start.subspan(3 * kField + length);
    }
    return false;
}

// The resource packer writes a comment right after a JPEG's start marker: the CRC-32 of the rest of the file, big
// endian, which vouches for the file as a PNG's checksums do.
constexpr std::string_view kJpegChecksum{"\xFF\xD8\xFF\xFE\x00\x0C"
                                         "crc32:",
                                         12};
constexpr std::size_t kStartMarker = 2;
constexpr std::size_t kCrcLength = 4;

// The prefix holds 12 bytes and the checksum the next four, so 16 are needed before
// jpegChecksumHolds may slice the file.
bool hasJpegChecksum(std::span<const std::uint8_t> file) {
    return asText(file).starts_with(kJpegChecksum) && file.size() >= kJpegChecksum.size() + kCrcLength;
}

bool jpegChecksumHolds(std::span<const std::uint8_t> file) {
    const auto rest = file.subspan(kJpegChecksum.size() + kCrcLength);
    // The sum runs over the two marker bytes and then from byte 16 on, skipping the comment that
    // holds it.
    const auto crc = crc32Of(rest, crc32Of(file.first(kStartMarker)));
    return crc == bigEndian(file.subspan(kJpegChecksum.size()));
}

// The decoder would fill the rest of a cut file with grey; a whole one has an end marker after its last scan.
bool isWholeJpeg(std::span<const std::uint8_t> file) {
    const std::string_view bytes = asText(file);
    // Searching from the last scan passes over the end marker of a thumbnail embedded in the
    // metadata. Without a scan, rfind gives npos and the search fails too.
    return bytes.starts_with("\xFF\xD8") && bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) != std::string_view::npos &&
           (!hasJpegChecksum(file) || jpegChecksumHolds(file));
}

} // namespace

Image Image::filled(int width, int height, Color4B color) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    if (color != Color4B{})
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, color);
    return image;
}

std::optional<Size> Image::measure(std::span<const std::uint8_t> file) {
    // stb_image takes the length as an int, so the limit must hold before the casts here and in
    // decode.
    if (file.size() > std::numeric_limits<int>::max() || (!isWholePng(file) && !isWholeJpeg(file)))
        return std::nullopt;
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr) ||
        width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return Size(width, height);
}

std::optional<Size> Image::measureStart(std::span<const std::uint8_t> start) {
    // A JPEG gives nothing here, since only a PNG's chunks are followed.
    if (start.size() > std::numeric_limits<int>::max() || !reachesPngData(start))
        return std::nullopt;
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(start.data(), static_cast<int>(start.size()), &width, &height, nullptr) ||
        width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return Size(width, height);
}

// Tells only that checksums are present, not that they hold.
bool Image::hasChecksums(std::span<const std::uint8_t> file) {
    return asText(file).starts_with("\x89PNG") || hasJpegChecksum(file);
}

bool Image::isOpaque(std::span<const std::uint8_t> file) {
    if (asText(file).starts_with("\xFF\xD8"))
        return true;
    // The header's colour type follows the signature, the chunk's length and type, the width, the height and the
    // depth: 0 grey, 2 colour, 3 a palette, each opaque unless a transparency chunk says otherwise.
    constexpr std::size_t kSignature = 8, kField = 4, kColourType = kSignature + 4 * kField + 1;
    // What can't be recognised counts as not opaque. The colour type is byte 25: 8 + 4 * 4 + 1.
    if (!asText(file).starts_with("\x89PNG") || file.size() <= kColourType)
        return false;
    if (const std::uint8_t type = file[kColourType]; type != 0 && type != 2 && type != 3)
        return false;
    for (auto rest = file.subspan(kSignature); rest.size() >= 3 * kField;) {
        const std::size_t length = bigEndian(rest);
        const std::string_view type = asText(rest.subspan(kField, kField));
        if (type == "tRNS")
            return false;
        // A transparency chunk must precede the pixel data, so the search can end there.
        if (type == "IDAT" || type == "IEND" || length > rest.size() - 3 * kField)
            return true;
        rest = rest.subspan(3 * kField + length);
    }
    return true;
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> file) {
    if (!measure(file))
        return std::nullopt;
    Image image;
    // Asking for four channels makes stb_image add full alpha where the file has none.
    stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &image.width, &image.height,
                                            nullptr, kChannels);
    if (!pixels)
        return std::nullopt;
    // Copied before the decoder's buffer is freed, as the image owns its own bytes.
    image.bytes.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * kChannels);
    stbi_image_free(pixels);
    return image;
}

Color4B Image::pixel(int x, int y) const {
    // Coordinates aren't checked. In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) *
    // 4 = 92.
    const std::uint8_t* at = &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels];
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    // Copies the colour's first four bytes as they lie in memory, so their order must match the
    // one pixel() reads.
    std::memcpy(&bytes[(static_cast<std::size_t>(y) * width + x) * kChannels], &color, kChannels);
}
