// The running scene as seen by code that only asks whether it is there, or hands a handler bound to it to a button.
// Calling into the scene goes through the light doors beside this one (Alerts.h, Navigation.h, CityRefresh.h,
// Script.h, HelpTips.h), so that a screen need not include the scene's whole declaration.
#pragma once

#include "engine/Callback.h"

#include <string_view>

class GameScene;
class OrrimundLayer;
class Scene;

// The running scene, from its creation on.
extern OrrimundLayer* g_CurrentScene;
// The scene while the player is in the game; null during the login.
extern GameScene* g_GameScene;
// The same as a plain node, for the screens and their creators that take the scene as their target.
Node* gameSceneNode();

// A new scene of the class so named, ready to run. The game has one, "GameScene": any other name is reported and gives
// null.
Scene* NSClassFromString(std::string_view name);

// A handler bound to the scene in the game, as {g_GameScene, &GameScene::name} is: it does nothing once the scene is
// gone, and is empty while there is none.
NodeCallback withGameScene(void (*function)());
NodeCallback withGameScene(void (*function)(Node* sender));
// The same, bound to the running scene, as {g_CurrentScene, &OrrimundLayer::name} is.
NodeCallback withScene(void (*function)());
NodeCallback withScene(void (*function)(Node* sender));
