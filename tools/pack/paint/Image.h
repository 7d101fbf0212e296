// A picture in memory, and the effects that work on its pixels.
#pragma once

#include "paint/Colour.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace pack {

// Copies share their pixels, which are premultiplied ARGB.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    std::span<uint32_t> pixels() const;

    Image cropped(int x, int y, int width, int height) const;
    Image trimmed() const;

    // The picture's shape in one colour, grown by some pixels on all sides.
    Image silhouette(Colour colour, double growth = 0) const;

    void blur(double radius);
    void desaturate(double brightness);
    void brighten(double share);
    // Keeps light and shade and replaces the hue.
    void dye(Colour colour);
    void putBehind(const Image& other, double dx = 0, double dy = 0);

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace pack
