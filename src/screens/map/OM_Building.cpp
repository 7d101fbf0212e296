/*
 * Defines the global building list and selection, and registers both with GlobalReset.
 */
#include "screens/map/OM_Building.h"

#include "core/GlobalReset.h"

std::unique_ptr<OM_BuildingHeader> g_BuildingHeader;
Weak<OM_Building> g_BuildingSelected;

static const GlobalReset reset(g_BuildingSelected, g_BuildingHeader);
