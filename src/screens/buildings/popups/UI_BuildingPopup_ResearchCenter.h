// The research center's popup, which leads to its researches.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_ResearchCenter final : public UI_BuildingPopup {
public:
    // The speedUp handler goes to the base set-up, upgrade to the upgrade button and help to the
    // finishing step.
    static UI_BuildingPopup_ResearchCenter* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade);

private:
    // Returns false, with nothing added, when the base set-up fails.
    bool initUI_BuildingPopup_ResearchCenter(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                             MenuHandler upgrade);
    void selectorResearch();
};
