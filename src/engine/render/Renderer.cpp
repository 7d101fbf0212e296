#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

Color4B multipliedByAlpha(Color4B color) {
    if (color.a == kOpaque)
        return color;
    const auto scaled = [color](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

bool leavesNoTrace(Color4B color, Blend blend) {
    return color.a == 0 &&
           (blend.destination == BlendFactor::OneMinusSourceAlpha || blend.destination == BlendFactor::One);
}

// Also false for corners that are not numbers.
bool reachesInto(std::span<const Point> corners, const Rect& clip) {
    if (clip.width <= 0 || clip.height <= 0)
        return false;
    const float right = clip.right();
    const float top = clip.top();
    bool pastLeft = false, beforeRight = false, pastBottom = false, beforeTop = false;
    for (const Point* corner = corners.data(); corner != corners.data() + corners.size(); ++corner) {
        pastLeft |= corner->x > clip.x;
        beforeRight |= corner->x < right;
        pastBottom |= corner->y > clip.y;
        beforeTop |= corner->y < top;
    }
    return pastLeft && beforeRight && pastBottom && beforeTop;
}

// Anticlockwise from the bottom left.
std::array<Point, 4> cornersOf(const Rect& rect, const Transform& transform) {
    const Point origin = transform.apply(rect.origin());
    const Point across{transform.a * rect.width, transform.b * rect.width};
    const Point up{transform.c * rect.height, transform.d * rect.height};
    return {origin, origin + across, origin + across + up, origin + up};
}

} // namespace

Renderer::Renderer(DrawList& list, Size points, Pages pages)
    : list_(list),
      toPixels_(Transform::scaling(list.targetSize.width / points.width, list.targetSize.height / points.height)),
      clip_(Point(), list.targetSize), pixelsPerPoint_(toPixels_.d), pages_(pages) {}

Vertex* Renderer::addVertices(Texture* texture, Blend blend, int count) {
    const int first = static_cast<int>(list_.vertices.size());
    Batch* batch = list_.batches.empty() ? nullptr : &list_.batches.back();
    if (!batch || batch->texture != texture || batch->blend != blend || batch->clip != clip_)
        batch = &list_.batches.emplace_back(Batch{texture, blend, clip_, first, 0});
    batch->vertexCount += count;
    list_.vertices.resize(first + count);
    return &list_.vertices[first];
}

void Renderer::drawTexture(Texture* texture, const Rect& source, const Rect& destination, const Paint& paint) {
    if (!texture || destination.width <= 0 || destination.height <= 0 || leavesNoTrace(paint.color, paint.blend))
        return;
    const auto corners = cornersOf(destination, toPixels_);
    if (!reachesInto(corners, clip_))
        return;

    Texture* drawn = pages_ == Pages::Shared ? texture->drawnTexture() : texture;
    const Point origin = drawn == texture ? Point() : texture->originInDrawnTexture();
    const Size whole = drawn->size();
    float left = (origin.x + source.x) / whole.width;
    float right = (origin.x + source.x + source.width) / whole.width;
    float top = (origin.y + source.y) / whole.height;
    float bottom = (origin.y + source.y + source.height) / whole.height;
    if (paint.flipX)
        std::swap(left, right);
    if (paint.flipY)
        std::swap(top, bottom);

    const Color4B color = multipliedByAlpha(paint.color);
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
    Vertex* out = addVertices(drawn, paint.blend, 6);
    out[0] = out[3] = {bottomLeft.x, bottomLeft.y, left, bottom, color};
    out[1] = {bottomRight.x, bottomRight.y, right, bottom, color};
    out[2] = out[4] = {topRight.x, topRight.y, right, top, color};
    out[5] = {topLeft.x, topLeft.y, left, top, color};
}

void Renderer::addPlainPolygon(std::span<const Point> pixels, Color4B color, Blend blend) {
    if (pixels.size() < 3 || leavesNoTrace(color, blend) || !reachesInto(pixels, clip_))
        return;
    color = multipliedByAlpha(color);
    Vertex* out = addVertices(nullptr, blend, 3 * (static_cast<int>(pixels.size()) - 2));
    for (std::size_t i = 2; i < pixels.size(); ++i)
        for (const Point corner : {pixels[0], pixels[i - 1], pixels[i]})
            *out++ = {.x = corner.x, .y = corner.y, .color = color};
}

void Renderer::fillRect(const Rect& rect, Color4B color, Blend blend) {
    addPlainPolygon(cornersOf(rect, toPixels_), color, blend);
}

void Renderer::fillPolygon(std::span<const Point> corners, Color4B color, Blend blend) {
    std::vector<Point> pixels(corners.begin(), corners.end());
    for (Point& corner : pixels)
        corner = toPixels_.apply(corner);
    addPlainPolygon(pixels, color, blend);
}

void Renderer::strokePolygon(std::span<const Point> corners, Color4B color, float width, Blend blend) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawLine(corners[i], corners[(i + 1) % corners.size()], color, width, blend);
}

void Renderer::drawLine(Point from, Point to, Color4B color, float width, Blend blend) {
    from = toPixels_.apply(from);
    to = toPixels_.apply(to);
    const Point along = to - from;
    if (along == Point())
        return;
    // Thinner than a pixel, a line would break up.
    const float thickness = std::max(width * pixelsPerPoint_, 1.f);
    const Point aside = Point(-along.y, along.x) * (thickness / 2 / along.length());
    addPlainPolygon(std::array{from - aside, to - aside, to + aside, from + aside}, color, blend);
}

TransformScope::TransformScope(Renderer& renderer, const Transform& transform)
    : renderer_(renderer), outer_(renderer.toPixels_) {
    renderer.toPixels_ = outer_ * transform;
}

ScissorScope::ScissorScope(Renderer& renderer, const Rect& pixels) : renderer_(renderer), outer_(renderer.clip_) {
    renderer.clip_ = outer_.intersection(
        {std::trunc(pixels.x), std::trunc(pixels.y), std::trunc(pixels.width), std::trunc(pixels.height)});
}
