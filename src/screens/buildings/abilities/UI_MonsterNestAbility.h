// The monsters of a nest, and their bonus. The anchor is that of their row of icons.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_MonsterNestAbility final : public AbilityPanel {
public:
    static UI_MonsterNestAbility* allocUI_MonsterNestAbility(const OM_Building& building, Point iconAnchor,
                                                             bool nextLevel, float width);

private:
    void initUI_MonsterNestAbility(const OM_Building& building, Point iconAnchor, bool nextLevel, float width);
};
