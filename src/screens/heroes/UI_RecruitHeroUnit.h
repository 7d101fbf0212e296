// A hero on offer, with the price.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_RecruitHeroUnit : public ExNode_ForClip {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusRecruitButtonSize() const;
};
