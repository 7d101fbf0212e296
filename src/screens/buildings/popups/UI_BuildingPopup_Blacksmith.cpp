#include "screens/buildings/popups/UI_BuildingPopup_Blacksmith.h"

#include "screens/buildings/abilities/UI_BlacksmithAbility.h"
#include "widgets/UI_Common.h"

UI_BuildingPopup_Blacksmith* UI_BuildingPopup_Blacksmith::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                                MenuHandler speedUp,
                                                                                MenuHandler upgrade, MenuHandler assign,
                                                                                MenuHandler equipmentShop,
                                                                                MenuHandler intensify) {
    return create(&UI_BuildingPopup_Blacksmith::initUI_BuildingPopup_Blacksmith, building, help, speedUp, upgrade,
                  assign, equipmentShop, intensify);
}

bool UI_BuildingPopup_Blacksmith::initUI_BuildingPopup_Blacksmith(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade,
                                                                  MenuHandler assign, MenuHandler equipmentShop,
                                                                  MenuHandler intensify) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    if (level_ > 0) {
        addHeroPannel(assign);
        addRow(UI_BlacksmithAbility::allocUI_BlacksmithAbility(*building, false, false, kInnerWidth));
    }
    if (!busy_) {
        addPopupMenuButton("tButtonTextEquipmentShop", equipmentShop);
        menuButton_ = addPopupMenuButton("tButtonTextIntensifyEquipment", intensify);
    }
    addUpgradeButton(upgrade);
    finish(help);
    return true;
}
