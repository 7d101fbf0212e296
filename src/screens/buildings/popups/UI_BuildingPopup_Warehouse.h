// The warehouse's popup: how much of each resource it holds.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_Warehouse final : public UI_BuildingPopup {
public:
    // Each handler is moved along to the one step that uses it, so the caller's copies aren't
    // needed afterwards.
    static UI_BuildingPopup_Warehouse* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                             MenuHandler speedUp, MenuHandler upgrade);

private:
    // Returns false when the base set-up fails, before the panel or the upgrade button is added.
    bool initUI_BuildingPopup_Warehouse(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                        MenuHandler upgrade);
};
