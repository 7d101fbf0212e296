// Shows the window the parts of its back buffer that a frame painted, where the display can: on X, through GLX's copy
// of a part of the back buffer. The back buffer is then never swapped and keeps its picture, so a frame that moves a
// balloon paints, and sends the display, only the balloon's pixels; on a machine without a graphics card, where the
// processor paints and copies every pixel, that is most of what an idle city costs. Elsewhere frames are swapped whole.
#pragma once

#include "hosts/common/Arguments.h"

#include <SDL.h>

#include <memory>
#include <optional>

struct Damage;

class ScreenParts {
public:
    // Needs the window's GL context current. Tells the director whether the back buffer keeps its picture.
    explicit ScreenParts(SDL_Window* window);
    ScreenParts(const ScreenParts&) = delete;
    ScreenParts& operator=(const ScreenParts&) = delete;
    ~ScreenParts();

    bool showsParts() const { return static_cast<bool>(display_); }
    // Shows what the frame painted, on a drawable of that size.
    void show(const Damage& painted, SurfaceSize drawable);

private:
    struct Display;

    SDL_Window* window_;
    std::unique_ptr<Display> display_;
    // The size of the back buffer that the last frame showed; none before the first.
    std::optional<SurfaceSize> shown_;
};
