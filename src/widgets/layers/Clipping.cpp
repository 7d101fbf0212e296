/*
 * Converts rectangles between scene points and window pixels with one global factor.
 */
#include "widgets/layers/Clipping.h"

#include "core/Globals.h"
#include "engine/Node.h"

Rect toScissorUnits(Rect region) {
    return region * gfScaleForClipping;
}

Rect toScissorUnits(Rect region, const Node& scaledBy) {
    // With a factor of 2 and a node scale of 0.5, a width of 100 becomes 200, then 100; the origin
    // is scaled likewise.
    const Rect pixels = toScissorUnits(region);
    const float scaleX = scaledBy.scaleX();
    const float scaleY = scaledBy.scaleY();
    return {pixels.x * scaleX, pixels.y * scaleY, pixels.width * scaleX, pixels.height * scaleY};
}

Rect fromScissorUnits(Rect scissor) {
    return scissor / gfScaleForClipping;
}

bool passesClip(Rect scissor, Point location) {
    return scissor.isZero() || fromScissorUnits(scissor).contains(location);
}
