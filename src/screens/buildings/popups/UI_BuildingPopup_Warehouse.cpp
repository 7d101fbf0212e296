#include "screens/buildings/popups/UI_BuildingPopup_Warehouse.h"

#include "screens/buildings/abilities/UI_WarehouseAbility.h"

UI_BuildingPopup_Warehouse* UI_BuildingPopup_Warehouse::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                              MenuHandler speedUp,
                                                                              MenuHandler upgrade) {
    return create(&UI_BuildingPopup_Warehouse::initUI_BuildingPopup_Warehouse, building, help, speedUp, upgrade);
}

bool UI_BuildingPopup_Warehouse::initUI_BuildingPopup_Warehouse(OM_Building* building, MenuHandler help,
                                                                MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    if (level_ > 0)
        addAbilityPanel(UI_WarehouseAbility::allocUI_WarehouseAbility(*building, false, kInnerWidth));
    addUpgradeButton(upgrade);
    finish(help);
    return true;
}
