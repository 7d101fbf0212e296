/*
 * Makes images on cairo surfaces, changes them by drawing or pixel by pixel, and encodes them as
 * PNG or JPEG in memory. A pixel has its alpha in the top byte and its colours already multiplied
 * by it, so recolouring and encoding divide it out first. Code that reads or writes pixels
 * directly gets them from pixels(), which flushes cairo's drawing, and marks the surface dirty
 * after writing.
 */
#include "paint/Image.h"

#include "paint/Pen.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace pack {
namespace {

constexpr int kJpegQuality = 93;
// A comment right after the start marker that holds the CRC-32 of the rest of the file, big endian: the game then
// trusts the file as it trusts a PNG by its checksums, and need not decode it to find it whole.
constexpr std::string_view kChecksumComment{"\xFF\xFE\x00\x0C"
                                            "crc32:",
                                            10};
constexpr std::size_t kStartMarker = 2;

// Divides by alpha, which must not be 0; recolour skips such pixels. 0x80400000 gives red 64 / 128
// = 0.5.
Colour unpack(uint32_t pixel) {
    const double alpha = pixel >> 24;
    return {(pixel >> 16 & 255) / alpha, (pixel >> 8 & 255) / alpha, (pixel & 255) / alpha, alpha / 255};
}

// The change gets a colour free of alpha. The alpha it returns is ignored, and the pixel keeps its
// own. Clamping holds each channel at or below alpha, as cairo expects.
template <class Change>
void recolour(std::span<uint32_t> pixels, Change change) {
    for (auto& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0)
            continue;
        const Colour colour = change(unpack(pixel));
        const auto channel = [&](double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 1.0) * alpha); };
        pixel = alpha << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
    }
}

double luminance(Colour colour) {
    return 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b;
}

// A running average along one row or column.
void blurLine(uint32_t* first, int count, int step, int radius, std::vector<uint32_t>& copy) {
    // The line is overwritten as the window moves along, while the old values are still needed.
    copy.resize(count);
    for (int i = 0; i < count; ++i)
        copy[i] = first[static_cast<std::ptrdiff_t>(i) * step];
    int sums[4]{};
    const auto add = [&](int index, int sign) {
        // Past either end the outermost pixel is repeated.
        const uint32_t pixel = copy[std::clamp(index, 0, count - 1)];
        for (int channel = 0; channel < 4; ++channel)
            sums[channel] += sign * static_cast<int>(pixel >> channel * 8 & 255);
    };
    // One pixel short of a full window; the loop below adds the last one before it reads the sums.
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    // Multiplying by this replaces a division. With radius 1 it is 21846: three pixels of 255 give
    // 765 * 21846 >> 16 = 255, where 21845 would give 254.
    const int reciprocal = 65536 / (2 * radius + 1) + 1;
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        uint32_t pixel = 0;
        for (int channel = 0; channel < 4; ++channel)
            pixel |= static_cast<uint32_t>(std::min(255, sums[channel] * reciprocal >> 16)) << channel * 8;
        first[static_cast<std::ptrdiff_t>(i) * step] = pixel;
        add(i - radius, -1);
    }
}

// Straight-alpha RGBA bytes.
std::vector<uint8_t> straightBytes(std::span<const uint32_t> pixels) {
    std::vector<uint8_t> bytes(pixels.size() * 4);
    auto* out = bytes.data();
    for (const uint32_t pixel : pixels) {
        if (const uint32_t alpha = pixel >> 24) {
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t value = pixel >> (16 - 8 * channel) & 255;
                // Rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                out[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            out[3] = alpha;
        }
        out += 4;
    }
    return bytes;
}

} // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // cairo reports a failure through the surface's status, not by a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + "x" + std::to_string(height));
}

std::span<uint32_t> Image::pixels() const {
    cairo_surface_flush(surface());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * height()};
}

Image Image::cropped(int x, int y, int width, int height) const {
    Image piece(width, height);
    Pen(piece).draw(*this, -x, -y);
    return piece;
}

