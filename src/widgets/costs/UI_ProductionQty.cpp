/*
 * Lays out an icon and a number in a row and sizes the node from the two.
 */
#include "widgets/costs/UI_ProductionQty.h"

#include "widgets/UI_Common.h"

UI_ProductionQty* UI_ProductionQty::allocUI_ProductionQty(IdOf<Resource> resource, int quantity) {
    return makeInit(&UI_ProductionQty::initUI_ProductionQty, resource, quantity);
}

void UI_ProductionQty::initUI_ProductionQty(IdOf<Resource> resource, int quantity) {
    constexpr Point iconCentre{18, 16};
    const Sprite* icon = UI_Common::addResourceIcon(this, resource, kAnchorCentre, iconCentre, 0.5f);
    // An icon 30 wide, centred at 18, ends at 33, and the number starts 2 further on at 35, at the
    // same height as the icon's centre.
    const Node* number = place(this, makeNumber(quantity), kAnchorLeft, iconCentre + Point(widthOf(icon) / 2 + 2, 0));
    setContentSize({widthOf(icon) + widthOf(number) + 2, heightOf(icon)});
}
