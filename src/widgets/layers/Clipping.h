// Clipping rectangles are kept in window pixels ("scissor units"); touches and layout are in scene points.
#pragma once

#include "engine/Geometry.h"

class Node;

Rect toScissorUnits(Rect region);
// The same, multiplied by the node's own scale.
Rect toScissorUnits(Rect region, const Node& scaledBy);
Rect fromScissorUnits(Rect scissor);

// Whether a touch at this point of the scene gets through a clipping rectangle. The zero rectangle clips nothing.
bool passesClip(Rect scissor, Point location);
