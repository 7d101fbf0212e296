// How much of each group of resources a warehouse holds.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_WarehouseAbility final : public AbilityPanel {
public:
    static UI_WarehouseAbility* allocUI_WarehouseAbility(const OM_Building& building, bool nextLevel, float width);

private:
    void initUI_WarehouseAbility(const OM_Building& building, bool nextLevel, float width);
};
