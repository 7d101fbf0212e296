/*
 * Builds the stretched boxes, dividers and plain fills that panels are made of. The overloads that
 * take an origin lay the pieces straight into a node the caller already has. Those that take an
 * anchor first build a box node of its own, then place that node and report its content size. Most
 * strips pass through one check that the image set is complete.
 */
#include "widgets/UI_Common.h"

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/sprites/UI_FillRect.h"

namespace {

constexpr std::string_view kListDivider = "ui_1Dpop_contentBox_divider.png";
constexpr BoxOptions kDividerLook{.opacity = 125};
constexpr float kDividerInset = 8;
constexpr float kReportLineGap = 8;

// An incomplete set draws nothing and reports a zero size, so callers that stack by the returned
// height simply don't advance.
Size layOutIfComplete(const StretchBox& box, Node* node, float length, Point origin) {
    return box.isComplete() ? box.layOut(node, length, origin) : Size();
}

} // namespace

Size UI_Common::addHorizonStretchingBox(Node* node, std::string_view name, float width, BoxOptions options,
                                        Point origin) {
    return layOutIfComplete(StretchBox::horizontal(name, options), node, width, origin);
}

Size UI_Common::addVerticalStretchingBox(Node* node, std::string_view name, float height, BoxOptions options,
                                         Point origin) {
    return layOutIfComplete(StretchBox::vertical(name, options), node, height, origin);
}

// The node is returned even when the image is incomplete; it is then just empty, so callers
// needn't test for null.
Node* UI_Common::makeHorizonBox(std::string_view name, float width, BoxOptions options) {
    Node* box = makeNode();
    addHorizonStretchingBox(box, name, width, options);
    return box;
}

Node* UI_Common::makeVerticalBox(std::string_view name, float height, BoxOptions options) {
    Node* box = makeNode();
    addVerticalStretchingBox(box, name, height, options);
    return box;
}

Sprite* UI_Common::makeHorizonStretchingBoxWithTopAnchor(std::string_view prefix, float width) {
    auto* box = make<Sprite>();
    StretchBox::horizontal(prefix).layOutFromTop(box, width);
    return box;
}

Size UI_Common::addHorizonStretchingBox(Node* parent, std::string_view name, float width, BoxOptions options,
                                        Point anchor, Point position) {
    return place(parent, makeHorizonBox(name, width, options), anchor, position)->contentSize();
}

Size UI_Common::addVerticalStretchingBox(Node* parent, std::string_view name, float height, BoxOptions options,
                                         Point anchor, Point position) {
    return place(parent, makeVerticalBox(name, height, options), anchor, position)->contentSize();
}

Size UI_Common::addFullPopupListBG(Node* node, float height, Point origin) {
    return addVerticalStretchingBox(node, "ui_1Dpop_contentBox", height, kMirrored, origin);
}

Node* UI_Common::addHorizonStretchingDivider(Node* parent, std::string_view frameName, float width, Point anchor,
                                             Point position) {
    // The inset comes off both ends: a width of 600 gives a strip of 584. Anchor and position
    // apply to that shortened strip, so the caller's anchor decides where the spare 16 goes.
    return place(parent, makeHorizonBox(frameName, width - 2 * kDividerInset), anchor, position, 1);
}

Node* UI_Common::addFullPopupListDivider(Node* parent, float width) {
    Node* divider = makeNode();
    // Here the inset is also the origin inside a wrapper node, so the wrapper can sit at the
    // parent's corner while the strip runs from 8 to 592 for a width of 600.
    addHorizonStretchingBox(divider, kListDivider, width - 2 * kDividerInset, kDividerLook, {kDividerInset, 0});
    return place(parent, divider, kAnchorBottomLeft, {});
}

ExNode_ForClip* UI_Common::addFullPopupVerticalDivider(Node* parent, float height) {
    // FadeIn2 and FadeOut2 act on this node type only, so a plain node here would not fade with
    // them.
    ExNode_ForClip* divider = ExNode_ForClip::create();
    addVerticalStretchingBox(divider, "ui_1Dpop_h_divider.png", height);
    return place(parent, divider, kAnchorBottomLeft, {}, 1);
}

float UI_Common::addReportSimpleLine(Node* node, Point& position, float width) {
    // The strip is drawn at the old position, then y moves up past it. With y 100 and a strip 2
    // high the caller's point becomes 110, ready for the next row; a strip that could not be drawn
    // still adds the gap of 8.
    position.y += addHorizonStretchingBox(node, kListDivider, width, kDividerLook, position).height + kReportLineGap;
    return position.y;
}

Sprite* UI_Common::addBlackBoxWithWidth(Node* parent, Size size, Opacity opacity, Point anchor, Point position, int z) {
    Sprite* box = addSprite(parent, "blackblock.png", anchor, position, z);
    // The sprite may be missing, in which case null is passed on to the caller.
    if (box) {
        box->setOpacity(opacity);
        stretchTo(box, size);
    }
    return box;
}

Size UI_Common::addVerticalStretchingBoxForDisable(Node* parent, Size size, Opacity opacity, Point position, int z) {
    // The width is tested first, so a zero or negative width adds no sprite. The requested size is
    // returned only if a sprite was really added, otherwise zero.
    return size.width > 0 && addBlackBoxWithWidth(parent, size, opacity, kAnchorBottomLeft, position, z) ? size
                                                                                                         : Size();
}

UI_FillRect* UI_Common::addFillRect(Node* parent, Size size, Color3B colour, Opacity opacity, Point position, int z) {
    // The position is the middle of the fill, unlike the disabling box above, which is placed by
    // its bottom left corner.
    return place(parent, UI_FillRect::allocUI_FillRect(size, colour, opacity), kAnchorCentre, position, z);
}

Sprite* UI_Common::addTextField(Node* parent, Point anchor, Point position) {
    return addSprite(parent, "ui_enterbox_white.png", anchor, position);
}

Sprite* UI_Common::addDecoWing(Node* parent, Point anchor, Point position, float scale, bool mirrored) {
    Sprite* wing = addSprite(parent, "ui_Deco_wing.png", anchor, position);
    if (wing) {
        wing->setScale(scale);
        wing->setFlippedX(mirrored);
    }
    return wing;
}
