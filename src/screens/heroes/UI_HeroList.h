// The row of the city's hero cards, of which one is selected.
#pragma once

#include "engine/Node.h"

class OM_BuildingOfCity;
class OM_HeroOfCity;

class UI_HeroList : public Node {
public:
    OM_HeroOfCity* getSelectedHeroInfo() const;
    // The building, and the slot in it, for which a supervisor is being chosen.
    OM_BuildingOfCity* getSelectedBuildingOfCity() const;
    int getSupervisorIndex() const;
};
