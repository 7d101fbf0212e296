// Calls a function at an interval while a node is in the scene: countdowns, polls, small animations.
// Keep one as a member; starting it again replaces the earlier run.
#pragma once

#include "engine/Weak.h"

#include <functional>

class Action;
class Node;

class Ticker {
public:
    enum class FirstTick { AtOnce, AfterInterval };

    Ticker() = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() { stop(); }

    // The function may stop or restart the ticker, or remove the node. "At once" means with the next frame.
    void start(Node* node, float interval, std::function<void()> tick, FirstTick first = FirstTick::AtOnce);
    void stop();
    bool isRunning() const;

private:
    Weak<Action> action_;
};
