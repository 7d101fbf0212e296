// The base layer's part of the 6th land's road: the information on the dungeon chosen on the land's map, and the
// status bar of the troops that would fight there.
#include "core/Globals.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/newlands/UI_6thDungeonInfoPopup.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "widgets/layout/Layout.h"

namespace {

// The status bar hangs below the panel of the city whose troops fight, which takes the top right corner.
constexpr float kStatusBarDrop = 96;

} // namespace

void OrrimundLayer::show6thDungeonInfo() {
    hide6thDungeonInfo();
    if (!g_6thDungeonSelected || !sixthLand_)
        return;

    const int dungeonId = g_6thDungeonSelected->id;
    const Size window = windowSize();
    sixthDungeonInfo_.adopt(place(sixthLand_.get(), UI_6thDungeonInfoPopup::allocUI_6thDungeonInfoPopup(dungeonId),
                                  kAnchorBottom, {window.width / 2, 100}));
    showFrameNodeAni(sixthDungeonInfo_.get());
    sixthDungeonStatusBar_.adopt(place(sixthLand_.get(), UI_6thDungeonStatusBar::allocUI_6thDungeonStatusBar(dungeonId),
                                       kAnchorTop, {window.width / 2, window.height - kStatusBarDrop}));
    sixthLand_->repositioningFocusSprite();
}

void OrrimundLayer::hide6thDungeonInfo() {
    sixthDungeonInfo_.hide();
    sixthDungeonStatusBar_.hide();
}

void OrrimundLayer::refresh6thDungeonInfoCostColor() {
    callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::refreshCostColor);
}

// The jewel price's colour, once the jewel shop has closed.
void OrrimundLayer::refresh6thDungeonInfoJewelColor() {
    callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::refreshCostJewelColor);
}

// 0, or the error code with which the attack offers to buy the missing costs with jewels.
int OrrimundLayer::checkMissingResourceFor6thDungeon() {
    return callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::checkMissingResource);
}

bool OrrimundLayer::isNotEnoughCostFor6thDungeon() const {
    return callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::isNotEnoughCostFor6thDungeon);
}

bool OrrimundLayer::isNotEnoughJewelFor6thDungeon() const {
    return callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::isNotEnoughJewelFor6thDungeon);
}
