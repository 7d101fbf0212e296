// The blacksmith's two values.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

// Callers get a panel from the static maker, which hands its arguments on to the private init that
// adds the rows.
class UI_BlacksmithAbility final : public AbilityPanel {
public:
    static UI_BlacksmithAbility* allocUI_BlacksmithAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                           float width);

private:
    void initUI_BlacksmithAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
};
