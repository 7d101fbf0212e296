#include "screens/buildings/popups/UI_BuildingPopup_Castle.h"

#include "screens/buildings/abilities/UI_CastleAbility.h"

UI_BuildingPopup_Castle* UI_BuildingPopup_Castle::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                        MenuHandler speedUp, MenuHandler upgrade,
                                                                        MenuHandler assign) {
    return create(&UI_BuildingPopup_Castle::initUI_BuildingPopup_Castle, building, help, speedUp, upgrade, assign);
}

bool UI_BuildingPopup_Castle::initUI_BuildingPopup_Castle(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                          MenuHandler upgrade, MenuHandler assign) {
    if (!initUI_BuildingPopup(building, speedUp))
        return false;
    if (level_ > 0) {
        addHeroPannel(assign);
        addAbilityPanel(UI_CastleAbility::allocUI_CastleAbility(*building, false, false, kInnerWidth));
    }
    addUpgradeButton(upgrade);
    finish(help);
    return true;
}

void UI_BuildingPopup_Castle::refreshCastleBuildingPopup_HeroSlot() {
    refreshBuildingPopupHeroSlot(1);
}
