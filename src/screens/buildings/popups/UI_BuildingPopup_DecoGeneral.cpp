/*
 * Builds the popup of a decoration, which has no upgrade button. From level 1 on it shows the
 * ability panel, and a path type also gets a button that leads to path editing.
 */
#include "screens/buildings/popups/UI_BuildingPopup_DecoGeneral.h"

#include "core/Globals.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/abilities/UI_DecoAbility.h"
#include "screens/map/MapDoor.h"
#include "tables/OM_BaseTable.h"

UI_BuildingPopup_DecoGeneral*
UI_BuildingPopup_DecoGeneral::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp) {
    return makeInit(&UI_BuildingPopup_DecoGeneral::initUI_BuildingPopup_DecoGeneral, building, std::move(help),
                    std::move(speedUp));
}

bool UI_BuildingPopup_DecoGeneral::initUI_BuildingPopup_DecoGeneral(OM_Building* building, MenuHandler help,
                                                                    MenuHandler speedUp) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    if (level_ > 0) {
        addAbilityPanel(UI_DecoAbility::allocUI_DecoAbility(*building, kInnerWidth));
        if (baseTable().isPathTypeBuilding(type_)) {
            addPopupMenuButton("tButtonText_EditPath", withGameScene(&selectorGotoEditPathMode));
            // The type is stored while the popup is built, so it is in place before the button can
            // be tapped. A decoration that is no path leaves the earlier value as it was.
            g_nPathBuildingType = static_cast<int>(type_);
        }
    }
    finish(std::move(help));
    return true;
}
