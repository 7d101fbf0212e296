#include "screens/map/OM_Building.h"

#include "core/GlobalReset.h"

std::unique_ptr<OM_BuildingHeader> g_BuildingHeader;
Weak<OM_Building> g_BuildingSelected;
Weak<OM_BuildingOfCity> g_ConstructBuildingOfCity;

static const GlobalReset reset(g_BuildingSelected, g_ConstructBuildingOfCity, g_BuildingHeader);
