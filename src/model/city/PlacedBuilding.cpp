/*
 * Defines the shared weak reference to the building being placed and registers it with
 * GlobalReset.
 */
#include "model/city/PlacedBuilding.h"

#include "core/GlobalReset.h"

Weak<OM_BuildingOfCity> g_ConstructBuildingOfCity;
static const GlobalReset reset(g_ConstructBuildingOfCity);
