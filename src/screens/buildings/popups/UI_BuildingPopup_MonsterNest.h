// The popup of a monster nest: its monsters and their bonus.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_MonsterNest final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_MonsterNest* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                               MenuHandler speedUp, MenuHandler upgrade);

private:
    bool initUI_BuildingPopup_MonsterNest(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                          MenuHandler upgrade);
};
