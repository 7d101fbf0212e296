// The scene's part of the equipment's road: the hero's equipment page, the equipment list, the synthesis and the
// blacksmith. Some names stand for a step of EquipmentDoor.h; the rest go straight to the HUD.
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/equipment/UI_ExpandMagicStoneSlot.h"
#include "screens/hud/UILayer.h"
#include "tables/TamperCheck.h"
#include "widgets/menus/ButtonInfo.h"

// --- Equipment ---

void GameScene::showFullPopupSetEquip(OM_HeroOfCity* hero) {
    callIf(hud_, &UILayer::showFullPopupSetEquip, hero);
    deselectBuilding();
}

void GameScene::refreshSetEquip() {
    callIf(hud_, &UILayer::refreshSetEquip);
    deselectBuilding();
}

void GameScene::showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon) {
    callIf(hud_, &UILayer::showEquipmentInfoForSetEquip, sender, icon);
}

void GameScene::refreshFullPopupManageEquipment() {
    callIf(hud_, &UILayer::refreshFullPopupManageEquipment);
    deselectBuilding();
}

void GameScene::showFullPopupSynthesisEquip(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::showFullPopupSynthesisEquip, equipment);
}

// The leading :: picks the free function of the same name; without it the method would call itself
// without end. The free function comes back to the scene through other methods, such as
// refreshSetEquip, so the two do not loop.
void GameScene::refreshEquipmentList() {
    ::refreshEquipmentList();
}

void GameScene::refreshInventory() {
    ::refreshInventory();
}

// --- Blacksmith ---

void GameScene::showBlacksmithShop() {
    callIf(hud_, &UILayer::showFullPopupBlacksmith, BlacksmithPage::Shop, nullptr);
    deselectBuilding();
}

// The tutorial's menu is hidden before the page opens, and the next script is started only
// afterwards, with a delay of 0.5, so that it follows the call that opens the workshop.
void GameScene::showBlacksmithPopupForIntensify() {
    hideMenuInNewTutorial();
    callIf(hud_, &UILayer::showFullPopupBlacksmith, BlacksmithPage::Intensify, nullptr);
    deselectBuilding();
    if (g_bNewTutorial)
        doNextScriptWithDelay(0.5);
}

void GameScene::refreshBlacksmithShop() {
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Shop, nullptr);
    deselectBuilding();
}

// The piece is handed to the workshop when that page is open; null names none.
void GameScene::refreshBlacksmithIntensify(OM_Equipment* equipment) {
    callIf(hud_, &UILayer::refreshFullpopupBlaksmith, BlacksmithPage::Intensify, equipment);
    deselectBuilding();
}

void GameScene::hideFullPopupBlacksmith() {
    callIf(hud_, &UILayer::hideFullPopupBlacksmith);
}

void GameScene::sendEquipSynthesis(OM_Equipment* base, OM_Equipment* material) {
    ::sendEquipSynthesis(base, material);
}

// --- Requests about the city's equipment ---

void GameScene::sendRequestCityInfoEquipment() {
    hideAlert();
    deselectBuilding();
    sendForCity("city.info.equip", MsgFlags::Busy);
}

void GameScene::hideAlert_NeedRefreshEquipment() {
    sendRequestCityInfoEquipment();
}

// The capacity sent is the present one, not the wanted one. Without a current city nothing is
// sent.
void GameScene::requestExpandInventorySlot(PayKind pay) {
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.equip", MsgFlags::Busy, {Int(city->equipmentCapacity), Int(pay)});
}

// --- The slots of magic stones ---

void GameScene::showExpandMagicStone(Node* sender) {
    // The content is used twice: as the body of the confirmation and as its button info. The
    // second use is how sendExpandMagicStone finds the stone and the cost again from its sender.
    auto* content = UI_ExpandMagicStoneSlot::allocUI_ExpandMagicStoneSlot(tagOf(sender));
    showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20140916_024"), content,
                         {this, &GameScene::sendExpandMagicStone}, {this, &GameScene::selectorCloseConfirm},
                         {.info = content});
}

void GameScene::sendExpandMagicStone(Node* sender) {
    const auto* content = buttonInfoOf<UI_ExpandMagicStoneSlot>(sender);
    // When the jewels do not suffice, the method returns before it closes the confirmation.
    if (!content || !checkJewels(content->getCostJewel()))
        return;
    // The stone is copied out before the confirmation closes, because the content is part of that
    // confirmation and must not be read after it.
    const int stone = content->getStoneType();
    selectorCloseConfirm();
    // The tables are checked after the closing, so a failed check leaves no confirmation on screen
    // and sends nothing. The slot count sent is the one held now, before the new slot.
    if (verifyBaseTables())
        sendForCountry("item.slot", MsgFlags::Busy, {Int(stone), Int(g_Country->getItemSlotCount(stone))});
}
