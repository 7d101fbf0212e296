// The HUD's competition panels. Until the competitions are built there are none to show, hide or flip.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"

// False for every index, in line with isCompetitionOn and with the count of 0 below.
bool UILayer::isCompetitionActive(int) {
    notBuiltYet();
    return false;
}

bool UILayer::isCompetitionOn() {
    notBuiltYet();
    return false;
}

bool UILayer::isCompetitionDisplayStarted() {
    notBuiltYet();
    return false;
}

// True, unlike the other state queries: together with isCompetitionDisplayStarted being false, it
// makes the display count as over, not as still to come.
bool UILayer::isCompetitionDisplayEnd() {
    notBuiltYet();
    return true;
}

// Both this and isAllianceComeptitionOnly answer false, so a caller must not conclude from one
// being false that the other is true.
bool UILayer::isPersonalComeptitionOnly() {
    notBuiltYet();
    return false;
}

bool UILayer::isAllianceComeptitionOnly() {
    notBuiltYet();
    return false;
}

int UILayer::getCompetitionDisplayMode() {
    notBuiltYet();
    return 0;
}

// 0 for any argument, null included, since the pointer is not read. A loop over the count makes no
// pass.
int UILayer::getCompetitionCount(OM_Competition*) {
    notBuiltYet();
    return 0;
}

void UILayer::makeCompetitionUI() {
    notBuiltYet();
}

// The flag changes nothing: no panel is made, so there is none to show or hide, and repeated calls
// have no further effect.
void UILayer::showCompetitionUI(bool) {
    notBuiltYet();
}

void UILayer::resetCompetitionUI(bool) {
    notBuiltYet();
}

void UILayer::hideAllCompetitionUI() {
    notBuiltYet();
}

void UILayer::stopActionToggleAniCompetitionUI() {
    notBuiltYet();
}

// Registers no action, so stopActionToggleAniCompetitionUI has nothing to end and the two need no
// pairing.
void UILayer::registActionForToggleAniCompetitionUI() {
    notBuiltYet();
}

void UILayer::toggleAniCompetionUI() {
    notBuiltYet();
}

void UILayer::displayNewSide() {
    notBuiltYet();
}

void UILayer::selectorResetCompetitionUI() {
    notBuiltYet();
}

void UILayer::showCompetitionDetailWithPannel(int) {
    notBuiltYet();
}

void UILayer::refreshCompetitionRemainTime() {
    notBuiltYet();
}

void UILayer::refreshCompetitionProgress() {
    notBuiltYet();
}

void UILayer::stopCompetitionAction() {
    notBuiltYet();
}

void UILayer::resetCurrentCompetition() {
    notBuiltYet();
}

// No repeated request is set up here either, so the matching stop can be called at any time.
void UILayer::registRequestCompRefreshAction() {
    notBuiltYet();
}

void UILayer::stopRequestComPrefreshAction() {
    notBuiltYet();
}
