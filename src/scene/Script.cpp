#include "scene/Script.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

void startFirstScreenGuide(int guide) {
    if (g_GameScene)
        g_GameScene->startFirstScreenGuide(guide);
}

void checkEndQuestGuide() {
    callIf(g_GameScene, &GameScene::checkEndQuestGuide);
}
