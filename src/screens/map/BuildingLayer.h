// Holds the buildings of the city on show in drawing order, and decides which kind of balloon each one gets.
#pragma once

#include "engine/Node.h"

class OM_BuildingHeader;
class OM_BuildingOfCity;

class BuildingLayer : public Node {
public:
    static BuildingLayer* allocBuildingLayer();

    void addChildWithBuilding(const OM_BuildingHeader* buildings, CleanUp cleanUp);
    void refreshBuildings();

    void refreshGetResourceUI();
    void refreshGetResourceUI(OM_BuildingOfCity* building);
    void refreshGetResourceUIForVisitingGuild();
    void refreshGetResourceUIForVisitingGuild(OM_BuildingOfCity* building);
};
