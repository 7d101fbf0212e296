// Small services for single screens: particles, the 6th land's dungeon panel, and the closing of popups that other
// features open.
#include "core/Globals.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/competition/UI_SetAllianceEnemy.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/map/ParticleLayer.h"
#include "screens/newlands/UI_6thDungeonInfoPopup.h"
#include "screens/newlands/UI_6thDungeonStatusBar.h"
#include "screens/newlands/UI_New6thLandUI.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr double kCentredParticleScale = 1.5;

} // namespace

// --- Particles ---

ParticleLayer* OrrimundLayer::showParticle(const std::string& file, Node* parent, int zOrder, int tag, double scale,
                                           Point anchor, Point position) {
    if (!parent)
        return nullptr;
    callIf(parent->childByTag(tag), &ParticleSystem::stopEmitting);
    parent->removeChildByTag(tag);

    auto* emitter = place(parent, ParticleLayer::particleWithFile(file), anchor, position, zOrder);
    if (emitter) {
        emitter->setScale(static_cast<float>(scale));
        emitter->setTag(tag);
    }
    return emitter;
}

ParticleLayer* OrrimundLayer::showParticle(const std::string& file, int tag) {
    return showParticle(file, this, SceneZ::kParticle, tag, gfScaleForClipping * kCentredParticleScale, kAnchorCentre,
                        windowCentre());
}

// --- 6th-land dungeon information ---

// The status bar hangs below the panel of the city whose troops fight, which takes the top right corner.
constexpr float kStatusBarDrop = 96;

void OrrimundLayer::show6thDungeonInfo() {
    hide6thDungeonInfo();
    if (!g_6thDungeonSelected || !sixthLand_)
        return;

    const int dungeonId = g_6thDungeonSelected->id;
    const Size window = windowSize();
    sixthDungeonInfo_.adopt(place(sixthLand_.get(), UI_6thDungeonInfoPopup::allocUI_6thDungeonInfoPopup(dungeonId),
                                  kAnchorBottom, {window.width / 2, 100}));
    UI_SetAllianceEnemy::showFrameNodeAni(sixthDungeonInfo_.get());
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

bool OrrimundLayer::isNotEnoughCostFor6thDungeon() const {
    return callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::isNotEnoughCostFor6thDungeon);
}

bool OrrimundLayer::isNotEnoughJewelFor6thDungeon() const {
    return callIf(sixthDungeonInfo_, &UI_6thDungeonInfoPopup::isNotEnoughJewelFor6thDungeon);
}

// --- Popups that other features open ---

UI_ConfirmUseItem* OrrimundLayer::getConfirmUseItem() const {
    return useItem_.get();
}

void OrrimundLayer::hideConfirmForEquipRental() {
    equipRental_.hide();
}
