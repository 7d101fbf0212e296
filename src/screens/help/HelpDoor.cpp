#include "screens/help/HelpDoor.h"

#include "scene/GameScene.h"

void checkShowEvent() {
    if (g_CurrentScene)
        g_CurrentScene->checkShowEvent();
}

void showEventWithIndex(int index, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->showEventWithIndex(index, fromButton);
}

void hideEvent(bool next, bool fromButton) {
    if (g_CurrentScene)
        g_CurrentScene->hideEvent(next, fromButton);
}

void selectorAttackDungeon() {
    if (g_GameScene)
        g_GameScene->selectorAttackDungeon();
}
