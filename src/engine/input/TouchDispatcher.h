// Offers touches to listeners by priority (lowest first, newest first among equals, but a covering layer before what
// it is drawn over), and the back key to layers. It does not test visibility. A listener removed during a touch gets
// nothing more; one added does not get that touch.
#pragma once

#include "engine/IntValue.h"
#include "engine/Weak.h"
#include "engine/input/Touch.h"

#include <memory>
#include <optional>
#include <vector>

class Layer;

struct TouchSample {
    int id = 0;
    Point location;
};

class TouchDispatcher {
public:
    // Adding a listener again gives it the new priority; it keeps the touches it holds.
    void addSingle(TouchListener* listener, IntValue priority, Swallow swallow = Swallow::Yes);
    void addMulti(TouchListener* listener, IntValue priority = 0);
    // Ends both kinds of registration.
    void remove(TouchListener* listener);

    // The samples are in scene space; hosts go through Director::handleTouches.
    void dispatch(TouchPhase phase, std::span<const TouchSample> samples);

    // When the last touch ended, in Director::steppedSeconds; none yet, nothing.
    std::optional<double> lastLift() const { return liftedAt_; }

    void addBackKeyLayer(Layer* layer);
    void removeBackKeyLayer(Layer* layer);
    void dispatchBackKey();

    void reset();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static void add(Entries& entries, TouchListener* listener, int priority, Swallow swallow);
    void begin(std::span<const TouchSample> samples);
    void move(std::span<const TouchSample> samples);
    void finish(TouchPhase phase, std::span<const TouchSample> samples);
    std::vector<Touch> track(std::span<const TouchSample> samples);
    Entries inOfferOrder() const;

    Entries single_;
    Entries multi_;
    std::vector<Touch> down_;
    std::optional<double> liftedAt_;
    std::vector<Weak<Layer>> backKeyLayers_;
};

TouchDispatcher& touchDispatcher();
