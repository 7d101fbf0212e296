// The geometry of a multi-line input. The input itself is a UI_TextField that is not single-line.
#pragma once

#include "engine/Geometry.h"

class Node;

class UI_TextView {
public:
    UI_TextView() = delete;

    // The input rectangle over a box, in window space with its origin at the top left.
    static Rect getTextViewRect(const Node* box);
};
