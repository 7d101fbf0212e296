#include "widgets/costs/UI_ProductionQty.h"

#include "widgets/UI_Common.h"

UI_ProductionQty* UI_ProductionQty::allocUI_ProductionQty(IdOf<Resource> resource, int quantity) {
    constexpr Point iconCentre{18, 16};
    auto* widget = make<UI_ProductionQty>();
    const Sprite* icon = UI_Common::addResourceIcon(widget, resource, kAnchorCentre, iconCentre, 0.5f);
    const Node* number = place(widget, makeNumber(quantity), kAnchorLeft, iconCentre + Point(widthOf(icon) / 2 + 2, 0));
    widget->setContentSize({widthOf(icon) + widthOf(number) + 2, heightOf(icon)});
    return widget;
}
