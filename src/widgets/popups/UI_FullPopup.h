// The base of the full-screen popups: a frame with a title bar, and the Home and Back buttons.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_FullPopup : public ExLayer_ForClip {
public:
    // Both in world coordinates.
    Point getFrameLeftBottomPosition() const;
    Point getContentLeftTopPosition() const;
};
