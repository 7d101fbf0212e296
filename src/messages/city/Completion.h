// What follows when a building's job has ended, and when supervisors have earned experience by it.
#pragma once

#include "engine/Weak.h"
#include "wire/Row.h"

class OM_BuildingOfCity;
class OM_City;

// Announces the new level, counts the quests and resets the balloon. Does nothing without a building.
void checkAfterBldgComplete(const OM_City& city, Weak<OM_BuildingOfCity> building, bool fromSpeedup);

// Applies the rows of the selected city's heroes, and announces the supervisors who have gained a level.
void checkHeroLevelup(Rows heroRows);

// A new building's training slots do not come with its row.
void requestMissingTrainingSlots(const OM_BuildingOfCity& building);
// The quests that a building of this type, other than a path, may complete.
void checkBuildingQuests(int buildingType);
// Ends the highlight and the balloon of a finished job. Does nothing without a building.
void clearJobBalloon(OM_BuildingOfCity* building);
