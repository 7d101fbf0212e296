// A quest's goal and rewards.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_QuestDetailPopup : public ExLayer_ForClip {
public:
    // For the tutorial's focus; the zero point and the zero size while the button is missing, the zero size too
    // while it is disabled.
    Point getFocusQuestCloseButtonPosition() const;
    Size getFocusQuestCloseButtonSize() const;
    Point getFocusQuestClaimButtonPosition() const;
    Size getFocusQuestClaimButtonSize() const;
};
