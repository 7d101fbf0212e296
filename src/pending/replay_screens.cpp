// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_AnimationTelescope.h"

// False, so a caller that asks before stopping does not go on to stop the replay.
bool UI_AnimationAttack::canStopReplay() const {
    notBuiltYet();
    return {};
}

void UI_AnimationAttack::endAnimationWithMode(int) {
    notBuiltYet();
}

// Also false, since no state is kept between the calls of this class here.
bool UI_AnimationAttack::isOnAnimationAttack() const {
    notBuiltYet();
    return {};
}

void UI_AnimationAttack::selectorStopReplay() {
    notBuiltYet();
}

void UI_AnimationAttack::showScopeSight() {
    notBuiltYet();
}

// The control comes by reference and nothing here writes to it.
void UI_AnimationTelescope::doAnimation(UI_AnimationControlBase&) {
    notBuiltYet();
}
