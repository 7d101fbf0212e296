// The time dungeon's popup, shown while it is being built.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_TimeDungeon final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_TimeDungeon* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                               MenuHandler speedUp);

private:
    bool initUI_BuildingPopup_TimeDungeon(OM_Building* building, MenuHandler help, MenuHandler speedUp);
};
