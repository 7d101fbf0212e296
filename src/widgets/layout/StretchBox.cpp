/*
 * Assembles a background from small frames. The constructor creates the end and middle sprites,
 * and a layOut call puts them into a node, the ends at their own size and the middle scaled to
 * fill the rest. The node receives those very sprites, not copies, so one box serves one layout. A
 * missing frame stays null throughout and is skipped by place. layOutFrame works apart from this,
 * with sprites of its own.
 */
#include "widgets/layout/StretchBox.h"

#include "engine/Sprite.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

Sprite* piece(std::string_view prefix, std::string_view part) {
    // The prefix "ui_Btn_normal" and the part "left" give "ui_Btn_normal_left.png".
    return Sprite::fromFrame(std::string(prefix) + "_" + std::string(part) + ".png");
}

// A second sprite of a frame that was found; a missing one has been reported already.
Sprite* mirrored(const Sprite* original, bool flipX, bool flipY) {
    if (!original)
        return nullptr;
    Sprite* copy = Sprite::fromFrame(original->spriteFrame());
    copy->setFlippedX(flipX);
    copy->setFlippedY(flipY);
    return copy;
}

Sprite* stretchedAcross(Sprite* sprite, float width) {
    // A null or empty sprite fails this test and is returned unchanged, which also keeps the
    // division from zero.
    if (widthOf(sprite) > 0)
        sprite->setScaleX(width / sprite->contentWidth());
    return sprite;
}

Sprite* stretchedUpwards(Sprite* sprite, float height) {
    if (heightOf(sprite) > 0)
        sprite->setScaleY(height / sprite->contentHeight());
    return sprite;
}

} // namespace

StretchBox StretchBox::horizontal(std::string_view name, BoxOptions options) {
    return {true, name, options};
}

StretchBox StretchBox::vertical(std::string_view name, BoxOptions options) {
    return {false, name, options};
}

StretchBox::StretchBox(bool horizontal, std::string_view name, BoxOptions options)
    : horizontal_(horizontal), hasEnds_(!name.ends_with(".png")) {
    if (hasEnds_) {
        first_ = piece(name, horizontal ? "left" : "top");
        middle_ = piece(name, "middle");
        // The flip follows the box's own direction: the left end is flipped sideways, the top end
        // upside down. With mirror set, no right or bottom frame is looked up.
        last_ =
            options.mirror ? mirrored(first_, horizontal, !horizontal) : piece(name, horizontal ? "right" : "bottom");
    } else {
        middle_ = Sprite::fromFrame(name);
    }
    for (Sprite* sprite : {first_, middle_, last_})
        if (sprite)
            sprite->setOpacity(options.opacity);
}

bool StretchBox::isComplete() const {
    if (hasEnds_ && !(first_ && last_))
        return false;
    // Only the extent along the stretched axis matters, since the scale is divided by it. A
    // missing middle measures 0 and fails here too.
    return (horizontal_ ? widthOf(middle_) : heightOf(middle_)) > 0;
}

Size StretchBox::layOut(Node* node, float length, Point origin) const {
    const Size size = horizontal_ ? layOutAcross(node, length, origin, 0) : layOutUpwards(node, length, origin);
    node->setContentSize(size);
    return size;
}

Size StretchBox::layOutFromTop(Node* node, float width) const {
    const Size size{width, std::max({heightOf(first_), heightOf(middle_), heightOf(last_)})};
    // With the origin on the top edge and an anchor y of 1, the pieces hang down from it. Pieces
    // 40, 30 and 40 high make a box 40 high, with 10 left empty under the middle.
    layOutAcross(node, width, {0, size.height}, 1);
    node->setContentSize(size);
    return size;
}

Size StretchBox::layOutAcross(Node* node, float width, Point origin, float anchorY) const {
    const float left = widthOf(first_);
    const float right = widthOf(last_);
    const Point anchor{0, anchorY};
    place(node, first_, anchor, origin);
    // Ends 20 wide in a width of 100 leave the middle 60, starting at 20.
    place(node, stretchedAcross(middle_, width - left - right), anchor, origin + Point(left, 0));
    place(node, last_, anchor, origin + Point(width - right, 0));
    // The first end alone decides the height when there is one. layOutFromTop ignores this result
    // and uses the tallest piece.
    return {width, first_ ? heightOf(first_) : std::max(heightOf(middle_), heightOf(last_))};
}

Size StretchBox::layOutUpwards(Node* node, float height, Point origin) const {
    const float top = heightOf(first_);
    const float bottom = heightOf(last_);
    // The origin is the bottom left corner, so the first piece goes highest. In a height of 100, a
    // top end of 15 and a bottom end of 25 put the top at 85 and leave the middle 60, starting at
    // 25.
    place(node, first_, kAnchorBottomLeft, origin + Point(0, height - top));
    place(node, stretchedUpwards(middle_, height - top - bottom), kAnchorBottomLeft, origin + Point(0, bottom));
    place(node, last_, kAnchorBottomLeft, origin);
    return {first_ ? widthOf(first_) : std::max(widthOf(middle_), widthOf(last_)), height};
}

Size StretchBox::layOutFrame(Node* node, std::string_view prefix, Size size) {
    // These three serve as patterns only: each piece placed below is a copy made by mirrored, even
    // where nothing is flipped.
    const Sprite* side = piece(prefix, "left");
    const Sprite* top = piece(prefix, "top");
    const Sprite* corner = piece(prefix, "corner");
    const float inset = widthOf(corner); // corners are taken to be square
    // Corners of 16 in a frame of 200 by 120 leave edges 168 wide and 88 high.
    const Size edges{size.width - 2 * inset, size.height - 2 * inset};

    place(node, stretchedUpwards(mirrored(side, false, false), edges.height), kAnchorBottomLeft, {0, inset});
    place(node, stretchedUpwards(mirrored(side, true, false), edges.height), kAnchorBottomRight, {size.width, inset});
    place(node, stretchedAcross(mirrored(top, false, false), edges.width), kAnchorTopLeft, {inset, size.height});
    place(node, stretchedAcross(mirrored(top, false, true), edges.width), kAnchorBottomLeft, {inset, 0});
    // The corner frame is used unflipped at the top left. An anchor x of 1 flips it sideways and a
    // y of 0 upside down, so the bottom right gets both. The same anchor also picks the spot in
    // the size, which keeps each corner inside the frame.
    for (Point anchor : {kAnchorBottomLeft, kAnchorTopLeft, kAnchorTopRight, kAnchorBottomRight})
        place(node, mirrored(corner, anchor.x == 1, anchor.y == 0), anchor, size.at(anchor));

    node->setContentSize(size);
    return size;
}
