// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"
#include "screens/reports/UI_FullPopupReport.h"

// Empty braces value-initialise the BattlePage; for an enumeration that means the value 0, whether
// or not an enumerator has it.
BattlePage UI_FullPopupReport::getBattleTab() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupReport::selectorConfirmLeaveDungeon(bool) {
    notBuiltYet();
}

void UI_FullPopupReport::selectorLeaveDungeon(bool) {
    notBuiltYet();
}

// The four getters below give value-initialised results, so the next and exit buttons cannot be
// told apart by them.
Point UILayer::getFocusNextDungeonButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusNextDungeonButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusExitDungeonButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusExitDungeonButtonSize() {
    notBuiltYet();
    return {};
}
