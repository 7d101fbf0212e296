// Input for the window given through the X server's test extension: the events travel from X through SDL to the
// game as a real mouse's and keyboard's do. For playing scripts in the real window.
#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <memory>

class XInput {
public:
    // Throws, in one sentence, when the window is not on X or this build cannot reach the test extension.
    explicit XInput(SDL_Window* window);
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;
    ~XInput();

    // A point of the window, in the mouse's coordinates.
    void moveTo(Point point);
    void press();
    void release();
    // Up, and away from the player, for more than 0.
    void turnWheel(int notches);
    void pressEscape();
    // False for a character that this keyboard has no key for.
    bool typeCharacter(char character);

private:
    struct Display;
    std::unique_ptr<Display> display_;
};
