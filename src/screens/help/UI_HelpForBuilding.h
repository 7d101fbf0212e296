// The help popup that explains a building of the city.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class OM_BuildingOfCity;

class UI_HelpForBuilding : public ExLayer_ForClip {
public:
    static UI_HelpForBuilding* allocUI_HelpForBuilding(OM_BuildingOfCity* building);
};
