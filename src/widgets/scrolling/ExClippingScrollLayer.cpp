/*
 * Builds a popup's list around its content and lets it rest when it should not scroll. The touch
 * handlers ask ignoresTouches before they pass a touch to the drag steps of ScrollList. holdAt
 * sets the scroll lock that ignoresTouches reads, and refill clears it.
 */
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include "core/Globals.h"
#include "widgets/WidgetListener.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

ExClippingScrollLayer* ExClippingScrollLayer::allocExClippingScrollLayer(int priority) {
    return makeInit(&ExClippingScrollLayer::initExClippingScrollLayer, priority);
}

ExClippingScrollLayer* ExClippingScrollLayer::addList(Node* parent, Node* content, Rect window, int priority) {
    ExClippingScrollLayer* list = allocExClippingScrollLayer(priority);
    place(list, content, kAnchorBottomLeft, {});
    // scrollToStart measures the list, so its size must be set before that call. Content 400 wide
    // in a window of 600 makes the list 600 wide.
    list->setContentSize({std::max(window.width, widthOf(content)), heightOf(content)});
    list->setMenuScrollMode(true);
    list->setBoundaryRect(window);
    list->followBoundary();
    list->scrollToStart();
    parent->addChild(list);
    return list;
}

void ExClippingScrollLayer::hideKeyPad() {
    for (UI_TextField* field : outermostBelow<UI_TextField>(this))
        field->hideKeyPad();
}

void ExClippingScrollLayer::holdAt(Point position) {
    // The origin is a signal here, so a list cannot be held there. Other positions are taken
    // without clamping.
    if (position == Point{}) {
        fixPosition();
        setScrollLock(false);
        return;
    }
    setPosition(position);
    resetTextFieldPosition();
    setScrollLock(true);
}

void ExClippingScrollLayer::refill(const std::function<void()>& fill) {
    setScrollLock(false);
    const Rect region = getClippingRegion();
    removeAllChildren();
    fill();
    // This hands the region to the menus and sliders now below the list, so it must follow fill,
    // or the new rows would miss it.
    setClippingRegion(region);
    setBoundsUIView();
    resetTextFieldPosition();
}

void ExClippingScrollLayer::replaceContent(Node* content) {
    removeAllChildren();
    place(this, content, kAnchorBottomLeft, {});
    setContentSize(content->contentSize());
    scrollToStart();
}

bool ExClippingScrollLayer::ignoresTouches() const {
    return !isVisible() || isScrollLocked() || g_bNewTutorial || g_bKeyboardTouch;
}

bool ExClippingScrollLayer::onTouchBegan(const Touch& touch) {
    // beginDrag tests the touch against the scissor, so a list that follows its boundary must have
    // it brought up to date first.
    refreshFollowingClip();
    if (ignoresTouches())
        return false;
    widgetListener().onScrollListTouched();
    return beginDrag(touch);
}

void ExClippingScrollLayer::onTouchMoved(const Touch& touch) {
    if (!ignoresTouches())
        moveDrag(touch);
}

void ExClippingScrollLayer::onTouchEnded(const Touch&) {
    if (!ignoresTouches())
        endDrag();
}
