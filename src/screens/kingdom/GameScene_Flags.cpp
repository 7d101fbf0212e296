// The scene's part of the flags' road: its requests stand for KingdomDoor.h.
#include "scene/GameScene.h"
#include "screens/kingdom/KingdomDoor.h"

void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    changeAllianceFlag(firstPart, secondPart, jewels);
}

void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    changeKingdomFlag(flag, jewels);
}
