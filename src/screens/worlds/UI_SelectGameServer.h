// The list of the zones in which one can play, the player's own at the top.
#pragma once

#include "screens/shared/popups/ListDialog.h"
#include "screens/worlds/WorldsDoor.h"

class UI_SelectGameServer final : public ListDialog {
public:
    static UI_SelectGameServer* allocUI_SelectGameServer(int mode);
    void initUI_SelectGameServer(int mode);

    void setupPage();

private:
    void selectorClose();

    int mode_ = kWorldListAtLogin;
};
