#include "screens/kingdom/KingdomDoor.h"

#include "core/Slots.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"

namespace {

struct TransferScreen {
    SystemScreen screen;
    std::string_view infoCommand;
    std::string_view execCommand;
    void (UILayer::*show)(TransferOrigin, int64_t, int64_t);
};

constexpr TransferScreen kTransferScreens[] = {
    {SystemScreen::Heroes, "move.info.hero", "move.exec.hero", &UILayer::showFullPopupTransferHeroes},
    {SystemScreen::Equipment, "move.info.equip", "move.exec.equip", &UILayer::showFullPopupTransferEquipment},
    {SystemScreen::HumanSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferHumanSoldiers},
    {SystemScreen::MonsterSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferMonsterSoldiers},
    {SystemScreen::GoldAndResources, "move.info.res", "move.exec.res", &UILayer::showFullPopupTransferGoldNResources},
};

const TransferScreen* transferScreenOf(SystemScreen screen) {
    for (const TransferScreen& transfer : kTransferScreens)
        if (transfer.screen == screen)
            return &transfer;
    return nullptr;
}

bool isSoldiers(SystemScreen screen) {
    return screen == SystemScreen::HumanSoldiers || screen == SystemScreen::MonsterSoldiers;
}

void sendRename(std::string_view command, const SFSArray& values, int jewels) {
    if (sendForCountry(command, MsgFlags::Busy, values) && jewels > 0 && g_CurrentScene)
        g_CurrentScene->logJewelUse(command, jewels);
}

UILayer* hud() {
    return g_GameScene ? g_GameScene->getuiLayer() : nullptr;
}

} // namespace

// --- Requests ---

void openTransfer(SystemScreen screen, int64_t fromCityId, int64_t toCityId) {
    askTransfer(screen, SystemAction::Open, fromCityId, toCityId);
}

void stepTransferCity(SystemScreen screen, bool source) {
    askTransfer(screen, source ? SystemAction::SourceChanged : SystemAction::DestinationChanged);
}

void askTransfer(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (screen == SystemScreen::KingdomInformation)
        return askKingdomInformation();
    const TransferScreen* transfer = transferScreenOf(screen);
    if (!transfer)
        return;
    if (isSoldiers(screen))
        UILayer::requestTransferSoldierInfo(transfer->infoCommand, action, fromCityId, toCityId,
                                            screen == SystemScreen::MonsterSoldiers);
    else
        UILayer::requestTransferInfo(transfer->infoCommand, action, fromCityId, toCityId);
}

void sendTransfer(SystemScreen screen, const SFSArray& rows) {
    const TransferScreen* transfer = transferScreenOf(screen);
    if (!transfer)
        return;
    if (isSoldiers(screen))
        UILayer::requestTransferSoldierExec(transfer->execCommand, &rows, screen == SystemScreen::MonsterSoldiers);
    else
        UILayer::requestTransferExec(transfer->execCommand, &rows);
}

void askKingdomInformation() {
    sendForCountry("country.info.general2", MsgFlags::Busy);
}

void renameKingdom(const std::string& name, int jewels) {
    sendRename("country.name", {Utf(name), Int(jewels)}, jewels);
}

void renameCity(int64_t cityId, const std::string& name, int jewels) {
    sendRename("city.name", {Long(cityId), Utf(name), Int(jewels)}, jewels);
}

// --- Screens ---

void showTransfer(SystemScreen screen, int64_t fromCityId, int64_t toCityId) {
    const TransferScreen* transfer = transferScreenOf(screen);
    if (UILayer* layer = hud(); layer && transfer)
        (layer->*transfer->show)(static_cast<TransferOrigin>(getTSlotValue(TSlot::TransferOrigin)), fromCityId,
                                 toCityId);
}

void showKingdomInformation() {
    if (UILayer* layer = hud())
        layer->showFullPopupKingdomInformation();
}

// --- What a transfer screen needs of the rest of the game ---

void refuseTransfer(int errorCode) {
    callIf(g_CurrentScene, &OrrimundLayer::showAlertWithErrorCode, errorCode);
}

void hideTutorialMenu() {
    callIf(g_GameScene, &GameScene::hideMenu);
}

void nextTutorialStep() {
    callIf(g_GameScene, &GameScene::doNextScript);
}

void abortTutorial() {
    callIf(g_GameScene, &GameScene::exceptionTuto);
}
