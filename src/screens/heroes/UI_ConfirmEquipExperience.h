// The offer to lend the rented set of equipment to a hero.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class OM_HeroOfCity;

class UI_ConfirmEquipExperience : public ExLayer_ForClip {
public:
    static UI_ConfirmEquipExperience* allocUI_ConfirmEquipExperience(OM_HeroOfCity* hero);
};
