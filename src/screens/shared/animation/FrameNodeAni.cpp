/*
 * Restarts a node's pop-in from a fixed scale, first cancelling the actions it was running so that
 * two pop-ins cannot fight over it.
 */
#include "screens/shared/animation/FrameNodeAni.h"

#include "engine/Actions.h"
#include "engine/Node.h"

void showFrameNodeAni(Node* node, Tracked* target, NodeCallback callback) {
    if (!node)
        return;
    node->stopAllActions();
    node->setScale(0.85f);
    if (target && callback)
        node->runAction(sequence(scaleTo(0.1f, 1.02f), scaleTo(0.2f, 1.0f), call(std::move(callback))));
    else
        node->runAction(sequence(scaleTo(0.1f, 1.02f), scaleTo(0.2f, 1.0f)));
}
