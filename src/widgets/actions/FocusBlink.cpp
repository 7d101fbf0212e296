/*
 * Replaces whatever a node is running with an endless 2.2-second round: wait 0.1, fade to 75 in 1,
 * wait 0.1, fade back in 1.
 */
#include "widgets/actions/FocusBlink.h"

#include "engine/Engine.h"
#include "widgets/actions/FadeActions.h"

void startFocusBlink(Node* node) {
    if (!node)
        return;
    // An interrupted fade could leave the node dim or hidden; stopping first also keeps repeated
    // calls from stacking blinks.
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(
        ambient(repeatForever(sequence(delay(0.1f), FadeToIncludeChildren::actionWithDuration(1, 75), delay(0.1f),
                                       FadeToIncludeChildren::actionWithDuration(1, kOpaque)))));
}
