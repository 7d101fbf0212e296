// Trains and heals soldiers.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_BuildingOfCity;

class UI_FullPopupTrainingSoldier : public UI_FullPopup {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusTrainingButtonSize() const;
    Size getFocusTrainingSpeedupButtonSize() const;
    OM_BuildingOfCity* getBuildingOfCity() const;
    void stopSoldierFactoryAction();
};
