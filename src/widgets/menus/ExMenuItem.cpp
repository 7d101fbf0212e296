/*
 * Draws a focus frame from one bracket picture and swaps it for the selected picture when the item
 * is activated. Both pictures go through addFocusSprite, which does nothing until focus is enabled
 * and the item's menu has a parent.
 */
#include "widgets/menus/ExMenuItem.h"

#include "widgets/layout/Layout.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include <cmath>

namespace {

constexpr float kFocusMargin = 4;
constexpr Opacity kFocusFaintest = 50;

// The margin is the same on screen whatever the menu's scale.
float focusMargin(float menuScale) {
    // A scale of 0.5 gives 8 and 1.5 gives 3, rounded up from 2.67. Zero or a negative scale falls
    // back to the plain margin.
    return menuScale > 0 ? std::ceil(kFocusMargin / menuScale) : kFocusMargin;
}

} // namespace

ExMenuItem* ExMenuItem::itemWithTarget(MenuHandler handler) {
    return make<ExMenuItem>(std::move(handler));
}

Rect ExMenuItem::rect() const {
    return {position() - contentSize().at(anchor()), contentSize()};
}

void ExMenuItem::initFocusSprite() {
    addFocusSprite("ui_guideBtn_square.png");
    if (focusSprite_)
        focusSprite_->startFadeInOutAni(kOpaque, kFocusFaintest, 1.0f);
}

void ExMenuItem::setSelectedFocusSprite() {
    addFocusSprite("ui_guideBtn_square_sel.png");
}

// The frame is a top-left bracket. The other three corners are children of the bottom-left one and go with it.
void ExMenuItem::addFocusSprite(std::string_view frameName) {
    if (!focusEnabled_)
        return;
    // The old frame goes before the checks below, so a failed attempt leaves none and the pointer
    // null.
    removeFocusSprite();
    const Node* menu = parent();
    if (!menu || !menu->parent())
        return;
    ExSprite_ForZZZAni* bottomLeft = ExSprite_ForZZZAni::spriteWithSpriteFrameName(frameName);
    if (!bottomLeft)
        return;

    const Point margin{focusMargin(menu->scaleX()), focusMargin(menu->scaleY())};
    // The margin counts on both sides: content of 100 by 40 with margins of 4 gives 108 by 48.
    const Size frame{contentWidth() + 2 * margin.x, contentHeight() + 2 * margin.y};
    bottomLeft->setFlippedY(true);
    focusSprite_ = place(menu->parent(), bottomLeft, kAnchorBottomLeft, -margin);
    for (Point corner : {kAnchorTopRight, kAnchorTopLeft, kAnchorBottomRight}) {
        Sprite* bracket = addSprite(bottomLeft, frameName, corner, frame.at(corner));
        // The picture shows the top-left corner, so right-hand corners are mirrored in x and
        // bottom ones in y.
        bracket->setFlippedX(corner.x == 1);
        bracket->setFlippedY(corner.y == 0);
    }
}

void ExMenuItem::setFocusVisible(bool visible) {
    if (focusSprite_)
        focusSprite_->setVisible(visible);
}

void ExMenuItem::removeFocusSprite() {
    if (focusSprite_)
        focusSprite_->removeFromParent();
    focusSprite_.reset();
}

void ExMenuItem::activate() {
    if (!isEnabled())
        return;
    setSelectedFocusSprite();
    MenuItem::activate();
}
