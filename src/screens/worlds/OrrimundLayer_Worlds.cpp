// The base layer's section for the list of worlds, which the login and the options open over the login's screens.
#include "app/GameApplication.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/worlds/UI_SelectGameServer.h"

void OrrimundLayer::showSelectGameServer(int mode) {
    hideSelectGameServer(false);
    gameServerList_.show(this, atOrigin(UI_SelectGameServer::allocUI_SelectGameServer(mode)), SceneZ::kLoginScreen);
    hideGameTitleLogo();
}

void OrrimundLayer::hideSelectGameServer(bool restart) {
    gameServerList_.hide();
    if (restart)
        application().startULM();
}
