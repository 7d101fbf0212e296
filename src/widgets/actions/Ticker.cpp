/*
 * Repeats a two-step sequence of callback and delay on a node, and keeps only a weak reference to
 * it.
 */
#include "widgets/actions/Ticker.h"

#include "engine/Actions.h"
#include "engine/Node.h"

void Ticker::start(Node* node, float interval, std::function<void()> tick, FirstTick first) {
    stop();
    Action* step = call(node, std::move(tick));
    Action* round = first == FirstTick::AtOnce ? sequence(step, delay(interval)) : sequence(delay(interval), step);
    action_ = node->runAction(repeatForever(round));
}

void Ticker::stop() {
    // The target is touched only while the action runs; stopping an idle ticker just clears the
    // reference.
    if (isRunning())
        action_->target()->stopAction(action_);
    action_.reset();
}

bool Ticker::isRunning() const {
    return action_ && action_->isRunning();
}
