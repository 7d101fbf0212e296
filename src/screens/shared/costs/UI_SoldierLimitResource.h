// Previews how much of the city's supply would be taken with a chosen number of troops more.
#pragma once

#include "engine/Node.h"

class UI_NewResourceUnitWithCapa;

class UI_SoldierLimitResource : public Node {
public:
    // Of the soldiers' supply, or else the monsters'.
    static UI_SoldierLimitResource* allocUI_SoldierLimitResource(int supplyPerUnit, bool soldiers);

    void setCurrentLabel(int count);

private:
    void initUI_SoldierLimitResource(int supplyPerUnit, bool soldiers);

    Weak<UI_NewResourceUnitWithCapa> unit_;
    int supplyInUse_ = 0;
    int supplyPerUnit_ = 0;
};
