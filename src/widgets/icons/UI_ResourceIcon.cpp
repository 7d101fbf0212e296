/*
 * Draws a resource in an inventory box and rebuilds it whole on each refresh, so one icon can be
 * reused for another resource.
 */
#include "widgets/icons/UI_ResourceIcon.h"

#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"

UI_ResourceIcon* UI_ResourceIcon::allocUI_ResourceIcon(IdOf<Resource> resource, bool selected) {
    auto* icon = make<UI_ResourceIcon>();
    icon->refresh(resource, selected);
    return icon;
}

void UI_ResourceIcon::refresh(IdOf<Resource> resource, bool selected) {
    // Otherwise a second refresh would pile its pictures on the first.
    removeAllChildren();
    addBackground(this, kItemBoxFrame);
    UI_Common::addResourceIcon(this, resource, kAnchorCentre, contentSize().centre());
    if (selected)
        addSprite(this, kItemBoxSelectedFrame, kAnchorBottomLeft, {}, 1);
}
