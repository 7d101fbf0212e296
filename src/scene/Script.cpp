#include "scene/Script.h"

#include "scene/CallIf.h"
#include "scene/GameScene.h"

void doNextScript() {
    callIf(g_GameScene, &GameScene::doNextScript);
}

void exceptionTuto() {
    callIf(g_GameScene, &GameScene::exceptionTuto);
}

void startFirstScreenGuide(int guide) {
    if (g_GameScene)
        g_GameScene->startFirstScreenGuide(guide);
}

void checkEndQuestGuide() {
    callIf(g_GameScene, &GameScene::checkEndQuestGuide);
}