// Alpha of 8 or less counts as empty. An image with nothing above that comes back uncropped.
Image Image::trimmed() const {
    const int w = width(), h = height();
    int left = w, top = h, right = -1, bottom = -1;
    const auto all = pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (all[y * w + x] >> 24 > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    return right < 0 ? *this : cropped(left, top, right - left + 1, bottom - top + 1);
}

Image Image::silhouette(Colour colour, double growth) const {
    Image shape(width(), height());
    Pen pen(shape);
    pen.draw(*this, 0, 0);
    // Copies set around a ring thicken the shape, with more of them for a wider ring to keep it
    // smooth. The image does not grow with it.
    const int steps = growth <= 0 ? 0 : growth < 2 ? 8 : 16;
    for (int i = 0; i < steps; ++i) {
        const Point offset = polar(growth, kTurn * i / steps);
        pen.draw(*this, offset.x, offset.y);
    }
    // Keeps the coverage drawn so far, times the new colour's own alpha, and replaces the old
    // colours.
    cairo_set_operator(pen, CAIRO_OPERATOR_IN);
    pen.use(colour);
    cairo_paint(pen);
    return shape;
}

void Image::blur(double radius) {
    // A radius of 6 gives two passes of reach 3; one below 2 gives a single pass of reach 1, even
    // at 0.
    const int w = width(), h = height(), reach = std::max(1, static_cast<int>(std::lround(radius / 2)));
    auto* data = pixels().data();
    std::vector<uint32_t> copy;
    for (int pass = 0; pass < (radius < 2 ? 1 : 2); ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(data + static_cast<std::ptrdiff_t>(y) * w, w, 1, reach, copy);
        for (int x = 0; x < w; ++x)
            blurLine(data + x, h, w, reach, copy);
    }
    cairo_surface_mark_dirty(surface());
}

void Image::desaturate(double brightness) {
    recolour(pixels(), [&](Colour colour) {
        const double grey = luminance(colour) * brightness;
        return Colour{grey, grey, grey * 1.04};
    });
    cairo_surface_mark_dirty(surface());
}

void Image::brighten(double share) {
    recolour(pixels(), [&](Colour c) {
        // The added parts lift even black, and towards warm: a share of 0.5 turns it into 0.15,
        // 0.11, 0.
        return Colour{c.r * (1 + share) + share * 0.3, c.g * (1 + share) + share * 0.22, c.b * (1 + share * 0.6)};
    });
    cairo_surface_mark_dirty(surface());
}

void Image::dye(Colour colour) {
    recolour(pixels(), [&](Colour old) {
        const double light = luminance(old);
        // Luminance 0.6 takes the dye as it is, 0 takes the full shade colour, and white goes 0.8
        // of the way to the light.
        return light < 0.6 ? colour.darker(1 - light / 0.6) : colour.lighter((light - 0.6) / 0.5);
    });
    cairo_surface_mark_dirty(surface());
}

void Image::putBehind(const Image& other, double dx, double dy) {
    Pen pen(*this);
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
    pen.draw(other, dx, dy);
}

std::string Image::png() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width();
    header.height = height();
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so that one write is enough; the call then sets size to the length used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, straightBytes(pixels()).data(), 0, nullptr))
        throw std::runtime_error(header.message);
    file.resize(size);
    return file;
}

std::string Image::jpeg() const {
    jpeg_compress_struct job{};
    jpeg_error_mgr errors{};
    job.err = jpeg_std_error(&errors);
    jpeg_create_compress(&job);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&job, &buffer, &size);
    job.image_width = width();
    job.image_height = height();
    job.input_components = 4;
    // The fourth byte is ignored, so alpha is lost and clear pixels come out black.
    job.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space first, and would undo the quality and sampling set below.
    jpeg_set_defaults(&job);
    jpeg_set_quality(&job, kJpegQuality, TRUE);
    job.comp_info[0].h_samp_factor = job.comp_info[0].v_samp_factor = 1; // keeps coloured edges crisp
    jpeg_start_compress(&job, TRUE);
    auto bytes = straightBytes(pixels());
    while (job.next_scanline < job.image_height) {
        JSAMPROW row = &bytes[size_t{4} * job.next_scanline * job.image_width];
        jpeg_write_scanlines(&job, &row, 1);
    }
    jpeg_finish_compress(&job);
    jpeg_destroy_compress(&job);
    // jpeg_mem_dest allocated this with malloc, and destroying the job does not free it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    // Taken over the JPEG as encoded, start marker included. To check it, leave out the 14 bytes
    // put in after that marker: ten of kChecksumComment and four of CRC. The comment's length
    // field says 12, as it does not count its own marker.
    const auto crc = static_cast<std::uint32_t>(crc32_z(0, buffer, size));
    std::string file(buffer, buffer + kStartMarker);
    file += kChecksumComment;
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>(crc >> shift & 0xFF);
    file.append(buffer + kStartMarker, buffer + size);
    return file;
}

} // namespace pack
