// What a decoration does, in one line.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_DecoAbility final : public AbilityPanel {
public:
    static UI_DecoAbility* allocUI_DecoAbility(const OM_Building& building, float width);

private:
    void initUI_DecoAbility(const OM_Building& building, float width);
};
