// The market's rate.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

// A panel made through its static function, which passes all four arguments on to the private init
// that adds the single row.
class UI_MarketAbility final : public AbilityPanel {
public:
    static UI_MarketAbility* allocUI_MarketAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                   float width);

private:
    void initUI_MarketAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
};
