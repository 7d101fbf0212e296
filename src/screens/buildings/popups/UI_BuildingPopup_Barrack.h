// The popup of the barracks, the monster tower and the hospital.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_Barrack final : public UI_BuildingPopup {
public:
    // For a hospital, train is the handler that the heal button runs.
    static UI_BuildingPopup_Barrack* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                           const MenuHandler& assign, MenuHandler train,
                                                           MenuHandler speedUp, MenuHandler upgrade);

private:
    bool initUI_BuildingPopup_Barrack(OM_Building* building, MenuHandler help, const MenuHandler& assign,
                                      MenuHandler train, MenuHandler speedUp, MenuHandler upgrade);
    // Reads level_ and record(), so it must run after the base setup. Without a record, a city or
    // its soldiers, the button stays but gets no mark.
    void addHealButton(MenuHandler heal);
};
