/*
 * Passes the equipment screens' wishes on to the scene, the HUD or the open popup, looked up
 * afresh at each call, so nothing is kept here between calls. Showing and refreshing go through
 * callIf or a null check, and calls meant for one kind of popup depend on that popup being the
 * open one. Only sendEquipSynthesis builds a command itself; it ties the request to its animation
 * through a message switch.
 */
#include "screens/equipment/EquipmentDoor.h"

#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// The notice that no request can wait for its answer now.
constexpr int kNoFreeMsgSwitch = 50001;

} // namespace

// --- Requests ---

void sendEquipSynthesis(OM_Equipment* base, OM_Equipment* material) {
    GameScene* scene = g_GameScene;
    if (!scene || !base || !material || !currentCity())
        return;
    // The base goes with its current step, and the material with its id alone.
    const SFSArray body = cityBody({Long(base->id), Int(base->step), Long(material->id)});
    // The switch must be free before anything is shown: with none left, the notice appears and
    // neither the animation nor the request starts.
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (switchId == kNoMsgSwitch)
        return scene->showNeedSynchronize(kNoFreeMsgSwitch);
    // Cleared before the request leaves, so that the result of an earlier synthesis cannot be
    // taken for this one's. The animation and the request then get the same switchId, which is
    // what links the answer to the animation.
    g_Country->improvementResult = {};
    callIf(getuiLayer(), &UILayer::showAnimationSynthesisEquip, switchId);
    send("equip.synthesis", MsgFlags::Switch, body, switchId);
}

// --- Screens ---

void showFullPopupSynthesisEquip(OM_Equipment* piece) {
    callIf(getuiLayer(), &UILayer::showFullPopupSynthesisEquip, piece);
}

void hideFullPopupBlacksmith() {
    callIf(getuiLayer(), &UILayer::hideFullPopupBlacksmith);
}

void showFullPopupManageHeroFromManageEquip() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromManageEquip);
}

void showExpandMagicStone(Node* sender) {
    callIf(g_GameScene, &GameScene::showExpandMagicStone, sender);
}

void transferEquipment() {
    callIf(g_GameScene, &GameScene::gotoTransfer, TransferOrigin::Equipment, SystemScreen::Equipment);
}

// Both casts have to succeed: the sender must carry a workshop row, and the open popup must be the
// workshop. Otherwise the tap does nothing.
void toggleSelectEquipForNewIntensify(Node* sender) {
    const auto* row = buttonInfoOf<UI_EquipmentUnitForLocal>(sender);
    auto* workshop = dynamic_cast<UI_FullPopupBlacksmithIntensify*>(getUIFullPopup());
    if (row && workshop)
        workshop->toggleSelectEquipForNewIntensify(row->getEquipment());
}

void refreshEquipmentList() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    switch (openFullPopupKind()) {
    case FullPopupKind::ManageHero: return scene->refreshSetEquip();
    // No piece is named here, so the workshop is refreshed with null.
    case FullPopupKind::Blacksmith: return scene->refreshBlacksmithIntensify(nullptr);
    case FullPopupKind::MarketMySaleList: return scene->refreshMySaleListInventory();
    case FullPopupKind::ManageEquipment: return scene->refreshFullPopupManageEquipment();
    case FullPopupKind::SynthesisEquip: return callIf(getuiLayer(), &UILayer::refreshSynthesisEquip);
    default: return;
    }
}

void refreshBlacksmithShop() {
    callIf(g_GameScene, &GameScene::refreshBlacksmithShop);
}

// The blacksmith is tested first because refreshEquipmentList has its own case for it, which would
// ask for the Intensify page instead of the Shop page.
void refreshInventory() {
    if (isFullPopupOpen(FullPopupKind::Blacksmith))
        refreshBlacksmithShop();
    else
        refreshEquipmentList();
}

void hideAlert_NeedRefreshEquipment() {
    callIf(g_GameScene, &GameScene::hideAlert_NeedRefreshEquipment);
}

bool isEquipMode() {
    return callIf(getuiLayer(), &UILayer::isEquipMode);
}

// --- What other screens ask of the open equipment popups ---

OM_Equipment* synthesisTargetEquipment() {
    return callIf(getUIFullPopup(), &UI_FullPopupSynthesisEquip::getTargetEquipment);
}

// A null material is passed on as it is; only the popup's type is checked.
void refreshSynthesisMaterial(OM_Equipment* material) {
    if (auto* popup = dynamic_cast<UI_FullPopupSynthesisEquip*>(getUIFullPopup()))
        popup->refreshMaterial(material);
}

bool isBlacksmithIntensify(const UI_FullPopup* popup) {
    return dynamic_cast<const UI_FullPopupBlacksmithIntensify*>(popup) != nullptr;
}

// The result tells whether the cast succeeded, so a caller can try another page when it is false.
bool startActionForNewTutorial_ForIntensify(UI_FullPopup* popup) {
    auto* intensify = dynamic_cast<UI_FullPopupBlacksmithIntensify*>(popup);
    if (intensify)
        intensify->startActionForNewTutorial_ForIntensify();
    return intensify != nullptr;
}

// --- What the buildings' popups and the city's answers ask of the blacksmith ---

void showBlacksmithShop() {
    callIf(g_GameScene, &GameScene::showBlacksmithShop);
}

void showBlacksmithPopupForIntensify() {
    callIf(g_GameScene, &GameScene::showBlacksmithPopupForIntensify);
}
