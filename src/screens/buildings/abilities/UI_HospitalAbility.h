// The healing time reduction, the beds and the slots of a hospital.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"

class UI_HospitalAbility final : public AbilityPanel {
public:
    static UI_HospitalAbility* allocUI_HospitalAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                       float width);

private:
    void initUI_HospitalAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
};
