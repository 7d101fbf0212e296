/*
 * Builds the warehouse's popup: the base set-up, a panel for a warehouse that has a level, the
 * upgrade button and the finishing step.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Warehouse.h"

#include "screens/buildings/abilities/UI_WarehouseAbility.h"

UI_BuildingPopup_Warehouse* UI_BuildingPopup_Warehouse::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                              MenuHandler speedUp,
                                                                              MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_Warehouse::initUI_BuildingPopup_Warehouse, building, std::move(help),
                    std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_Warehouse::initUI_BuildingPopup_Warehouse(OM_Building* building, MenuHandler help,
                                                                MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // At level 0 the panel is left out, while from level 1 on it is shown, even when the building
    // is busy.
    if (level_ > 0)
        addAbilityPanel(UI_WarehouseAbility::allocUI_WarehouseAbility(*building, false, kInnerWidth));
    // Called at level 0 as well, so this step doesn't depend on the panel above.
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}
