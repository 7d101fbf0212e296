// Something that happens to a node over time. engine/Actions.h builds the usual ones; subclass IntervalAction for more.
#pragma once

#include "engine/IntValue.h"
#include "engine/Ref.h"

#include <cstdint>
#include <optional>

class Node;

// An action runs on one node at a time, and can be run again once it has ended or to restart it.
class Action : public RefObject {
public:
    std::uint32_t tag() const { return static_cast<std::uint32_t>(tag_); }
    bool hasTag(IntValue tag) const { return tag_ == tag; }
    void setTag(IntValue tag) { tag_ = tag; }

    // Null unless the action is running.
    Node* target() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }

    // For nodes and for actions made of other actions.
    void start(Node* target);
    void stop();
    // Nothing while the action goes on; when it ends, the seconds it did not need.
    virtual std::optional<double> advance(double seconds) = 0;
    // Changes with every start and stop: tells whether a callback has interfered.
    unsigned runNumber() const { return runNumber_; }

protected:
    virtual void onStart() {}
    virtual void onStop() {}

private:
    Node* target_ = nullptr;
    int tag_ = kNoTag;
    unsigned runNumber_ = 0;
};

class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    // Called every frame with t rising from 0; the last call has t = 1.
    virtual void update(float t) = 0;

    std::optional<double> advance(double seconds) final;

private:
    float duration_;
    double elapsed_ = 0;
    unsigned timedRun_ = 0;
};

// The engine's side: every running action, in order of starting. Decoration (`ambient` in Actions.h) moves on only
// once each `ambientInterval` seconds, all of it in the same frame, holding its time in between; with 0 it moves on
// in every frame.
void enrolAction(Action* action);
void advanceActions(double seconds, double ambientInterval = 0);
void stopEveryAction();
// Whether decoration moves on in the frame being stepped.
bool ambientStepsNow();
