/*
 * Scrolls a row of menu items sideways without end and scales them by their distance from the
 * middle. A touch starts as a plain menu touch; the first mainly horizontal step that dragBy
 * accepts turns it into a drag, and moved_ remembers this until the touch is over. Each drag step
 * shifts all items, moves at most one from one end to the other and then sets scale and height
 * anew. The wrapping relies on strip_ being in order from left to right.
 */
#include "widgets/menus/LoopingMenu.h"

#include "widgets/layers/ExLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStripWidth = 480;
constexpr float kShrinkRadius = 300; // how far from the middle an item would vanish

} // namespace

// The items must come in order from left to right, already in place: nothing here positions them.
void LoopingMenu::initWithPriority(int priority, std::span<MenuItem* const> items) {
    listenForTouch(priority, Swallow::No);
    for (MenuItem* item : items) {
        addChild(item);
        strip_.emplace_back(item);
    }
}

// Only stores the numbers; the items take them up at the next drag step.
void LoopingMenu::setStrip(float gap, float baseY, float referenceHalfHeight) {
    gap_ = gap;
    baseY_ = baseY;
    referenceHalfHeight_ = referenceHalfHeight;
}

bool LoopingMenu::onTouchBegan(const Touch& touch) {
    if (isOnOpeningLayer(*this))
        return false;
    moved_ = false;
    setSelectedItem(itemForTouch(touch));
    if (MenuItem* item = getSelectedItem())
        item->selected();
    setMenuState(MenuState::Tracking);
    // The touch is claimed even when no item lies under it, so that a drag can start in a gap.
    return true;
}

void LoopingMenu::onTouchMoved(const Touch& touch) {
    const Point step = touch.delta();
    // Equal or mainly vertical steps go to the plain menu, but only until the strip has moved;
    // after that they are ignored.
    if (std::abs(step.y) < std::abs(step.x) && dragBy(step.x))
        moved_ = true;
    else if (!moved_)
        Menu::onTouchMoved(touch);
}

void LoopingMenu::onTouchEnded(const Touch& touch) {
    // The item that was lit need not be the one under the finger.
    unselectSelectedItem();
    // After a drag the plain menu never sees the end of the touch. The flag is cleared in the same
    // step, ready for the next one.
    if (std::exchange(moved_, false))
        stopTracking();
    else
        Menu::onTouchEnded(touch);
}

void LoopingMenu::onTouchCancelled(const Touch&) {
    unselectSelectedItem();
    stopTracking();
    moved_ = false;
}

void LoopingMenu::unselectSelectedItem() {
    if (MenuItem* item = getSelectedItem())
        item->unselected();
}

bool LoopingMenu::dragBy(float dx) {
    if (strip_.empty())
        return false;
    unselectSelectedItem();
    for (MenuItem* item : strip_)
        item->setPositionX(item->position().x + dx);
    if (dx < 0)
        wrapFirstItem();
    else
        wrapLastItem();
    // Comes last, because an item that was just moved round needs the scale and height of its new
    // place.
    updateAnimation();
    return true;
}

void LoopingMenu::wrapFirstItem() {
    MenuItem* first = strip_.front();
    const MenuItem* last = strip_.back();
    // The menu's own x is added to compare with the strip, which runs from 0 to 480. The item
    // stays until its right edge has passed 0.
    if (position().x + first->position().x + first->contentWidth() / 2 >= 0)
        return;
    // Centres are set half of both widths plus the gap apart: with widths of 100, a gap of 10 and
    // the last item at 500, the first goes to 610. The rotation then makes it the last in strip_
    // too.
    first->setPosition(last->position() + Point((last->contentWidth() + first->contentWidth()) / 2 + gap_, 0));
    std::rotate(strip_.begin(), strip_.begin() + 1, strip_.end());
}

void LoopingMenu::wrapLastItem() {
    const MenuItem* first = strip_.front();
    MenuItem* last = strip_.back();
    // The mirror case: the item moves once its left edge has passed the right end of the strip.
    if (position().x + last->position().x - last->contentWidth() / 2 <= kStripWidth)
        return;
    last->setPosition(first->position() - Point((first->contentWidth() + last->contentWidth()) / 2 + gap_, 0));
    std::rotate(strip_.begin(), strip_.end() - 1, strip_.end());
}

void LoopingMenu::updateAnimation() {
    constexpr float middle = kStripWidth / 2;
    for (MenuItem* item : strip_) {
        // The distance stops at 240, so the scale runs from 1 in the middle, through 0.75 at 150,
        // down to 0.36 and never to 0.
        const float distance = std::min(std::abs(item->position().x - middle + position().x), middle);
        const float scale = 1 - distance * distance / (kShrinkRadius * kShrinkRadius);
        item->setScale(scale);
        // Lowers an item by the half height it has lost. With a height of 200 and a reference of
        // 100, full size stands at baseY and scale 0.36 at baseY - 64; the lower edge is at baseY
        // - 100 both times.
        item->setPositionY(baseY_ - (referenceHalfHeight_ - scale * item->contentHeight() / 2));
    }
}
