/*
 * Builds the time dungeon's popup from the base set-up, one ability panel and the finishing step,
 * with no upgrade handler to pass on.
 */
#include "screens/buildings/popups/UI_BuildingPopup_TimeDungeon.h"

#include "screens/buildings/abilities/UI_TimeDungeonAbility.h"

UI_BuildingPopup_TimeDungeon*
UI_BuildingPopup_TimeDungeon::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp) {
    return makeInit(&UI_BuildingPopup_TimeDungeon::initUI_BuildingPopup_TimeDungeon, building, std::move(help),
                    std::move(speedUp));
}

bool UI_BuildingPopup_TimeDungeon::initUI_BuildingPopup_TimeDungeon(OM_Building* building, MenuHandler help,
                                                                    MenuHandler speedUp) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // The panel is added without looking at the level, so a building still at level 0 shows it
    // too.
    addAbilityPanel(UI_TimeDungeonAbility::allocUI_TimeDungeonAbility(*building, false, kInnerWidth));
    finish(std::move(help));
    return true;
}
