// The details of competitions that the player can ask for.
#include "core/NotBuiltYet.h"
#include "scene/GameScene.h"

void OrrimundLayer::showCompetitionDetail(int, bool, OM_Competition*) {
    screenNotBuiltYet();
}

void OrrimundLayer::showCompetitionDetailFromDungeon() {
    screenNotBuiltYet();
}

void OrrimundLayer::showCompetitionDetailWithPannel(int) {
    screenNotBuiltYet();
}

void GameScene::showDungeonEquipBonusHistory() {
    screenNotBuiltYet();
}
