/*
 * Records nodes into a draw list: painting a node appends to it, clearing starts it anew, and both
 * mark the texture changed.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Node.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds up, within 1 and 4096: 10.2 gives 11, 0 gives 1.
float wholeSide(float points) {
    constexpr float kMaxSide = 4096;
    return std::clamp(std::ceil(points), 1.f, kMaxSide);
}

} // namespace

RenderTexture::RenderTexture(Size size)
    : Texture(Size(wholeSide(size.width), wholeSide(size.height)), "render texture") {
    clear();
}

void RenderTexture::paint(Node* node) {
    if (!node)
        return;
    Renderer renderer(list_, size(), Pages::Own);
    node->visit(renderer);
    markChanged();
}

void RenderTexture::clear() {
    list_ = {.targetSize = size()};
    markChanged();
}
