// The slide of a side window: one at a time, and none while another side window is on its way.
#pragma once

#include "scene/ScreenModes.h"

class Node;

class SideSlide {
public:
    // Stops what the window was doing and shows it, ready to move. False, with nothing done, when it may not move now.
    bool begin(Node& window, SubWindow asker);
    void end() { sliding_ = false; }
    bool isSliding() const { return sliding_; }

    static bool isOtherWindowMoving(SubWindow asker);

private:
    bool sliding_ = false;
};
