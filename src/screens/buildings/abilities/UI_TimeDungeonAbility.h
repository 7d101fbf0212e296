// The time dungeon's two values, in one sentence.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_TimeDungeonAbility final : public AbilityPanel {
public:
    static UI_TimeDungeonAbility* allocUI_TimeDungeonAbility(const OM_Building& building, bool nextLevel, float width);

private:
    void initUI_TimeDungeonAbility(const OM_Building& building, bool nextLevel, float width);
};
