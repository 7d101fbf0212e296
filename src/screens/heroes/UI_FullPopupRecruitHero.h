// The heroes who can be recruited.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupRecruitHero : public UI_FullPopup {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusRecruitButtonSize() const;
    static constexpr int kPremiumMode = 1;
    int getRecruitHeroMode() const;
    void refreshAllRecruitHero();
};
