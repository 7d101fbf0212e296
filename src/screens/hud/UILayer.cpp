#include "screens/hud/UILayer.h"

#include "screens/hud/HudDoor.h"

UILayer* UILayer::create() {
    return makeInit(&UILayer::init);
}

// The widgets may call the scene while they are being made, so it must know its HUD by then. Each feature makes its
// own: the city its menus, panels and side windows, the buildings the bars that place and move one.
void UILayer::init() {
    setUILayer(this);
    addMenus();
    addBuildingMenus();
    addPanels();
    addSideWindows();
    makeCompetitionUI();
    stackPanels();
}
