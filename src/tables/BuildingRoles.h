// What a building type is for.
#pragma once

#include "tables/Catalogues.h"

bool isTrainingBuilding(IdOf<BuildingType> type);
bool isVillageBuilding(IdOf<BuildingType> type);
bool isProductionBuilding(IdOf<BuildingType> type);
// The supply that soldiers trained in this building use.
Resource getSupplyWeightResourceType(IdOf<BuildingType> type);
