// Merges two heroes into one.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_HeroOfCity;

class UI_FullPopupHeroSynthesis : public UI_FullPopup {
public:
    void setSuccessHeroInfo(OM_HeroOfCity* hero);
    void refreshHeroSynthesisSuccessResult();
    void refreshHeroSynthesisFailResult();
};
