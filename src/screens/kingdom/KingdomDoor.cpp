/*
 * Takes the transfers between cities, the renames, the flag changes and the kingdom information
 * from the screens to their requests, and brings the transfer screens up in the HUD. For a
 * transfer, gotoTransfer settles the screen and the cities, askTransfer sends the info command
 * found in kTransferScreens, showTransfer opens the popup through the same table, and sendTransfer
 * sends the matching execution command. The origin travels beside this path in a slot that
 * gotoTransfer writes and showTransfer reads. Renames and flag changes log their jewels only once
 * the send has succeeded.
 */
#include "screens/kingdom/KingdomDoor.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/TransferPopup.h"
#include "screens/kingdom/UI_FullPopupTransferGoldNResources.h"
#include "tables/TamperCheck.h"

namespace {

// Ties a screen to its two commands and to the HUD method that opens it. A screen without such an
// entry can be neither asked for, sent nor shown as a transfer.
struct TransferScreen {
    SystemScreen screen;
    std::string_view infoCommand;
    std::string_view execCommand;
    void (UILayer::*show)(TransferOrigin, int64_t, int64_t);
};

// Human and monster soldiers share both commands, so the requests tell them apart by an extra
// flag.
constexpr TransferScreen kTransferScreens[] = {
    {SystemScreen::Heroes, "move.info.hero", "move.exec.hero", &UILayer::showFullPopupTransferHeroes},
    {SystemScreen::Equipment, "move.info.equip", "move.exec.equip", &UILayer::showFullPopupTransferEquipment},
    {SystemScreen::HumanSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferHumanSoldiers},
    {SystemScreen::MonsterSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferMonsterSoldiers},
    {SystemScreen::GoldAndResources, "move.info.res", "move.exec.res", &UILayer::showFullPopupTransferGoldNResources},
};

// Gives nullptr for screens that are no transfers, such as KingdomInformation and LastUsed; the
// callers then do nothing.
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
    // The send stands first, so a free rename with 0 jewels is still sent. It is just not logged,
    // and neither is one whose send fails.
    if (sendForCountry(command, MsgFlags::Busy, values) && jewels > 0 && g_CurrentScene)
        g_CurrentScene->logJewelUse(command, jewels);
}

// The city that a transfer last started from or led to; forgotten once the kingdom no longer has it.
int64_t rememberedCity(Preference64 slot) {
    const int64_t cityId = getPreference64Config(slot);
    // -1 means that no city is remembered and passes without a lookup. For any other id g_Country
    // is read, so the caller must have checked it. If 812 is stored and the kingdom has no city
    // 812, the slot is reset and -1 returned.
    if (cityId == -1 || g_Country->getCityByID(cityId))
        return cityId;
    setPreference64Config(slot, -1);
    return -1;
}

} // namespace

// --- Requests ---

void openTransfer(SystemScreen screen, int64_t fromCityId, int64_t toCityId) {
    askTransfer(screen, SystemAction::Open, fromCityId, toCityId);
}

void gotoTransfer(TransferOrigin origin, SystemScreen screen) {
    if (!g_Country)
        return;
    // The new tutorial ignores the requested screen and the remembered cities: it leads from the
    // home city to the second land with gold and resources. If either city is missing,
    // exceptionTuto takes over and no transfer opens.
    if (g_bNewTutorial) {
        const OM_City* home = g_Country->getCityByCityType(CityType::Home);
        const OM_City* secondLand = g_Country->getCityByCityType(CityType::Land2);
        if (home && secondLand)
            openTransfer(SystemScreen::GoldAndResources, home->id, secondLand->id);
        else
            exceptionTuto();
        return;
    }

    // Stored ahead of the request because showTransfer reads it when the screen opens.
    setTSlotValue(TSlot::TransferOrigin, origin);
    const int64_t from = rememberedCity(Preference64::TransferSource);
    const int64_t to = rememberedCity(Preference64::TransferDestination);
    // LastUsed has no entry in kTransferScreens, so it must become a real screen here or
    // askTransfer would drop the request.
    if (screen == SystemScreen::LastUsed)
        screen = screenOfCategory(getPreferenceConfig(Preference::TransferCategory));
    openTransfer(screen, from, to);
}

