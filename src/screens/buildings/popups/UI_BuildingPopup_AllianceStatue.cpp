#include "screens/buildings/popups/UI_BuildingPopup_AllianceStatue.h"

UI_BuildingPopup_AllianceStatue*
UI_BuildingPopup_AllianceStatue::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp) {
    return create(&UI_BuildingPopup_AllianceStatue::initUI_BuildingPopup_AllianceStatue, building, help, speedUp);
}

bool UI_BuildingPopup_AllianceStatue::initUI_BuildingPopup_AllianceStatue(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    // A finished statue opens its gifts when it is tapped, without this popup, so the button has nothing to do.
    if (!busy_)
        addPopupMenuButton("tButtonTextOpenGifts", {});
    finish(help);
    return true;
}
