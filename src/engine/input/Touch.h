// A finger on the screen, and the interface of whoever wants to hear of it.
#pragma once

#include "engine/Geometry.h"

#include <span>

struct Touch {
    int id = 0;
    // In scene space: points, y up.
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
    // In points from the top left, y down.
    Point viewLocation() const;
};

// In the order in which the fingers came down.
using TouchSet = std::span<const Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Whether a claimed touch is kept from all later listeners.
enum class Swallow : bool { No, Yes };

// Layers register through Layer; anything else through touchDispatcher(). A listener that dies is unregistered.
class TouchListener {
public:
    TouchListener() = default;
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;
    virtual ~TouchListener();

    // True claims the touch: only then do the other three follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(TouchSet) {}
    // Holds every finger of this listener that is down, moved or not.
    virtual void onTouchesMoved(TouchSet) {}
    virtual void onTouchesEnded(TouchSet) {}
    virtual void onTouchesCancelled(TouchSet) {}
};
