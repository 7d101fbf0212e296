/*
 * Passes requests about the list of worlds on to the current scene, so that callers need not
 * include the scene's class.
 */
#include "screens/worlds/WorldsDoor.h"

#include "scene/OrrimundLayer.h"
#include "scene/SceneRefs.h"

void showSelectGameServer(int mode) {
    if (g_CurrentScene)
        g_CurrentScene->showSelectGameServer(mode);
}

void hideSelectGameServer(bool restart) {
    if (g_CurrentScene)
        g_CurrentScene->hideSelectGameServer(restart);
}

void removePreviousUI() {
    if (g_CurrentScene)
        g_CurrentScene->removePreviousUI();
}
