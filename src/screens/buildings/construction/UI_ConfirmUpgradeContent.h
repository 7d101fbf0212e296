// The content of the upgrade confirmation: what the next level brings and what it costs.
#pragma once

#include "engine/Node.h"
#include "wire/Row.h"

class OM_BuildingOfCity;

class UI_ConfirmUpgradeContent : public Node {
public:
    static UI_ConfirmUpgradeContent* allocUI_ConfirmUpgradeContent(OM_BuildingOfCity* building, Row upgrade);
    // What the castle's supervisors take off construction times.
    static int getDecreaseCostTimePercentage();
    // A new node with the prerequisites, the time and the costs of an upgrade; what falls short sets the error code.
    static Node* setCostInfoNode(OM_BuildingOfCity* building, Row upgrade, int* errorCode = nullptr);

    OM_BuildingOfCity* getBuildingOfCity() const;
    // A ConstructCode.
    int getErrorCode() const { return errorCode_; }

private:
    void initUI_ConfirmUpgradeContent(OM_BuildingOfCity& building, Row upgrade);

    Weak<OM_BuildingOfCity> building_;
    int errorCode_ = 0;
};
