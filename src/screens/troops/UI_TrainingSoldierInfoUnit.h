// The stats and costs of the soldier chosen for training.
#pragma once

#include "engine/Node.h"
#include "wire/Row.h"

class OM_BuildingOfCity;
class UI_CountControlContentForTrainingSoldier;

class UI_TrainingSoldierInfoUnit : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusTrainingButtonSize() const;
    // Why the type cannot be trained there; empty when it can.
    static std::string getTrainingErrorMessage(Row soldier, const OM_BuildingOfCity* building);
    OM_BuildingOfCity* getBuildingOfCity() const;
    Row getSoldierTypeInfo() const;
    int getInitMax() const;
    bool isHealingMode() const;
    UI_CountControlContentForTrainingSoldier* makeCountControlContent(Row soldier, int initMax);
    UI_CountControlContentForTrainingSoldier* getContentNode() const;
};
