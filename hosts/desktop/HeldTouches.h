// The touches that the window has begun and not yet ended. A window that loses the pointer or its focus in the
// middle of a drag hears no release, so it ends what it holds as cancelled, and the game is never left waiting for
// a finger that has gone.
#pragma once

#include "app/NativeEntry.h"

#include <chrono>
#include <functional>
#include <vector>

class HeldTouches {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit HeldTouches(Clock clock = &std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

    void begin(HostTouch touch);
    // Only for a touch that is held: one cancelled earlier stays ended until it begins again.
    void move(HostTouch touch);
    void end(HostTouch touch);
    // Where each was last seen.
    void cancel(int id);
    void cancelAll();

    bool isHeld(int id) const;

private:
    struct Held {
        HostTouch touch;
        std::chrono::steady_clock::time_point moved;
    };

    std::vector<Held>::iterator find(int id);

    Clock clock_;
    std::vector<Held> held_;
};
