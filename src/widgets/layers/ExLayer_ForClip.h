// A layer that can move without leaving the clipping rectangles of its scroll lists behind.
#pragma once

#include "widgets/layers/ExLayer.h"

class ExLayer_ForClip : public ExLayer {
public:
    // Moves the layer and its clipping rectangles. The plain setPosition and move actions move the layer alone.
    virtual void setPositionWithClipping(Point position);

    // A popup that holds lists, panes or clipping nodes passes the offset on to each of them.
    virtual void moveClippingRect(Point /*offset*/) {}
};
