#include "widgets/layers/ExLayer.h"

#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "widgets/layout/NodeTree.h"

ExLayer::ExLayer() {
    listenForTouch(TouchPriority::Default);
    Layer::setTouchEnabled(false);
}

bool ExLayer::initWithColor(Color4B colour, int priority) {
    setTouchPriority(priority);
    setFill(colour);
    setContentSize(windowSize());
    return true;
}

void ExLayer::initModal(Color4B colour, int priority) {
    initWithColor(colour, priority);
    setCoversBeneath(true);
    setTouchEnabled(true);
}

void ExLayer::setOpacityForChildren(Opacity opacity) {
    for (Node* node : descendants())
        if (isAnyOf<Sprite, AtlasLabel>(node))
            node->setOpacity(opacity);
    ColorLayer::setOpacity(opacity);
}

MenuItem* ExLayer::checkMenuItemTouched(const Node* root, Point location) {
    for (Node* child : root->children()) {
        if (!child->isVisible())
            continue;
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            if (item->isEnabled() && item->containsWorldPoint(location))
                return item;
        } else if (MenuItem* deeper = checkMenuItemTouched(child, location)) {
            return deeper;
        }
    }
    return nullptr;
}

bool ExLayer::touchBeganOfMenu(const Touch& touch) {
    bool claimed = false;
    for (Menu* menu : outermostBelow<Menu>(this))
        claimed |= menu->onTouchBegan(touch);
    return claimed;
}

void ExLayer::touchMovedOfMenu(const Touch& touch) {
    for (Menu* menu : outermostBelow<Menu>(this))
        menu->onTouchMoved(touch);
}

void ExLayer::touchEndedOfMenu(const Touch& touch) {
    for (Menu* menu : outermostBelow<Menu>(this))
        menu->onTouchEnded(touch);
}

void ExLayer::touchCancelledOfMenu(const Touch& touch) {
    for (Menu* menu : outermostBelow<Menu>(this))
        menu->onTouchCancelled(touch);
}

void ExLayer::onEnter() {
    ColorLayer::onEnter();
    reopen();
}

void ExLayer::reopen() {
    liftBeforeOpening_ = touchDispatcher().lastLift();
}

// A popup that the first tap of a double tap opened takes none of its second: its own button may lie where the tap
// was, and would close the help that the "?" opened, confirm what the button asked, or open a row's dialog. A popup
// that the player has had a moment to see takes every touch.
bool ExLayer::isOpening() const {
    const std::optional<double> lift = touchDispatcher().lastLift();
    return lift && liftBeforeOpening_ == lift && director().steppedSeconds() - *lift < kDoubleTapSpan;
}

bool isOnOpeningLayer(const Node& node) {
    for (const ExLayer* layer = node.nearestAncestor<ExLayer>(); layer; layer = layer->nearestAncestor<ExLayer>())
        if (layer->isOpening())
            return true;
    return false;
}

bool ExLayer::onTouchBegan(const Touch& touch) {
    if (!isVisible())
        return false;
    if (isModal() && !isOpening() && isTouchForMe(touch.location) && touchBeganOfMenu(touch))
        return true;
    return inAreaForTouch(touch.location);
}

void ExLayer::onTouchMoved(const Touch& touch) {
    if (isModal())
        touchMovedOfMenu(touch);
}

void ExLayer::onTouchEnded(const Touch& touch) {
    if (isModal())
        touchEndedOfMenu(touch);
}

// A menu left tracking would activate its item at the next tap anywhere on the layer.
void ExLayer::onTouchCancelled(const Touch& touch) {
    if (isModal())
        touchCancelledOfMenu(touch);
}
