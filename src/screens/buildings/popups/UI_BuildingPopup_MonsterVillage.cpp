/*
 * Builds the village's popup in the fixed order of the shared base: setup, an optional ability
 * panel, the upgrade button, then finish(). The class holds no state and handles no taps itself,
 * so everything the player can press runs a handler from the caller or the base.
 */
#include "screens/buildings/popups/UI_BuildingPopup_MonsterVillage.h"

#include "screens/buildings/abilities/UI_MonsterVillageAbility.h"

UI_BuildingPopup_MonsterVillage* UI_BuildingPopup_MonsterVillage::allocUI_BuildingPopup(OM_Building* building,
                                                                                        MenuHandler help,
                                                                                        MenuHandler speedUp,
                                                                                        MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_MonsterVillage::initUI_BuildingPopup_MonsterVillage, building, std::move(help),
                    std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_MonsterVillage::initUI_BuildingPopup_MonsterVillage(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // At level 0 the panel is left out; a busy state does not hide it.
    if (level_ > 0)
        addAbilityPanel(UI_MonsterVillageAbility::allocUI_MonsterVillageAbility(*building, false, kInnerWidth));
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}
