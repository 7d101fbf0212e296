/*
 * Builds the statue's popup on the shared base: the base setup comes first and may end the build,
 * then a gifts button is added if the building is not busy, then finish() takes the help handler.
 */
#include "screens/buildings/popups/UI_BuildingPopup_AllianceStatue.h"

UI_BuildingPopup_AllianceStatue*
UI_BuildingPopup_AllianceStatue::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp) {
    return makeInit(&UI_BuildingPopup_AllianceStatue::initUI_BuildingPopup_AllianceStatue, building, std::move(help),
                    std::move(speedUp));
}

bool UI_BuildingPopup_AllianceStatue::initUI_BuildingPopup_AllianceStatue(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // No upgrade handler is passed in, so this is the one button the class adds itself.
    if (!busy_)
        addPopupMenuButton("tButtonTextOpenGifts", {this, &UI_BuildingPopup_AllianceStatue::selectorOpenGifts});
    finish(std::move(help));
    return true;
}

void UI_BuildingPopup_AllianceStatue::selectorOpenGifts() {}
