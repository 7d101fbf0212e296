// The building that the player is placing: it stands in the selected city's list, but the server does not know it yet.
#pragma once

#include "engine/Weak.h"

class OM_BuildingOfCity;

extern Weak<OM_BuildingOfCity> g_ConstructBuildingOfCity;
