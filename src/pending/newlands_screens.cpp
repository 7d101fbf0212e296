// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/newlands/UI_6thDungeonInfoPopup.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "screens/newlands/UI_NewLandGuideNode.h"

// Empty braces make the returned pointer null, so a caller has to test it before use. The int has
// no name because the body reads nothing from it.
UI_6thDungeonInfoPopup* UI_6thDungeonInfoPopup::allocUI_6thDungeonInfoPopup(int) {
    notBuiltYet();
    return {};
}

// For an int the empty braces give 0.
int UI_6thDungeonInfoPopup::checkMissingResource() {
    notBuiltYet();
    return {};
}

// The bool comes out false, so by this answer the cost is not short, whatever the player holds.
bool UI_6thDungeonInfoPopup::isNotEnoughCostFor6thDungeon() const {
    notBuiltYet();
    return {};
}

// False as well, independent of the check of the cost above.
bool UI_6thDungeonInfoPopup::isNotEnoughJewelFor6thDungeon() const {
    notBuiltYet();
    return {};
}

void UI_6thDungeonInfoPopup::refreshCostColor() {
    notBuiltYet();
}

void UI_6thDungeonInfoPopup::refreshCostJewelColor() {
    notBuiltYet();
}

UI_6thDungeonStatusBar* UI_6thDungeonStatusBar::allocUI_6thDungeonStatusBar(int) {
    notBuiltYet();
    return {};
}

void UI_6thDungeonStatusBar::refresh() {
    notBuiltYet();
}

// Takes no argument, unlike the two factories above, but gives null in the same way.
UI_New6thLandUI* UI_New6thLandUI::allocUI_New6thLandUI() {
    notBuiltYet();
    return {};
}

void UI_New6thLandUI::refreshCurrentCityFor6thLand() {
    notBuiltYet();
}

void UI_New6thLandUI::remove6thLandLockUI(int) {
    notBuiltYet();
}

void UI_New6thLandUI::repositioningFocusSprite() {
    notBuiltYet();
}

void UI_New6thLandUI::show6thLandMainMenu(bool) {
    notBuiltYet();
}

UI_NewLandGuideNode* UI_NewLandGuideNode::allocUI_NewLandGuideNode(int) {
    notBuiltYet();
    return {};
}
