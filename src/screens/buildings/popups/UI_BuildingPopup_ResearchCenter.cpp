/*
 * Builds the research center's popup in steps shared with the other building popups: base set-up,
 * own button, upgrade button, finish. The research button leads to the research screen and lets go
 * of the building.
 */
#include "screens/buildings/popups/UI_BuildingPopup_ResearchCenter.h"

#include "scene/Navigation.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/research/ResearchDoor.h"

UI_BuildingPopup_ResearchCenter* UI_BuildingPopup_ResearchCenter::allocUI_BuildingPopup(OM_Building* building,
                                                                                        MenuHandler help,
                                                                                        MenuHandler speedUp,
                                                                                        MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_ResearchCenter::initUI_BuildingPopup_ResearchCenter, building, std::move(help),
                    std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_ResearchCenter::initUI_BuildingPopup_ResearchCenter(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp, MenuHandler upgrade) {
    // A failed base set-up ends here, before any button is added.
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // A building at level 0, or a busy one at any level, gets no research button, though
    // addUpgradeButton and finish still run for it.
    if (!busy_ && level_ > 0)
        addPopupMenuButton("tButtonText_Research", {this, &UI_BuildingPopup_ResearchCenter::selectorResearch});
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

void UI_BuildingPopup_ResearchCenter::selectorResearch() {
    // The record is read while the building is still selected; deselecting comes last.
    showFullPopupResearchCenter(record());
    deselectBuilding();
}
