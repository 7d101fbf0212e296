// Backgrounds of any length, assembled from a few small frames.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string_view>

class Node;
class Sprite;

struct BoxOptions {
    bool mirror = false; // the left (top) end, flipped, also serves as the right (bottom) end
    Opacity opacity = kOpaque;
};

inline constexpr BoxOptions kMirrored{.mirror = true};

// The pieces of one box before they are laid out. A name that ends in ".png" is a single frame, stretched whole; any
// other is the prefix of "_left", "_middle" and "_right" (or "_top", "_middle" and "_bottom") frames.
class StretchBox {
public:
    static StretchBox horizontal(std::string_view name, BoxOptions options = {});
    static StretchBox vertical(std::string_view name, BoxOptions options = {});

    // False when a frame is missing (it has been reported) or the stretched one has no extent.
    bool isComplete() const;

    // Adds the pieces that exist to the node, gives the node the box's size and returns that size.
    Size layOut(Node* node, float length, Point origin = {}) const;
    // The same for a horizontal box whose pieces differ in height and line up along their top edges.
    Size layOutFromTop(Node* node, float width) const;

    // An empty frame of any width and height, from "_left", "_top" and "_corner" frames.
    static Size layOutFrame(Node* node, std::string_view prefix, Size size);

private:
    StretchBox(bool horizontal, std::string_view name, BoxOptions options);

    Size layOutAcross(Node* node, float width, Point origin, float anchorY) const;
    Size layOutUpwards(Node* node, float height, Point origin) const;

    bool horizontal_ = true;
    bool hasEnds_ = true;
    Sprite* first_ = nullptr; // left or top
    Sprite* middle_ = nullptr;
    Sprite* last_ = nullptr;
};
