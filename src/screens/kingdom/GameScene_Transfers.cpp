// The scene's part of the kingdom's road: its forwarders to the HUD's system menu, the way into a transfer screen,
// and the redraw of an open one.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"

void GameScene::doActionSystemMenu(int kind, int action, int64_t fromCityId, int64_t toCityId) {
    if (hud_)
        hud_->doActionSystemMenu(kind, action, fromCityId, toCityId, nullptr);
}

void GameScene::doActionSystemMenu(int kind, int action, const SFSArray* rows) {
    if (hud_)
        hud_->doActionSystemMenu(kind, action, -1, -1, rows);
}

void GameScene::doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (hud_)
        hud_->doActionSystemMenu(screen, action, fromCityId, toCityId);
}

void GameScene::doActionSystemMenu(SystemScreen screen, SystemAction action, const TransferRows& rows) {
    if (hud_)
        hud_->doActionSystemMenu(screen, action, rows);
}

void GameScene::doActionSystemMenu(SystemScreen screen, SystemAction action, const Rename& rename) {
    if (hud_)
        hud_->doActionSystemMenu(screen, action, rename);
}

// A city's own refresh redraws the transfer screen of that kind, when it is the one open, from the two cities that
// the country keeps for it.
void GameScene::refreshOpenTransferPopup(FullPopupKind kind) {
    const bool transfer = kind == FullPopupKind::TransferHeroes || kind == FullPopupKind::TransferEquipment ||
                          kind == FullPopupKind::TransferHumanSoldiers ||
                          kind == FullPopupKind::TransferMonsterSoldiers ||
                          kind == FullPopupKind::TransferGoldNResources;
    if (transfer && hud_ && g_Country && isFullPopupOpen(kind))
        hud_->refreshFullPopupTransfer(g_Country->transferFromCityId, g_Country->transferToCityId);
}

void GameScene::showFullPopupKingdomInformation(SystemAction action) {
    doActionSystemMenu(SystemScreen::KingdomInformation, action);
}

void GameScene::gotoTransfer(TransferOrigin origin, SystemScreen screen) {
    ::gotoTransfer(origin, screen);
}
