// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"

void Tutorial_FocusLayer::endQuestGuide() {
    notBuiltYet();
}

void Tutorial_FocusLayer::startFocusAnimationForQuickQuestGuide(Point, int) {
    notBuiltYet();
}
