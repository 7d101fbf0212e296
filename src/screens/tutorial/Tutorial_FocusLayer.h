// The arrows with which the tutorials and guides point at the live screen.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

class Tutorial_FocusLayer : public Layer {
public:
    static Tutorial_FocusLayer* create();

    // The script's FOCUS (plain arrow) and AFOCUS (tap arrow).
    void showFocus(int kind, bool tap, int angle, int target, const std::string& code);
    // A tap arrow that calls back once it has been tapped.
    void showAFocus(int kind, int target, NodeCallback tapped);
    void showAFocus(int kind, const std::string& code, NodeCallback tapped);
    void hideFocus(Node* = nullptr);

    void startQuestGuide();
    void endQuestGuide();
    void startFocusAnimationForQuickQuestGuide(Point position, int angle);
};
