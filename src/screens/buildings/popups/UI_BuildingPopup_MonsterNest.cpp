#include "screens/buildings/popups/UI_BuildingPopup_MonsterNest.h"

#include "screens/buildings/abilities/UI_MonsterNestAbility.h"

UI_BuildingPopup_MonsterNest* UI_BuildingPopup_MonsterNest::allocUI_BuildingPopup(OM_Building* building,
                                                                                  MenuHandler help, MenuHandler speedUp,
                                                                                  MenuHandler upgrade) {
    return create(&UI_BuildingPopup_MonsterNest::initUI_BuildingPopup_MonsterNest, building, help, speedUp, upgrade);
}

bool UI_BuildingPopup_MonsterNest::initUI_BuildingPopup_MonsterNest(OM_Building* building, MenuHandler help,
                                                                    MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    if (level_ > 0)
        addAbilityPanel(
            UI_MonsterNestAbility::allocUI_MonsterNestAbility(*building, kAnchorBottom, false, kInnerWidth));
    addUpgradeButton(upgrade);
    finish(help);
    return true;
}
