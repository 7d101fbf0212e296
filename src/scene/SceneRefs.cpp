/*
 * Wraps plain functions as handlers bound to whichever scene pointer is set when the handler is
 * made, not when it fires.
 */
#include "scene/SceneRefs.h"

#include "core/Assert.h"
#include "scene/GameScene.h"

Scene* NSClassFromString(std::string_view name) {
    if (!expect(name == "GameScene"))
        return nullptr;
    return GameScene::scene();
}

Node* gameSceneNode() {
    // Turning the pointer into a Node* needs the full declaration of GameScene, which callers of
    // this function can do without.
    return g_GameScene;
}

NodeCallback withGameScene(void (*function)()) {
    return {g_GameScene, [function] { function(); }};
}

NodeCallback withGameScene(void (*function)(Node* sender)) {
    return {g_GameScene, [function](Node* sender) { function(sender); }};
}

NodeCallback withScene(void (*function)()) {
    return {g_CurrentScene, [function] { function(); }};
}

NodeCallback withScene(void (*function)(Node* sender)) {
    return {g_CurrentScene, [function](Node* sender) { function(sender); }};
}
