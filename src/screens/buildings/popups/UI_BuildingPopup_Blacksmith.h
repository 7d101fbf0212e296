// The blacksmith's popup: the equipment shop and intensifying.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_Blacksmith final : public UI_BuildingPopup {
public:
    // The handlers all share one type, so swapping two arguments still compiles and wires the
    // wrong button. Check the order here against each caller.
    static UI_BuildingPopup_Blacksmith* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                              MenuHandler speedUp, MenuHandler upgrade,
                                                              const MenuHandler& assign, MenuHandler equipmentShop,
                                                              MenuHandler intensify);

private:
    // Takes the handlers in the same order as allocUI_BuildingPopup, which forwards them by
    // position. A false result means that the base setup failed.
    bool initUI_BuildingPopup_Blacksmith(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                         MenuHandler upgrade, const MenuHandler& assign, MenuHandler equipmentShop,
                                         MenuHandler intensify);
};
