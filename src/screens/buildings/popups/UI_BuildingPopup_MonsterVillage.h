// The monster village's popup: how many monsters it houses.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

// Adds no fields to the base, which keeps the level and the building that the panel is made from.
class UI_BuildingPopup_MonsterVillage final : public UI_BuildingPopup {
public:
    // The three handlers are passed on by position, so their order must match the init method.
    static UI_BuildingPopup_MonsterVillage* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade);

private:
    bool initUI_BuildingPopup_MonsterVillage(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                             MenuHandler upgrade);
};
