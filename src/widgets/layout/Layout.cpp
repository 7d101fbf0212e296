/*
 * Creates sprites and nodes, puts them into a parent through place, and measures or scales them
 * there. The edge getters share one bounding box and the widths and heights use the scaled size,
 * so a null node can be passed to any of them. The scaling helpers divide by the unscaled content
 * size, so a second call replaces the earlier scale instead of adding to it.
 */
#include "widgets/layout/Layout.h"

#include "engine/Sprite.h"

namespace {
Rect boxOf(const Node* node) {
    return node ? node->boundingBox() : Rect();
}
} // namespace

Sprite* addSprite(Node* parent, std::string_view frameName, Point anchor, Point position, IntValue z) {
    return place(parent, Sprite::fromFrame(frameName), anchor, position, z);
}

Node* makeNode(Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    return node;
}

float widthOf(const Node* node) {
    return node ? node->scaledSize().width : 0;
}

float heightOf(const Node* node) {
    return node ? node->scaledSize().height : 0;
}

float leftOf(const Node* node) {
    return boxOf(node).x;
}

float rightOf(const Node* node) {
    return boxOf(node).right();
}

float topOf(const Node* node) {
    return boxOf(node).top();
}

float bottomOf(const Node* node) {
    return boxOf(node).y;
}

void shrinkToWidth(Node* node, float width) {
    // A null node measures 0 and so never gets as far as setScale. At scale 1, a node 200 wide
    // with a limit of 150 is scaled to 0.75.
    if (width > 0 && widthOf(node) > width)
        node->setScale(width / node->contentWidth());
}

void stretchTo(Node* node, Size size) {
    // An empty side would make the divisions below divide by zero.
    if (!node || node->contentWidth() <= 0 || node->contentHeight() <= 0)
        return;
    node->setScaleX(size.width / node->contentWidth());
    node->setScaleY(size.height / node->contentHeight());
}

Point windowCentre() {
    return windowSize().centre();
}

Sprite* addScaledSprite(Node* parent, std::string_view frameName, float scale, Point anchor, Point position,
                        IntValue z) {
    Sprite* sprite = addSprite(parent, frameName, anchor, position, z);
    if (sprite)
        sprite->setScale(scale);
    return sprite;
}

Sprite* addBackground(Node* node, std::string_view frameName) {
    Sprite* sprite = addSprite(node, frameName, kAnchorBottomLeft, {});
    node->setContentSize(sprite ? sprite->contentSize() : Size());
    return sprite;
}

void anchorAtCentre(Node* node) {
    // The centre is measured under the old anchor, so this comes before the anchor changes.
    node->setPosition(node->boundingBox().centre());
    node->setAnchor(kAnchorCentre);
}
