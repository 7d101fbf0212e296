// The castle's popup: its supervisors and the city's limits.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_Castle final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_Castle* allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                          MenuHandler upgrade, const MenuHandler& assign);

    // Opens the lock of the second slot.
    void refreshCastleBuildingPopup_HeroSlot();

private:
    bool initUI_BuildingPopup_Castle(OM_Building* building, MenuHandler help, MenuHandler speedUp, MenuHandler upgrade,
                                     const MenuHandler& assign);
};
