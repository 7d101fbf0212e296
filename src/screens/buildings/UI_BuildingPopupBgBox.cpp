/*
 * Builds the background from a vertically stretched picture and takes over the size of the result,
 * or an empty size when there is none.
 */
#include "screens/buildings/UI_BuildingPopupBgBox.h"

#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"

UI_BuildingPopupBgBox* UI_BuildingPopupBgBox::allocUI_BuildingPopupBgBox(float height) {
    return makeInit(&UI_BuildingPopupBgBox::initUI_BuildingPopupBgBox, height);
}

void UI_BuildingPopupBgBox::initUI_BuildingPopupBgBox(float height) {
    const Node* pieces =
        place(this, UI_Common::makeVerticalBox("ui_buildingPop_background", height), kAnchorBottomLeft, {});
    setContentSize(pieces ? pieces->contentSize() : Size());
}
