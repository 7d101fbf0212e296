// The overlay on which the tutorials and guides speak, and which holds back touches while they do.
#pragma once

#include "widgets/actions/FocusBlink.h"
#include "widgets/layers/ExLayer.h"

class Tutorial_Text : public ExLayer {
public:
    static Tutorial_Text* allocTutorial_Text();

    // Makes a button pulse between its looks, given its pressed image.
    static void startFocusMenuAnimation(Node* sprite) { startFocusBlink(sprite); }

    bool isTouchLocked() const { return touchLocked_; }
    void startQuestGuide(int guide);
    void hideAnimationAttack();

private:
    bool touchLocked_ = false;
};