// The action alone says which end of the transfer is to change; no city ids are given.
void stepTransferCity(SystemScreen screen, bool source) {
    askTransfer(screen, source ? SystemAction::SourceChanged : SystemAction::DestinationChanged);
}

void askTransfer(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    // Must come before the table lookup, which has no entry for this screen and would end the
    // call. The action and the cities play no part in this request.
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

void sendTransfer(SystemScreen screen, const TransferRows& rows) {
    const TransferScreen* transfer = transferScreenOf(screen);
    if (!transfer)
        return;
    // Soldiers have a request of their own, since their shared command needs the flag for
    // monsters.
    if (isSoldiers(screen))
        UILayer::requestTransferSoldierExec(transfer->execCommand, rows, screen == SystemScreen::MonsterSoldiers);
    else
        UILayer::requestTransferExec(transfer->execCommand, rows);
}

void transferFromRow(SystemScreen screen, const TransferRows& rows) {
    TransferPopup::transfer(screen, rows);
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

void requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    // The order of the conditions is the order of the work: verify the tables, send, then log. A
    // change for 0 jewels is sent but not logged, and failed tables stop the send itself.
    if (verifyBaseTables() &&
        sendForAlliance("guild.admin.flag", MsgFlags::Busy, {Int(firstPart), Int(secondPart), Int(jewels)}) &&
        jewels > 0 && g_CurrentScene)
        g_CurrentScene->logJewelUse("guild.admin.flag", jewels);
}

void requestChangeCountryFlag(int flag, int jewels) {
    if (verifyBaseTables() && sendForCountry("country.flag", MsgFlags::Busy, {Int(flag), Int(jewels)}) && jewels > 0 &&
        g_CurrentScene)
        g_CurrentScene->logJewelUse("country.flag", jewels);
}

// --- Screens ---

void showTransfer(SystemScreen screen, int64_t fromCityId, int64_t toCityId) {
    const TransferScreen* transfer = transferScreenOf(screen);
    // The table holds a pointer to a member function, so it needs a live HUD to be called on. The
    // slot keeps the origin as a plain number, hence the cast back.
    if (UILayer* layer = getuiLayer(); layer && transfer)
        (layer->*transfer->show)(static_cast<TransferOrigin>(getTSlotValue(TSlot::TransferOrigin)), fromCityId,
                                 toCityId);
}

void hideFullPopupKingdomInformationGeneral() {
    callIf(getuiLayer(), &UILayer::hideFullPopupKingdomInformationGeneral);
}

void doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (UILayer* hud = getuiLayer())
        hud->doActionSystemMenu(screen, action, fromCityId, toCityId);
}

void refreshOpenTransferPopup(FullPopupKind kind) {
    const bool transfer = kind == FullPopupKind::TransferHeroes || kind == FullPopupKind::TransferEquipment ||
                          kind == FullPopupKind::TransferHumanSoldiers ||
                          kind == FullPopupKind::TransferMonsterSoldiers ||
                          kind == FullPopupKind::TransferGoldNResources;
    UILayer* hud = getuiLayer();
    // The cities come from the country's current transfer, not from the remembered preferences. A
    // popup that is not open is left alone.
    if (transfer && hud && g_Country && isFullPopupOpen(kind))
        hud->refreshFullPopupTransfer(g_Country->transferFromCityId, g_Country->transferToCityId);
}

bool setInitTransferQtyForNewTutorial(UI_FullPopup* popup) {
    // A null popup or one of another kind makes the cast yield null, so the method changes nothing
    // and returns false.
    auto* gold = dynamic_cast<UI_FullPopupTransferGoldNResources*>(popup);
    if (gold)
        gold->setInitTransferQtyForNewTutorial();
    return gold != nullptr;
}

// --- What the buildings' popups and the city's answers ask of the kingdoms ---

void showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    callIf(g_GameScene, &GameScene::showConfirmVisitOtherCountry, countryId, name);
}
