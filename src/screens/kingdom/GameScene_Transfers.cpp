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

namespace {

// The city that a transfer last started from or led to; forgotten once the kingdom no longer has it.
int64_t rememberedCity(Preference64 slot) {
    const int64_t cityId = getPreference64Config(slot);
    if (cityId == -1 || g_Country->getCityByID(cityId))
        return cityId;
    setPreference64Config(slot, -1);
    return -1;
}

} // namespace

void GameScene::doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    callIf(hud_, &UILayer::doActionSystemMenu, screen, action, fromCityId, toCityId, nullptr);
}

void GameScene::doActionSystemMenu(SystemScreen screen, SystemAction action, const SFSArray& rows) {
    callIf(hud_, &UILayer::doActionSystemMenu, screen, action, -1, -1, &rows);
}

// A city's own refresh redraws the transfer screen of that kind, when it is the one open, from the two cities that
// the country keeps for it.
void GameScene::refreshOpenTransferPopup(FullPopupKind kind) {
    if (!hud_ || !g_Country || !isFullPopupOpen(kind))
        return;
    const int64_t from = g_Country->transferFromCityId;
    const int64_t to = g_Country->transferToCityId;
    switch (kind) {
    case FullPopupKind::TransferHeroes: hud_->refreshFullPopupTransferHeroes(from, to); break;
    case FullPopupKind::TransferEquipment: hud_->refreshFullPopupTransferEquipment(from, to); break;
    case FullPopupKind::TransferHumanSoldiers: hud_->refreshFullPopupTransferHumanSoldiers(from, to); break;
    case FullPopupKind::TransferMonsterSoldiers: hud_->refreshFullPopupTransferMonsterSoldiers(from, to); break;
    case FullPopupKind::TransferGoldNResources: hud_->refreshFullPopupTransferGoldNResources(from, to); break;
    default: break;
    }
}

void GameScene::showFullPopupKingdomInformation(SystemAction action) {
    doActionSystemMenu(SystemScreen::KingdomInformation, action);
}

void GameScene::gotoTransfer(TransferOrigin origin, SystemScreen screen) {
    if (!g_Country)
        return;
    if (g_bNewTutorial) {
        const OM_City* home = g_Country->getCityByCityType(CityType::Home);
        const OM_City* secondLand = g_Country->getCityByCityType(CityType::Land2);
        if (home && secondLand)
            openTransfer(SystemScreen::GoldAndResources, home->id, secondLand->id);
        else
            exceptionTuto();
        return;
    }

    setTSlotValue(TSlot::TransferOrigin, origin);
    const int64_t from = rememberedCity(Preference64::TransferSource);
    const int64_t to = rememberedCity(Preference64::TransferDestination);
    if (screen == SystemScreen::LastUsed) {
        // The stored category comes from a file; one that names no screen is taken for the last, gold.
        constexpr int kGoldCategory = 4;
        int category = getPreferenceConfig(Preference::TransferCategory);
        if (category < 0 || category > kGoldCategory)
            category = kGoldCategory;
        screen = static_cast<SystemScreen>(category + 1);
    }
    openTransfer(screen, from, to);
}
