// Input for the window given through the X server's test extension: the events travel from X through SDL to the
// game as a real mouse's and keyboard's do. For playing scripts in the real window.
#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>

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
    // Two clicks where the mouse is, each held that long and the second pressed that long after the first was
    // released. The X server keeps the times, whatever the window does meanwhile: a busy game hears the clicks late,
    // but as far apart as they were made.
    void doubleClick(std::chrono::milliseconds held, std::chrono::milliseconds apart);
    // Up, and away from the player, for more than 0.
    void turnWheel(int notches);
    void pressEscape();
    // False for a character that this keyboard has no key for.
    bool typeCharacter(char character);

private:
    struct Display;
    std::unique_ptr<Display> display_;
};

// For the window system's record of a press or release of the left mouse button, when X says it happened, on the X
// server's clock; for any other, or where the window is not on X, nothing.
std::optional<std::chrono::milliseconds> leftButtonTimeOf(const SDL_SysWMEvent& event);
