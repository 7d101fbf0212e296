// How many monsters a monster village houses.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

// The maker takes no help mode, unlike those of most sibling panels; it passes building, level
// choice and width to the private init.
class UI_MonsterVillageAbility final : public AbilityPanel {
public:
    static UI_MonsterVillageAbility* allocUI_MonsterVillageAbility(const OM_Building& building, bool nextLevel,
                                                                   float width);

private:
    void initUI_MonsterVillageAbility(const OM_Building& building, bool nextLevel, float width);
};
