#include "screens/equipment/EquipmentDoor.h"

#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"

namespace {

// The notice that no request can wait for its answer now.
constexpr int kNoFreeMsgSwitch = 50001;

} // namespace

// --- Requests ---

void synthesiseEquipment(OM_Equipment* base, OM_Equipment* material) {
    GameScene* scene = g_GameScene;
    if (!scene || !base || !material || !currentCity())
        return;
    const SFSArray body = cityBody({Long(base->id), Int(base->step), Long(material->id)});
    const int switchId = g_Country->getEmptyMsgSwitch();
    if (switchId == kNoMsgSwitch)
        return scene->showNeedSynchronize(kNoFreeMsgSwitch);
    g_Country->improvementResult = {};
    callIf(getuiLayer(), &UILayer::showAnimationSynthesisEquip, switchId);
    send("equip.synthesis", MsgFlags::Switch, body, switchId);
}

// --- Screens ---

void showEquipmentSynthesis(OM_Equipment* piece) {
    callIf(getuiLayer(), &UILayer::showFullPopupSynthesisEquip, piece);
}

void hideBlacksmith() {
    callIf(getuiLayer(), &UILayer::hideFullPopupBlacksmith);
}

void showHeroesFromEquipment() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromManageEquip);
}

void offerMagicStoneSlot(Node* sender) {
    callIf(g_GameScene, &GameScene::showExpandMagicStone, sender);
}

void transferEquipment() {
    callIf(g_GameScene, &GameScene::gotoTransfer, TransferOrigin::Equipment, SystemScreen::Equipment);
}

void toggleWorkshopRow(Node* sender) {
    callIf(g_CurrentScene, &OrrimundLayer::toggleSelectEquipForNewIntensify, sender);
}

void refreshEquipmentList() {
    callIf(g_GameScene, &GameScene::refreshEquipmentList);
}

void refreshBlacksmithShop() {
    callIf(g_GameScene, &GameScene::refreshBlacksmithShop);
}

void refreshInventory() {
    callIf(g_GameScene, &GameScene::refreshInventory);
}

void askEquipmentAgain() {
    callIf(g_GameScene, &GameScene::hideAlert_NeedRefreshEquipment);
}

bool isHeroEquipmentShown() {
    return callIf(getuiLayer(), &UILayer::isEquipMode);
}
