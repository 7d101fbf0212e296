// The touches that the window has begun and not yet ended. A window that loses the pointer or its focus in the
// middle of a drag hears no release, so it ends what it holds as cancelled, and the game is never left waiting for
// a finger that has gone.
#pragma once

#include "app/NativeEntry.h"

#include <vector>

class HeldTouches {
public:
    void begin(HostTouch touch);
    // Only for a touch that is held: one cancelled earlier stays ended until it begins again.
    void move(HostTouch touch);
    void end(HostTouch touch);
    // Where each was last seen.
    void cancel(int id);
    void cancelAll();

    bool isHeld(int id) const;

private:
    std::vector<HostTouch>::iterator find(int id);

    std::vector<HostTouch> held_;
};
