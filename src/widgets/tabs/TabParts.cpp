/*
 * Tags are how the pieces are found again: an item carries its tab's index, a badge that index
 * plus an offset.
 */
#include "widgets/tabs/TabParts.h"

#include "engine/Menu.h"
#include "widgets/layout/Layout.h"
#include "widgets/sprites/UI_OMBadge.h"

#include <string>

namespace {

constexpr int kBadgeTagBase = 200;

} // namespace

MenuItem* addTabItem(Node* menu, int index, Rect area, const MenuHandler& handler) {
    MenuItem* item = place(menu, make<MenuItem>(handler), kAnchorBottomLeft, area.origin());
    item->setContentSize(area.size());
    item->setTag(index);
    return item;
}

void setTabBadge(Node* strip, int index, int count, Point corner) {
    // Runs before the count is checked, so a count of 0 clears the old badge; that of tab 3 has
    // tag 203.
    strip->removeChildByTag(kBadgeTagBase + index);
    if (count < 1)
        return;
    Node* badge = place(strip, UI_OMBadge::allocUI_OMBadge(std::to_string(count)), kAnchorTopRight, corner, 1);
    badge->setTag(kBadgeTagBase + index);
    badge->setScale(0.85f);
}
