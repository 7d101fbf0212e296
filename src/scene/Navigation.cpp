#include "scene/Navigation.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

void hideMenu() {
    callIf(g_GameScene, &GameScene::hideMenu);
}

void hideSubWindow(SubWindow keep, bool deselect) {
    callIf(g_GameScene, &GameScene::hideSubWindowWithOption, keep, deselect);
}
