// The arrows with which the tutorials and guides point at the live screen.
#pragma once

#include "engine/Layer.h"

class Tutorial_FocusLayer : public Layer {
public:
    static Tutorial_FocusLayer* create();

    void endQuestGuide();
    void startFocusAnimationForQuickQuestGuide(Point position, int angle);
};
