// The popup of a decoration or a path.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_DecoGeneral final : public UI_BuildingPopup {
public:
    // Takes no upgrade handler. The path button is wired inside the class, so callers do not
    // supply its action either.
    static UI_BuildingPopup_DecoGeneral* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                               MenuHandler speedUp);

private:
    bool initUI_BuildingPopup_DecoGeneral(OM_Building* building, MenuHandler help, MenuHandler speedUp);
};
