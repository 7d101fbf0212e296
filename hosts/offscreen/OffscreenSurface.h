// An OpenGL ES 2 context without a window (surfaceless EGL and a pbuffer), for tests and the headless host.
#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

// What a surface's pixels hold. The desktop window has colour alone: no alpha, depth or stencil. The headless host's
// screenshots have always been drawn with all three, and the driver rounds some blends differently between the two.
enum class SurfaceFormat { WithAlphaAndStencil, LikeTheWindow };

class OffscreenSurface {
public:
    // Makes the new context current and tells the director of it and of its size. Null, and a log line, without EGL.
    static std::unique_ptr<OffscreenSurface> create(int width, int height,
                                                    SurfaceFormat format = SurfaceFormat::WithAlphaAndStencil);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    // What was drawn last (Director::drawFrame), opaque.
    Image readPixels() const;
    bool saveScreenshot(const std::string& path) const;

private:
    OffscreenSurface(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

// What was drawn last into the current context's framebuffer, opaque.
Image readDrawnPixels(int width, int height);

// The bytes of a PNG file.
std::vector<std::uint8_t> encodePng(const Image& image);
bool savePng(const Image& image, const std::string& path);
