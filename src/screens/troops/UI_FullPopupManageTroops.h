// The city's soldiers, by type.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_BuildingOfCity;

class UI_FullPopupManageTroops : public UI_FullPopup {
public:
    // The training building that Back returns to; null for none.
    OM_BuildingOfCity* getGoBackBuilding() const;
    void setGoBackBuilding(OM_BuildingOfCity* building);
};
