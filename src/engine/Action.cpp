/*
 * Keeps the list of running actions and advances them once a frame. Each start and stop changes an
 * action's run number, and a list entry remembers the number it was enrolled with. An entry whose
 * number no longer matches is over: it is skipped and swept out at the end of the frame, so a
 * restarted action is not advanced twice through its old entry.
 */
#include "engine/Action.h"

#include "engine/Immortal.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Six frames of 1/60 s are to complete 0.1 s, however either was rounded.
constexpr double kTimeTolerance = 1e-5;

struct Run {
    Ref<Action> action;
    unsigned number = 0;

    bool isOver() const { return action->runNumber() != number; }
};

std::vector<Run>& runs() {
    return immortal<std::vector<Run>>();
}

struct AmbientClock {
    double sinceStep = 0;
    bool stepsNow = true;
};

AmbientClock& ambientClock() {
    return immortal<AmbientClock>();
}

} // namespace

void Action::start(Node* target) {
    target_ = target;
    ++runNumber_;
    onStart();
}

void Action::stop() {
    if (!target_)
        return;
    ++runNumber_;
    onStop();
    // Cleared only after `onStop`, which may still need the node, as `Blink` does to restore its
    // visibility.
    target_ = nullptr;
}

std::optional<double> IntervalAction::advance(double seconds) {
    // A new run number since the last call means a restart, so the time begins again without any
    // help from `onStart`.
    if (std::exchange(timedRun_, runNumber()) != runNumber())
        elapsed_ = 0;
    elapsed_ += seconds;

    // With a duration of 0.5, 0.48 elapsed and a frame of 0.05, this is 0.03, which goes to
    // whatever follows. A duration of 0 ends at once and never reaches the division.
    const double leftOver = elapsed_ - duration_;
    if (leftOver < -kTimeTolerance) {
        update(static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    update(1);
    return std::clamp(leftOver, 0.0, seconds);
}

void enrolAction(Action* action) {
    runs().push_back({action, action->runNumber()});
}

bool ambientStepsNow() {
    return ambientClock().stepsNow;
}

void advanceActions(double seconds, double ambientInterval) {
    AmbientClock& ambient = ambientClock();
    ambient.sinceStep += seconds;
    ambient.stepsNow = ambientInterval <= 0 || ambient.sinceStep >= ambientInterval - kTimeTolerance;
    // The excess is kept but whole intervals are dropped: at an interval of 0.1, 0.35 gathered
    // seconds cause one step and leave 0.05.
    if (ambient.stepsNow)
        ambient.sinceStep =
            ambientInterval <= 0 ? 0 : std::fmod(std::max(0.0, ambient.sinceStep - ambientInterval), ambientInterval);
    // What a callback starts is appended, and waits for the next frame.
    for (std::size_t index = 0, end = runs().size(); index < std::min(end, runs().size()); ++index) {
        // A copy, because a callback may grow or empty the list; its reference also keeps the
        // action alive meanwhile.
        const Run run = runs()[index];
        if (run.isOver() || !run.action->target()->isInScene())
            continue;
        const Ref<Node> node = run.action->target();
        // A callback may have stopped or restarted the action, and then the new run must not be
        // stopped.
        if (run.action->advance(seconds) && !run.isOver())
            node->stopAction(run.action);
    }

    // An action's callbacks may own anything, so it does not die inside the list.
    std::erase_if(runs(), [](const Run& run) {
        if (run.isOver())
            keepForFrame(run.action);
        return run.isOver();
    });
}

void stopEveryAction() {
    ambientClock() = {};
    for (const Run& run : std::exchange(runs(), {}))
        if (!run.isOver())
            run.action->target()->stopAction(run.action);
}
