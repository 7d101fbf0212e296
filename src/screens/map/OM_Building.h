// A building as it is drawn on the map, and the list of those of the city on show.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/city/PlacedBuilding.h"

#include <memory>

class BuildingDisplay;
class OM_BuildingOfCity;
class OM_Country;

class OM_Building final : public OM_LinkedNode {
public:
    // Null once an answer has deleted the record.
    OM_BuildingOfCity* getBuildingOfCity() const;
};

class OM_BuildingHeader final : public OM_LinkedList<OM_Building> {
public:
    // True when a path changed its picture.
    bool refreshPathImage();
};

extern std::unique_ptr<OM_BuildingHeader> g_BuildingHeader;
extern Weak<OM_Building> g_BuildingSelected;

// The map's side of the model listener's operations of the same names.
BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity& building);
void addBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country);
void resetBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country);
void deleteBuildingDisplay(OM_BuildingOfCity& building);
