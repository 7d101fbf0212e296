// The city's buildings, heroes and builders against the limits that the castle sets.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_Button;

class UI_CastleAbility final : public AbilityPanel {
public:
    static UI_CastleAbility* allocUI_CastleAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                   float width);

private:
    void initUI_CastleAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
    void checkAddHeroBtnStatus();
    void selectorAddHeroLimit();

    Weak<UI_Button> addHeroButton_;
};
