// The title row of a building popup.
#pragma once

#include "engine/Node.h"

class OM_Building;

class UI_BuildingPopupTitle : public Node {
public:
    OM_Building* getBuilding() const;
};
