// The scene's part of the kingdom's road: its forwarders to the HUD's system menu and the way into a transfer
// screen.
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"

// This form names cities and has no rows, hence the nullptr. The overload that takes rows does the
// reverse and passes -1 for both cities.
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

// Fixes the screen to KingdomInformation, leaving just the action to the caller.
void GameScene::showFullPopupKingdomInformation(SystemAction action) {
    doActionSystemMenu(SystemScreen::KingdomInformation, action);
}

// The :: reaches the free function instead of calling this method again. Unlike the forwarders
// above, this one does not test hud_, since the free function starts by choosing cities and
// sending a request.
void GameScene::gotoTransfer(TransferOrigin origin, SystemScreen screen) {
    ::gotoTransfer(origin, screen);
}
