#include "scene/OrrimundLayer.h"

#include "scene/GameScene.h"
#include "screens/equipment/UI_EquipmentUnitForLocal.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "widgets/menus/ButtonInfo.h"

// A tap on a row of the workshop opens it, or closes it when it is the open one.
void OrrimundLayer::toggleSelectEquipForNewIntensify(Node* sender) {
    const auto* row = buttonInfoOf<UI_EquipmentUnitForLocal>(sender);
    auto* workshop =
        g_GameScene ? dynamic_cast<UI_FullPopupBlacksmithIntensify*>(g_GameScene->getUIFullPopup()) : nullptr;
    if (row && workshop)
        workshop->toggleSelectEquipForNewIntensify(row->getEquipment());
}
