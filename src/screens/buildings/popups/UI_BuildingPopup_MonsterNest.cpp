/*
 * Builds the nest's popup: base setup, an ability panel from level 1 on, the upgrade button and
 * the help handler. It adds no action buttons of its own and does not look at the busy state, so
 * the panel also shows during an upgrade.
 */
#include "screens/buildings/popups/UI_BuildingPopup_MonsterNest.h"

#include "screens/buildings/abilities/UI_MonsterNestAbility.h"

UI_BuildingPopup_MonsterNest* UI_BuildingPopup_MonsterNest::allocUI_BuildingPopup(OM_Building* building,
                                                                                  MenuHandler help, MenuHandler speedUp,
                                                                                  MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_MonsterNest::initUI_BuildingPopup_MonsterNest, building, std::move(help),
                    std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_MonsterNest::initUI_BuildingPopup_MonsterNest(OM_Building* building, MenuHandler help,
                                                                    MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    if (level_ > 0)
        addAbilityPanel(
            UI_MonsterNestAbility::allocUI_MonsterNestAbility(*building, kAnchorBottom, false, kInnerWidth));
    // Outside the level test, so it is also called for a nest at level 0.
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}
