// The traps that an alliance office can give and receive.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_AllianceOfficeAbility final : public AbilityPanel {
public:
    static UI_AllianceOfficeAbility* allocUI_AllianceOfficeAbility(const OM_Building& building, bool helpMode,
                                                                   bool nextLevel, float width);

private:
    void initUI_AllianceOfficeAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
};
