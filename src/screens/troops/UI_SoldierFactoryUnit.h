// One training or healing slot.
#pragma once

#include "engine/Node.h"

class OM_BuildingOfCity;

class UI_SoldierFactoryUnit : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusTrainingSpeedupButtonSize() const;
    OM_BuildingOfCity* getBuildingOfCity() const;
    int getSlotIndex() const;
};
