// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/targets/UI_FullPopupBattle.h"

BattlePage UI_FullPopupBattle::getCurrentPage() const {
    notBuiltYet();
    return {};
}

int UI_FullPopupBattle::getSelectedNewLandType() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupBattle::goAheadAttackNewLand(int) {
    notBuiltYet();
}

bool UI_FullPopupBattle::isAnimatingSelectDungeon() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupBattle::refreshKingdomListFullPopupBattle(std::int64_t, bool) {
    notBuiltYet();
}

void UI_FullPopupBattle::refreshNewLandMonsterInfo(int) {
    notBuiltYet();
}

void UI_FullPopupBattle::refreshNewLandThreatGage(int) {
    notBuiltYet();
}
