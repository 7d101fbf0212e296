// The usual actions. Times are in seconds.
//
//     label->runAction(sequence(delay(0.1f), fadeOut(0.3f), call(this, &Toast::close)));
#pragma once

#include "engine/Action.h"
#include "engine/Callback.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <vector>

// An action that changes the node by an amount, and so can be undone.
class RelativeAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    virtual RelativeAction* reversed() const = 0;
};

class MoveBy : public RelativeAction {
public:
    MoveBy(float duration, Point offset) : RelativeAction(duration), offset_(offset) {}

    Point startPosition() const { return start_; }
    // Shifts the whole path of a running move.
    void setStartPosition(Point start) { start_ = start; }

    MoveBy* reversed() const override;
    void update(float t) override;

private:
    void onStart() override;

    Point offset_;
    Point start_;
};

IntervalAction* delay(float seconds);

// The sender is the node that runs the action.
Action* call(NodeCallback callback);
template <class Target, class Function>
Action* call(Target* target, Function function) {
    return call(NodeCallback(target, std::move(function)));
}
// Without a target: safe when the function touches only the running node and what owns it.
template <class Function>
    requires(!std::is_convertible_v<Function, NodeCallback>)
Action* call(Function function) {
    return call(NodeCallback::untargeted(std::move(function)));
}
// Removes the running node from its parent.
Action* removeTarget();

// Null steps are skipped. Time that one step leaves over goes to the next.
Action* sequence(const std::vector<Action*>& steps);
template <class... Steps>
Action* sequence(Action* first, Steps... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}
Action* repeatForever(Action* body);
// Decoration that goes on while nothing else moves (a bob, a blink): it moves on at the director's ambient pace, not
// in every frame, so that a screen left alone changes, and is drawn, only a few times a second.
Action* ambient(Action* body);

IntervalAction* moveTo(float seconds, Point destination);
MoveBy* moveBy(float seconds, Point offset);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
RelativeAction* scaleBy(float seconds, float factor);
RelativeAction* scaleBy(float seconds, float factorX, float factorY);
RelativeAction* rotateBy(float seconds, float clockwiseDegrees);

// From 0 to 255 and from 255 to 0, whatever the opacity was; fadeTo starts from the node's own.
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* fadeTo(float seconds, Opacity opacity);
// Each blink is half hidden, half shown; afterwards the node is as visible as before.
IntervalAction* blink(float seconds, int blinks);

// Runs the action at t ^ (1 / rate).
IntervalAction* easeOut(IntervalAction* action, float rate);
// Overshoots and swings in; the period is a fraction of the duration.
IntervalAction* elasticOut(IntervalAction* action, float period = 0.3f);

enum class FlipAxis { Vertical, Horizontal };
// Turns the subtree like a card about its anchor: 0 degrees is face on, 90 and 270 edge on.
IntervalAction* orbit(float seconds, float fromDegrees, float byDegrees, FlipAxis axis = FlipAxis::Vertical);
