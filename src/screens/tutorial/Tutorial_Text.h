// The overlay on which the tutorials and guides speak, and which holds back touches while they do.
#pragma once

#include "widgets/layers/ExLayer.h"

class Tutorial_Text : public ExLayer {
public:
    static Tutorial_Text* allocTutorial_Text();

    bool isTouchLocked() const { return touchLocked_; }
    void startQuestGuide(int guide);
    void hideAnimationAttack();

private:
    bool touchLocked_ = false;
};
