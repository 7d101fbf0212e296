/*
 * Builds the blacksmith's popup from two independent conditions. The level decides whether the
 * hero slots and ability row appear, and the busy state decides whether the shop and intensify
 * buttons do. The base setup must succeed before either is read, and finish() closes the build
 * once all rows and buttons are in.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Blacksmith.h"

#include "screens/buildings/abilities/UI_BlacksmithAbility.h"
#include "widgets/UI_Common.h"

UI_BuildingPopup_Blacksmith*
UI_BuildingPopup_Blacksmith::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                   MenuHandler upgrade, const MenuHandler& assign,
                                                   MenuHandler equipmentShop, MenuHandler intensify) {
    return makeInit(&UI_BuildingPopup_Blacksmith::initUI_BuildingPopup_Blacksmith, building, std::move(help),
                    std::move(speedUp), std::move(upgrade), assign, std::move(equipmentShop), std::move(intensify));
}

bool UI_BuildingPopup_Blacksmith::initUI_BuildingPopup_Blacksmith(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade,
                                                                  const MenuHandler& assign, MenuHandler equipmentShop,
                                                                  MenuHandler intensify) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // A blacksmith under its first construction has neither a hero panel nor an ability row; one
    // being upgraded keeps both and loses just the two buttons below.
    if (level_ > 0) {
        addHeroPannel(assign);
        addRow(UI_BlacksmithAbility::allocUI_BlacksmithAbility(*building, false, false, kInnerWidth));
    }
    if (!busy_) {
        addPopupMenuButton("tButtonTextEquipmentShop", std::move(equipmentShop));
        // Of the two buttons, this is the one kept in menuButton_.
        menuButton_ = addPopupMenuButton("tButtonTextIntensifyEquipment", std::move(intensify));
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}
