// Which resource each cost column of a design row is paid in.
#pragma once

#include "tables/Catalogues.h"

struct BaseBuildingLevel {
    static Resource getResourceTypeFromCostIndex(int column);
    static int getCostResourceIndex(IdOf<Resource> type);
};

struct BaseSoldierType {
    static Resource getResourceTypeFromCostIndex(int column);
};

struct BaseSpecialResourceProductionCost {
    static Resource getResourceTypeFromCostIndex(int column);
};

struct BaseResearchLevel {
    static Resource getResourceTypeFromCostIndex(int column);
};
