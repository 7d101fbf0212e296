#include "screens/help/HelpDoor.h"

#include "scene/GameScene.h"

void hideEvent(bool next, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->hideEvent(next, fromButton);
}

void selectorAttackDungeon() {
    if (g_GameScene)
        g_GameScene->selectorAttackDungeon();
}
