/*
 * Draws without a window: create() opens an EGL display, picks a config, makes a pbuffer and an
 * OpenGL ES 2 context current, and only then sets up the director for them. Pictures come back
 * through readDrawnPixels(), which turns them top row first and opaque, and encodePng() packs them
 * into a PNG with zlib. The pixel and PNG functions stand apart from the class, and reading works
 * on whatever context is current.
 */
#include "hosts/offscreen/OffscreenSurface.h"

#include "engine/Director.h"
#include "engine/system/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

namespace {

constexpr int kChannels = 4;
constexpr std::uint8_t kFilterUp = 2; // each byte less the one above it: quick, and small for flat screens

// The highest byte goes first, as PNG wants its numbers: 1280 (0x500) becomes 00 00 05 00.
void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& png, const char (&type)[5], std::span<const std::uint8_t> data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written. The type's closing null is left out, and the empty IEND chunk still
    // has its four letters to sum.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, &png[start], static_cast<uInt>(png.size() - start))));
}

// The display is never terminated: starting the driver is slow, and unloading it confuses the leak checker.
EGLDisplay openDisplay() {
    // The surfaceless platform needs no window system, so this works on a machine without a
    // screen. Initialising a display again is harmless, so several surfaces can share it.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

EGLint attribute(EGLDisplay display, EGLConfig config, EGLint name) {
    // -1 stands for a failed query; it equals neither 8 nor 0, so a config that cannot be read is
    // never taken for a match.
    EGLint value = -1;
    return eglGetConfigAttrib(display, config, name, &value) ? value : -1;
}

EGLConfig chooseConfig(EGLDisplay display, SurfaceFormat format) {
    const bool full = format == SurfaceFormat::WithAlphaAndStencil;
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, full ? 8 : 0,
                             EGL_STENCIL_SIZE, full ? 8 : 0, EGL_NONE};
    // clang-format on
    // The sizes asked for are least sizes, and a config with alpha or wider colour may come first: without alpha, the
    // first with exactly the window's pixels is taken.
    std::array<EGLConfig, 64> configs{};
    EGLint count = 0;
    if (!eglChooseConfig(display, wanted, configs.data(), std::ssize(configs), &count) || count < 1)
        return nullptr;
    // With alpha and stencil, least sizes are enough and EGL's first choice is taken.
    if (full)
        return configs[0];
    for (EGLConfig config : std::span(configs.data(), count)) {
        if (attribute(display, config, EGL_RED_SIZE) == 8 && attribute(display, config, EGL_GREEN_SIZE) == 8 &&
            attribute(display, config, EGL_BLUE_SIZE) == 8 && attribute(display, config, EGL_ALPHA_SIZE) == 0 &&
            attribute(display, config, EGL_DEPTH_SIZE) == 0 && attribute(display, config, EGL_STENCIL_SIZE) == 0 &&
            attribute(display, config, EGL_SAMPLES) == 0)
            return config;
    }
    // At most 64 configs are looked at; when none matches exactly, create() fails rather than
    // drawing with other pixels than a window's.
    return nullptr;
}

} // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(int width, int height, SurfaceFormat format) {
    std::unique_ptr<OffscreenSurface> self(new OffscreenSurface(width, height));
    self->display_ = openDisplay();
    if (EGLConfig config = self->display_ ? chooseConfig(self->display_, format) : nullptr) {
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        self->surface_ = eglCreatePbufferSurface(self->display_, config, size);
        self->context_ = eglCreateContext(self->display_, config, EGL_NO_CONTEXT, version);
    }
    // Any failed step above leaves a null here, so one check covers them all. Returning then
    // destroys the half-made surface, whose destructor frees just the parts that exist.
    if (!self->surface_ || !self->context_ ||
        !eglMakeCurrent(self->display_, self->surface_, self->surface_, self->context_)) {
        logError("No offscreen OpenGL ES 2 context: EGL error " + std::to_string(eglGetError()));
        return nullptr;
    }
    // Done only after eglMakeCurrent() has succeeded, so a failed create() leaves the director as
    // it was.
    director().handleContextLoss();
    director().setSurfaceSize({width, height});
    // A pbuffer keeps what was drawn into it.
    director().setKeepsUnchangedFrames(true);
    return self;
}

OffscreenSurface::~OffscreenSurface() {
    // A current context is destroyed only once it is released, so it is let go first; when another
    // surface's context is current, that one stays untouched.
    if (context_ && eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_)
        eglDestroyContext(display_, context_);
    if (surface_)
        eglDestroySurface(display_, surface_);
}

Image OffscreenSurface::readPixels() const {
    return readDrawnPixels(width_, height_);
}

bool OffscreenSurface::saveScreenshot(const std::string& path) const {
    return savePng(readPixels(), path);
}

Image readDrawnPixels(int width, int height) {
    Image image = Image::filled(width, height, {});
    const std::size_t rowLength = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> bottomUp(image.bytes.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL gives the bottom row first: at a height of 720, row 0 of the image is copied from row
    // 719. Rows of four-byte pixels have no padding under the default pack alignment, so they lie
    // rowLength apart.
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[(height - 1 - y) * rowLength], rowLength, &image.bytes[y * rowLength]);
    // Alpha is every fourth byte, from index 3 on. Whatever blending left there is overwritten, so
    // that the picture does not come out see-through.
    for (std::size_t alpha = kChannels - 1; alpha < image.bytes.size(); alpha += kChannels)
        image.bytes[alpha] = kOpaque;
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> png = encodePng(image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // An image that cannot be encoded gives false but still leaves an empty file at the path. The
    // flush brings out write errors, such as a full disk, before the result is decided.
    return !png.empty() && file.flush().good();
}

// Screenshots are written many times a run and read rarely: the quickest compression, with one filter for every row.
std::vector<std::uint8_t> encodePng(const Image& image) {
    const std::size_t rowLength = static_cast<std::size_t>(image.width) * kChannels;
    // The bytes must fill the size exactly, since the loops below index by width and height alone;
    // otherwise the result is empty, which savePng() takes as failure.
    if (image.width <= 0 || image.height <= 0 || image.bytes.size() != rowLength * image.height)
        return {};
    // One byte more per row for its filter: 1280x720 takes (5120 + 1) * 720 = 3,687,120 bytes.
    std::vector<std::uint8_t> filtered((rowLength + 1) * image.height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::uint8_t* row = &image.bytes[y * rowLength];
        // The top row has none above it and counts as lying under zeros, so it is stored
        // unchanged.
        const std::uint8_t* above = y > 0 ? &image.bytes[(y - 1) * rowLength] : nullptr;
        std::uint8_t* out = &filtered[y * (rowLength + 1)];
        *out++ = kFilterUp;
        // The difference wraps at 256, and a reader's addition wraps back: 3 under 5 is stored as
        // 254, and 254 + 5 gives 3 again.
        for (std::size_t x = 0; x < rowLength; ++x)
            out[x] = static_cast<std::uint8_t>(row[x] - (above ? above[x] : 0));
    }
    // The bound is the most that the data can take when packed; compress2() replaces it with the
    // size really used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_SPEED) !=
        Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // With the two sizes these five bytes make up the 13 of the header; they must agree with the
    // rows above, four channels of 8 bits each.
    constexpr std::uint8_t kDepth = 8, kTrueColourWithAlpha = 6, kDeflate = 0, kNoFilterMethod = 0, kNoInterlace = 0;
    header.insert(header.end(), {kDepth, kTrueColourWithAlpha, kDeflate, kNoFilterMethod, kNoInterlace});

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}
