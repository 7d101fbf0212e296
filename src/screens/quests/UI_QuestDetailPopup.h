// A quest's goal and rewards.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_QuestDetailPopup : public ExLayer_ForClip {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusQuestCloseButtonSize() const;
    Size getFocusQuestClaimButtonSize() const;
};
