// Merges one piece of equipment into another.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_Equipment;

class UI_FullPopupSynthesisEquip : public UI_FullPopup {
public:
    OM_Equipment* getTargetEquipment() const;
};
