// The strength and the scouting power of a defense tower.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_DefenseTowerAbility final : public AbilityPanel {
public:
    static UI_DefenseTowerAbility* allocUI_DefenseTowerAbility(const OM_Building& building, bool showCapacityRows,
                                                               bool nextLevel, float width);

private:
    void initUI_DefenseTowerAbility(const OM_Building& building, bool showCapacityRows, bool nextLevel, float width);
};
