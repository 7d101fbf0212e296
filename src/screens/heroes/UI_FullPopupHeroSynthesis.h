// Merges two heroes into one.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupHeroSynthesis : public UI_FullPopup {
public:
    void refreshHeroSynthesisSuccessResult();
    void refreshHeroSynthesisFailResult();
};
