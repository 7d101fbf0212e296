// The training time reduction and the slots of a barracks or a monster tower.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_BarrackAbility final : public AbilityPanel {
public:
    static UI_BarrackAbility* allocUI_BarrackAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                     float width);

private:
    void initUI_BarrackAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
};
