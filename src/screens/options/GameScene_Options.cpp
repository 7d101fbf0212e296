// The scene's part of the options' road: opening, refreshing and closing their popup in the HUD.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"

void GameScene::showFullPopupOption(int mode) {
    callIf(hud_, &UILayer::showFullPopupOption, mode);
}

void GameScene::refreshFullPopupOption() {
    callIf(hud_, &UILayer::refreshFullPopupOption);
}

void GameScene::hideFullPopupOption() {
    callIf(hud_, &UILayer::hideFullPopupOption);
}
