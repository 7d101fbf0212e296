#include "screens/competition/UI_SetAllianceEnemy.h"

#include "engine/Actions.h"

void UI_SetAllianceEnemy::showFrameNodeAni(Node* frame) {
    if (!frame)
        return;
    frame->setScale(0.85f);
    frame->runAction(sequence(scaleTo(0.1f, 1.02f), scaleTo(0.2f, 1.0f)));
}
