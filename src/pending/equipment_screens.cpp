// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"

void UI_FullPopupBlacksmithIntensify::startActionForNewTutorial_ForIntensify() {
    notBuiltYet();
}

OM_Equipment* UI_FullPopupSynthesisEquip::getTargetEquipment() const {
    notBuiltYet();
    return {};
}
