/*
 * Free-function doors to OrrimundLayer's static timed actions: each moves the callback on and
 * returns the action that now runs on the caller's node, which must not be null.
 */
#include "scene/TimedActions.h"

#include "scene/OrrimundLayer.h"

Action* registOnceAction(Node* node, NodeCallback callback, int tag) {
    return OrrimundLayer::registOnceAction(node, std::move(callback), tag);
}

Action* registOnceAction(Node* node, NodeCallback callback, double seconds, int tag) {
    return OrrimundLayer::registOnceAction(node, std::move(callback), seconds, tag);
}

Action* registRepeatAction(Node* node, NodeCallback callback, double interval, int tag) {
    return OrrimundLayer::registRepeatAction(node, std::move(callback), interval, tag);
}
