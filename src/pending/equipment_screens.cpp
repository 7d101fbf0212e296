// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/equipment/UI_ExpandMagicStoneSlot.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"

int UI_ExpandMagicStoneSlot::getCostJewel() const {
    notBuiltYet();
    return {};
}

int UI_ExpandMagicStoneSlot::getStoneType() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupBlacksmithIntensify::startActionForNewTutorial_ForIntensify() {
    notBuiltYet();
}

OM_Equipment* UI_FullPopupSynthesisEquip::getTargetEquipment() const {
    notBuiltYet();
    return {};
}
