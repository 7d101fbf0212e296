// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"

void Tutorial_FocusLayer::endQuestGuide() {
    notBuiltYet();
}

void Tutorial_FocusLayer::startFocusAnimationForQuickQuestGuide(Point, int) {
    notBuiltYet();
}

void Tutorial_Text::hideAnimationAttack() {
    notBuiltYet();
}

void Tutorial_Text::startQuestGuide(int) {
    notBuiltYet();
}
