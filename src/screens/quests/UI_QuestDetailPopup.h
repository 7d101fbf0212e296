// A quest's goal and rewards.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExLayer_ForClip.h"

class ExClippingScrollLayer;
class OM_Quest;

class UI_QuestDetailPopup : public ExLayer_ForClip {
public:
    // For the tutorial's focus; the zero point and the zero size while the button is missing, the zero size too
    // while it is disabled.
    Point getFocusQuestCloseButtonPosition() const;
    Size getFocusQuestCloseButtonSize() const;
    Point getFocusQuestClaimButtonPosition() const;
    Size getFocusQuestClaimButtonSize() const;

    void moveClippingRect(Point offset) override;
    void selectorClose();
    void selectorClaim();

private:
    Weak<ExClippingScrollLayer> scroll_;
    Weak<OM_Quest> quest_;
};
