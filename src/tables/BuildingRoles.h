// What a building type is for.
#pragma once

#include "tables/Catalogues.h"

bool isTrainingBuilding(IdOf<BuildingType> type);
bool isVillageBuilding(IdOf<BuildingType> type);
bool isProductionBuilding(IdOf<BuildingType> type);
// The academy makes the country's specialty; None for a building that makes nothing.
Resource getProductionResourceType(IdOf<BuildingType> type);
// Whether the tables price the making of any special resource.
bool isAcademySynthesisEnabled();
// With synthesis switched on, the academy is not collected from by a tap: its popup does that.
bool isCollectedInPopup(IdOf<BuildingType> type);
// The supply that soldiers trained in this building use.
Resource getSupplyWeightResourceType(IdOf<BuildingType> type);
