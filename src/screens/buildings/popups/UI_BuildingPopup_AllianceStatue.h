// The alliance statue's popup, shown while it is being built.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_BuildingPopup_AllianceStatue final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_AllianceStatue* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp);

private:
    bool initUI_BuildingPopup_AllianceStatue(OM_Building* building, MenuHandler help, MenuHandler speedUp);
    // A finished statue opens its gifts when it is tapped, without this popup, so the button has nothing to do.
    void selectorOpenGifts();
};
