/*
 * Adds a touch area and tappable markers to the panning of PanZoomController. A touch that begins
 * on a marker selects it, and sliding off releases it while the pan goes on. Lifting on the marker
 * activates it. The base class is given each accepted touch as well, so that its list of fingers
 * stays right.
 */
#include "widgets/scrolling/ExPanZoomController.h"

#include "engine/input/TouchDispatcher.h"
#include "widgets/layers/Clipping.h"
#include "widgets/menus/ExMenu.h"

ExPanZoomController* ExPanZoomController::controllerWithNode(Node* node) {
    auto* controller = make<ExPanZoomController>();
    controller->initWithNode(node);
    return controller;
}

void ExPanZoomController::enableWithTouchPriority(int priority, bool swallow) {
    touchDispatcher().addSingle(this, priority, swallow ? Swallow::Yes : Swallow::No);
}

// The fingers that are down now will never be reported as lifted.
void ExPanZoomController::disable() {
    touchDispatcher().remove(this);
    releasePressedItem();
    abandonAllTouches();
}

void ExPanZoomController::addMenuChild(Menu* menu) {
    if (Node* map = controlledNode()) {
        menu_ = menu;
        map->addChild(menu);
    }
}

bool ExPanZoomController::isInTouchArea(Point location) const {
    // The region is tested in scene coordinates and the content rectangle in the node's own, so
    // that second area pans and zooms with the map.
    return fromScissorUnits(clippingRegion_).contains(location) &&
           contentRect().contains(controlledNode()->toLocal(location));
}

MenuItem* ExPanZoomController::itemForTouch(const Touch& touch) const {
    // A menu that is gone, or is not an ExMenu, yields no item, and the touch then only pans.
    auto* menu = dynamic_cast<ExMenu*>(menu_.get());
    return menu ? menu->itemForTouch(touch) : nullptr;
}

void ExPanZoomController::releasePressedItem() {
    if (pressedItem_)
        pressedItem_->unselected();
    pressedItem_.reset();
}

bool ExPanZoomController::onTouchBegan(const Touch& touch) {
    if (!controlledNode() || !controlledNode()->isVisible() || !isInTouchArea(touch.location))
        return false;
    // A second finger takes the press away from the marker under the first.
    releasePressedItem();
    pressedItem_ = itemForTouch(touch);
    if (pressedItem_)
        pressedItem_->selected();
    return PanZoomController::onTouchBegan(touch);
}

void ExPanZoomController::onTouchMoved(const Touch& touch) {
    // Coming back to the marker does not press it again, since pressedItem_ is empty by then.
    if (itemForTouch(touch) != pressedItem_)
        releasePressedItem();
    PanZoomController::onTouchMoved(touch);
}

// An activated marker keeps its selected look: that is how the map shows the chosen one.
void ExPanZoomController::onTouchEnded(const Touch& touch) {
    const Ref<Node> keepAlive(this); // the marker's handler may close the screen that owns the controller
    if (itemForTouch(touch) != pressedItem_)
        releasePressedItem();
    // pressedItem_ is emptied before the handler runs, so a handler that calls disable does not
    // unselect the marker just chosen.
    if (MenuItem* item = std::exchange(pressedItem_, nullptr))
        item->activate();
    PanZoomController::onTouchEnded(touch);
}

void ExPanZoomController::onTouchCancelled(const Touch& touch) {
    if (controlledNode() && controlledNode()->isVisible()) {
        onTouchEnded(touch);
    } else {
        // With the map hidden or gone, the touch ends without activating a marker or starting a
        // glide.
        releasePressedItem();
        abandonTouch(touch);
    }
}
