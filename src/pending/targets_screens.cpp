// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"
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

Point UILayer::getFocusBattleNewLandAttackButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusBattleNewLandAttackButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusEnterDungeonButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEnterDungeonButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusScoutCityButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusScoutCityButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusAttackCityButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusAttackCityButtonSize() {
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

Point UILayer::getFocusBattlePvpFilter2Position() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusBattlePvpRefreshButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusBattlePvpRefreshButtonSize() {
    notBuiltYet();
    return {};
}
