// The arrows with which the tutorials and guides point at the live screen, and the recommended quest's label of a
// quest guide. The layer takes no touch: taps on what it points at go to the overlay and to the element itself.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Weak.h"

#include <string>
#include <string_view>

class ExNode_ForClip;

class Tutorial_FocusLayer : public Layer {
public:
    // What a focus names: a main-menu button, a sub-menu item, a building on the map or an element by its code.
    enum FocusKind { MainMenu = 0, SubMenu = 1, Building = 2, Element = 3 };

    static Tutorial_FocusLayer* create();

    // Turns the target into a point, an angle, a size and an anchor, tells the scene, and shows the arrow there.
    void showFocus(int kind, int angle, int target, const std::string* code, bool tap, bool advance);
    // The script's FOCUS (plain arrow) and AFOCUS (tap arrow); the script goes on at once.
    void showFocus(int kind, bool tap, int angle, int target, const std::string& code);
    // A tap arrow that calls back, with itself, once it has tapped; the script does not go on by itself.
    void showAFocus(int kind, int target, NodeCallback tapped);
    void showAFocus(int kind, const std::string& code, NodeCallback tapped);

    void startFocusAnimation(Point point, bool tap, int angle);
    void showFocusAnimation(Node* arrow);
    void hideFocusAnimation(Node* arrow);
    void hideFocus(Node* = nullptr);

    void startQuestGuide();
    void endQuestGuide() { guidePane_.reset(); }
    void startFocusAnimationForQuickQuestGuide(Point point, int angle);

    // -1 for a code that names no element.
    static int getFocusNumber(std::string_view code);

private:
    // Adds an arrow on the side of the point that the angle gives, turned to point at it; returns how it swings.
    Node* addArrow(std::string_view picture, Point point, int angle, float swingShare, Point& swing);
    void startSwingAndBlink(Node* arrow, Point swing);
    void failForMissingBuilding();

    Weak<ExNode_ForClip> guidePane_;
    // For the next tap arrow only: each arrow keeps its own copy.
    NodeCallback tapped_;
};
