// The competition screens. For now only the drawing helpers that other screens borrow.
#pragma once

#include "engine/Node.h"

class Sprite;

class UI_Competition : public Node {
public:
    // The sprite of an arrow that tells how a figure moved.
    static Sprite* addProgressArrow(std::string_view frameName, Node* parent, Point anchor, Point position,
                                    float scale);
    // The event popups' divider, stretched to the width; returns the y above it.
    static float addHorizonDivider(float width, Node* parent, Point anchor, Point position);
};
