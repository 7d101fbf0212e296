#include "scene/OrrimundLayer.h"

#include "scene/Navigation.h"
#include "screens/equipment/UI_EquipmentUnitForLocal.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "widgets/menus/ButtonInfo.h"

// A tap on a row of the workshop opens it, or closes it when it is the open one.
void OrrimundLayer::toggleSelectEquipForNewIntensify(Node* sender) {
    const auto* row = buttonInfoOf<UI_EquipmentUnitForLocal>(sender);
    auto* workshop = dynamic_cast<UI_FullPopupBlacksmithIntensify*>(getUIFullPopup());
    if (row && workshop)
        workshop->toggleSelectEquipForNewIntensify(row->getEquipment());
}
