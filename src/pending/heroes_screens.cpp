// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"

// Position and size are asked for separately. Both come back value-initialised, so they describe
// no real button to point at.
Point UILayer::getFocusEquipButtonOfEquipDetailPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEquipButtonOfEquipDetailSize() {
    notBuiltYet();
    return {};
}

// Pairs with getFocusEquipSlotSize in the same way.
Point UILayer::getFocusEquipSlotPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEquipSlotSize() {
    notBuiltYet();
    return {};
}
