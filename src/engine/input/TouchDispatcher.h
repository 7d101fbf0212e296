// Offers touches to listeners by priority (lowest first, newest first among equals, but a covering layer before what
// it is drawn over), and the back key to layers. It does not test visibility. A listener removed during a touch gets
// nothing more; one added does not get that touch.
//
// One tap is one act. The second touch of a double tap whose first tap acted goes to no listener: when it sent a
// request, the answer may already have rebuilt what lies under the finger, a list's rows moved up or a free button
// turned into a paid one; when it took away the control it touched, closing a popup, the finger now lies on the
// screen beneath. Either way it would act on what the player never chose.
#pragma once

#include "engine/IntValue.h"
#include "engine/Weak.h"
#include "engine/input/Touch.h"

#include <memory>
#include <optional>
#include <vector>

class Layer;

// A double tap's second touch begins this soon after its first is lifted, and this near where it was lifted, in
// points of the scene: about a fingertip and a half.
inline constexpr double kDoubleTapSpan = 0.3;
inline constexpr float kDoubleTapReach = 48;

struct TouchSample {
    int id = 0;
    Point location;
    // When the finger did it, in seconds on the host's clock of touches.
    double happenedAt = 0;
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
    // What the finger that is down, or was lifted last, did reached beyond the game: it sent a request. A tap that
    // takes away the listener that it ended on acts as well.
    void noteAct() { acted_ = true; }
    // A touch that began at that moment of the host's clock of touches, at that place, would be the second of a
    // double tap whose first acted.
    bool isEchoOfAct(double touchedAt, Point touchedWhere) const;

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
    // The same lift, when the finger made it, on the host's clock of touches.
    std::optional<double> fingerLiftedAt_;
    Point fingerLiftedWhere_;
    // Whether the last touch that began and was not such an echo acted.
    bool acted_ = false;
    std::vector<Weak<Layer>> backKeyLayers_;
};

TouchDispatcher& touchDispatcher();
