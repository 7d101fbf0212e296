// One row of the list of a city's heroes.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

#include <string>

class OM_HeroOfCity;

class UI_HeroListUnit : public Node {
public:
    // The stat that counts when the hero supervises such a building; the hero's level where none does.
    static std::string getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero);
};
