// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/UI_FullPopupTransferGoldNResources.h"

void UI_FullPopupTransferGoldNResources::setInitTransferQtyForNewTutorial() {
    notBuiltYet();
}

Point UILayer::getFocusTransferBtnPopupPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusTransferBtnPopupSize() {
    notBuiltYet();
    return {};
}
