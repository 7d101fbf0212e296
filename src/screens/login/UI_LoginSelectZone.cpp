/*
 * Clears its panel and then asks for the list of game servers in its login form, so every refresh
 * starts empty.
 */
#include "screens/login/UI_LoginSelectZone.h"

#include "screens/login/LoginDoor.h"
#include "screens/worlds/WorldsDoor.h"

UI_LoginSelectZone* UI_LoginSelectZone::allocUI_LoginSelectZone() {
    return makeInit(&UI_LoginSelectZone::initUI_LoginSelectZone);
}

void UI_LoginSelectZone::initUI_LoginSelectZone() {
    initUI_LoginBase(0);
    refresh();
}

void UI_LoginSelectZone::refresh() {
    removeAllChildren();
    showSelectGameServer(kWorldListAtLogin);
}
