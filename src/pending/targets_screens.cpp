// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"
#include "screens/targets/UI_FullPopupBattle.h"

// Gives 0, an int made from empty braces.
int UI_FullPopupBattle::getSelectedNewLandType() const {
    notBuiltYet();
    return {};
}

// The int comes from the caller; nothing here reads getSelectedNewLandType to fill it in.
void UI_FullPopupBattle::goAheadAttackNewLand(int) {
    notBuiltYet();
}

void UI_FullPopupBattle::refreshNewLandMonsterInfo(int) {
    notBuiltYet();
}

void UI_FullPopupBattle::refreshNewLandThreatGage(int) {
    notBuiltYet();
}

// The attack button is the one target here with a size getter beside its position; the others
// below give a point alone, so their extent has to come from elsewhere.
Point UILayer::getFocusBattleNewLandAttackButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusBattleNewLandAttackButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandEntranceFeePosition() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandLevelTroopScorePosition() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandTroopScorePosition() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandMyScorePosition() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandThreatOfMonsterPosition() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattleNewLandRedRegionPosition() {
    notBuiltYet();
    return {};
}

// Calls screenNotBuiltYet, where the rest of these operations call notBuiltYet. The handler is a
// by-value parameter, destroyed on return without being run from here.
void UI_FullPopupBattle::initUI_FullPopupNewLand(Node*, int, MenuHandler) {
    screenNotBuiltYet();
}
