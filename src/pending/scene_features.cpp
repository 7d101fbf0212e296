// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "scene/GameScene.h"
#include "scene/OrrimundLayer.h"

// The spelling is part of the interface: declaration, definition and callers have to change
// together.
void GameScene::refrehUnlockedSoldierInfo() {
    notBuiltYet();
}

// The node is null, so a caller has to test it before adding it to a parent.
Node* GameScene::refreshStatInfoNodeForUnlockedSolder(int) {
    notBuiltYet();
    return {};
}

void GameScene::showUnlockedSoldierInfo(const RowList&) {
    notBuiltYet();
}

// The array type fixes the count at five ints; a std::array of another size does not compile.
void OrrimundLayer::refreshHelpForHeroStatFactor(OM_HeroOfCity*, const std::array<int, 5>&) {
    notBuiltYet();
}

void OrrimundLayer::refreshRemainTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageDown() {
    notBuiltYet();
}

void OrrimundLayer::selectorChangeDungeonStageUp() {
    notBuiltYet();
}

// The Row comes by value, whereas showUnlockedSoldierInfo takes its list by reference.
void OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo(Row) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipment(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForEquipmentWithEquipmentInfo(OM_Equipment*, Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStat(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForHeroStatFactor(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForRecommendSoldierSet(Node*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForRentalEquipment(Node*) {
    notBuiltYet();
}

// A uint8_t holds 0 to 255, so a larger int wraps on the way in: 256 arrives as 0.
void OrrimundLayer::showHelpForSetTroops(uint8_t, OM_HeroOfCity*) {
    notBuiltYet();
}

void OrrimundLayer::showHelpForSetTroopsFromSetTroopAddedStatNode(Node*) {
    notBuiltYet();
}

// Starts no timer of its own.
void OrrimundLayer::startRefreshTimeForBuffAniOfTroopStatHelp() {
    notBuiltYet();
}
