/*
 * Moves the layer and its clipping rectangles by one and the same offset.
 */
#include "widgets/layers/ExLayer_ForClip.h"

void ExLayer_ForClip::setPositionWithClipping(Point newPosition) {
    // Taken before setPosition, after which the difference would be zero.
    const Point offset = newPosition - position();
    setPosition(newPosition);
    moveClippingRect(offset);
}
