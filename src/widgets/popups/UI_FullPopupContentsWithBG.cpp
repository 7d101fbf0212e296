/*
 * Gives the pane a mirrored background box of the height passed in.
 */
#include "widgets/popups/UI_FullPopupContentsWithBG.h"

#include "widgets/UI_Common.h"

void UI_FullPopupContentsWithBG::initUI_FullPopupContentsWithBG(float height) {
    UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_contentBox_3", height, kMirrored);
}
