#include "screens/buildings/popups/UI_BuildingPopup_MonsterVillage.h"

#include "screens/buildings/abilities/UI_MonsterVillageAbility.h"

UI_BuildingPopup_MonsterVillage* UI_BuildingPopup_MonsterVillage::allocUI_BuildingPopup(OM_Building* building,
                                                                                        MenuHandler help,
                                                                                        MenuHandler speedUp,
                                                                                        MenuHandler upgrade) {
    return create(&UI_BuildingPopup_MonsterVillage::initUI_BuildingPopup_MonsterVillage, building, help, speedUp,
                  upgrade);
}

bool UI_BuildingPopup_MonsterVillage::initUI_BuildingPopup_MonsterVillage(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    if (level_ > 0)
        addAbilityPanel(UI_MonsterVillageAbility::allocUI_MonsterVillageAbility(*building, false, kInnerWidth));
    addUpgradeButton(upgrade);
    finish(help);
    return true;
}
