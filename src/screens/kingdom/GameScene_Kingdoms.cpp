// The scene's part of the road of other kingdoms' information and of the flags: the HUD's popups, and the flag
// requests, which stand for KingdomDoor.h.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"

void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    changeAllianceFlag(firstPart, secondPart, jewels);
}

void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    changeKingdomFlag(flag, jewels);
}

void GameScene::showFullPopupKingdomInformationGeneral(int mode) {
    callIf(hud_, &UILayer::showFullPopupKingdomInformationGeneral, mode);
}

void GameScene::hideFullPopupKingdomInformationGeneral() {
    callIf(hud_, &UILayer::hideFullPopupKingdomInformationGeneral);
}

void GameScene::showFullPopupSelectFlag(int mode) {
    callIf(hud_, &UILayer::showFullPopupSelectFlag, mode);
}
