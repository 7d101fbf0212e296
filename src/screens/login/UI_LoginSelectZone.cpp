#include "screens/login/UI_LoginSelectZone.h"

#include "screens/login/LoginDoor.h"
#include "screens/login/UI_SelectGameServer.h"

UI_LoginSelectZone* UI_LoginSelectZone::allocUI_LoginSelectZone() {
    auto* panel = make<UI_LoginSelectZone>();
    panel->initUI_LoginSelectZone();
    return panel;
}

void UI_LoginSelectZone::initUI_LoginSelectZone() {
    initUI_LoginBase(0);
    refresh();
}

void UI_LoginSelectZone::refresh() {
    removeAllChildren();
    showSelectGameServer(UI_SelectGameServer::kAtLogin);
}
