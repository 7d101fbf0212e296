/*
 * Builds the castle's popup from the shared base, with hero slots and an ability panel from level
 * 1 on, and can later refresh one hero slot while the popup is open. The castle adds no action
 * button of its own besides the upgrade.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Castle.h"

#include "screens/buildings/abilities/UI_CastleAbility.h"

namespace {

// The slot that the answer to buying a castle slot opens.
constexpr int kBoughtSlot = 1;

} // namespace

UI_BuildingPopup_Castle* UI_BuildingPopup_Castle::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                        MenuHandler speedUp, MenuHandler upgrade,
                                                                        const MenuHandler& assign) {
    return makeInit(&UI_BuildingPopup_Castle::initUI_BuildingPopup_Castle, building, std::move(help),
                    std::move(speedUp), std::move(upgrade), assign);
}

bool UI_BuildingPopup_Castle::initUI_BuildingPopup_Castle(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                          MenuHandler upgrade, const MenuHandler& assign) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // The busy state is not consulted, so the slots and limits also stay in view during an
    // upgrade.
    if (level_ > 0) {
        addHeroPannel(assign);
        addAbilityPanel(UI_CastleAbility::allocUI_CastleAbility(*building, false, false, kInnerWidth));
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

// Slots are counted from 0, so index 1 is the second slot.
void UI_BuildingPopup_Castle::refreshCastleBuildingPopup_HeroSlot() {
    refreshBuildingPopupHeroSlot(kBoughtSlot);
}
