// Operations of single design tables, under their tables' names: which resource each cost column of a row is paid
// in, and the resource tables' look-ups that the registry's getters read through.
#pragma once

#include "tables/Catalogues.h"
#include "wire/Row.h"

class BaseTable;

struct BaseBuildingLevel {
    static Resource getResourceTypeFromCostIndex(int column);
    static int getCostResourceIndex(IdOf<Resource> type);
};

struct BaseSoldierType {
    static Resource getResourceTypeFromCostIndex(int column);
};

struct BaseSpecialResourceProductionCost {
    static Resource getResourceTypeFromCostIndex(int column);
    // The cost of making the resource at the first academy of the current city; null without one.
    static Row getProductionCost(const BaseTable& table, IdOf<Resource> resource);
};

struct BaseResourceType {
    // Whether the market offers the resource among the special ones.
    static int getSpecialFlagWithResourceType(const BaseTable& table, IdOf<Resource> type);
};

struct BaseResearchLevel {
    static Resource getResourceTypeFromCostIndex(int column);
};
