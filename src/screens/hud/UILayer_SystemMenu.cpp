/*
 * Turns a system menu choice, given as a screen and an action, into a popup or a server request.
 * doActionSystemMenu handles the renames and the kingdom screen itself and looks up the transfer
 * screens in kTransferScreens. The request methods build positional message bodies, whose city
 * ends come from setFromToCityInfo. That method also reads the transfer cities kept in g_Country
 * and writes preferences, so asking for the ends has side effects.
 */
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/OrrimundLayer.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"

namespace {

// Named because requestTransferExec compares its command with this one to decide whether tutorial
// progress goes along.
constexpr std::string_view kMoveResources = "move.exec.res";

struct TransferScreen {
    SystemScreen screen;
    std::string_view infoCommand;
    std::string_view execCommand;
    void (UILayer::*show)(TransferOrigin, int64_t, int64_t);
};

// Both soldier screens use the same two commands. The server can tell them apart only by the
// monsters byte that the soldier requests add.
constexpr TransferScreen kTransferScreens[] = {
    {SystemScreen::Heroes, "move.info.hero", "move.exec.hero", &UILayer::showFullPopupTransferHeroes},
    {SystemScreen::Equipment, "move.info.equip", "move.exec.equip", &UILayer::showFullPopupTransferEquipment},
    {SystemScreen::HumanSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferHumanSoldiers},
    {SystemScreen::MonsterSoldiers, "move.info.soldier", "move.exec.soldier",
     &UILayer::showFullPopupTransferMonsterSoldiers},
    {SystemScreen::GoldAndResources, "move.info.res", kMoveResources, &UILayer::showFullPopupTransferGoldNResources},
};

// Null means that the screen is not a transfer screen, and doActionSystemMenu then does nothing.
const TransferScreen* transferScreenOf(SystemScreen screen) {
    for (const TransferScreen& transfer : kTransferScreens)
        if (transfer.screen == screen)
            return &transfer;
    return nullptr;
}

// The order is part of the message: source country, source city, destination country, destination
// city.
SFSArray endpointsBody(SystemAction action, int64_t fromCityId, int64_t toCityId) {
    const auto ends = UILayer::setFromToCityInfo(action, fromCityId, toCityId);
    return {Long(ends.fromCountryId), Long(ends.fromCityId), Long(ends.toCountryId), Long(ends.toCityId)};
}

// Reads g_Country without a check, so callers must test it first, as both exec requests do.
SFSArray transferBody() {
    return endpointsBody(SystemAction::Transfer, g_Country->transferFromCityId, g_Country->transferToCityId);
}

// The jewel use is logged only when the request went out and cost something; a rename for 0 jewels
// is sent but not logged.
void sendRename(std::string_view command, const SFSArray& values, int jewels) {
    if (sendForCountry(command, MsgFlags::Busy, values) && jewels > 0 && g_CurrentScene)
        g_CurrentScene->logJewelUse(command, jewels);
}

} // namespace

// The two renames are decided by the action alone, before the screen is looked at. For the
// transfer screens, Show opens the popup, Transfer carries out the move with the rows, and any
// other action asks for the data to display.
void UILayer::doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId,
                                 const SFSArray* rows) {
    if (action == SystemAction::RenameKingdom)
        return requestChangeCountryName("country.name", rows);
    if (action == SystemAction::RenameCity)
        return requestChangeCityName("city.name", rows);

    // Transfer has no meaning on this screen and is dropped; any action other than Show and
    // Transfer fetches the general information.
    if (screen == SystemScreen::KingdomInformation) {
        if (action == SystemAction::Show)
            showFullPopupKingdomInformation();
        else if (action != SystemAction::Transfer)
            sendForCountry("country.info.general2", MsgFlags::Busy);
        return;
    }

    const TransferScreen* transfer = transferScreenOf(screen);
    if (!transfer)
        return;
    const bool monsters = screen == SystemScreen::MonsterSoldiers;
    const bool soldiers = monsters || screen == SystemScreen::HumanSoldiers;
    // The origin isn't a parameter: it must already be in the TransferOrigin slot when Show is
    // requested.
    if (action == SystemAction::Show)
        (this->*transfer->show)(static_cast<TransferOrigin>(getTSlotValue(TSlot::TransferOrigin)), fromCityId,
                                toCityId);
    else if (action == SystemAction::Transfer && soldiers)
        requestTransferSoldierExec(transfer->execCommand, rows, monsters);
    else if (action == SystemAction::Transfer)
        requestTransferExec(transfer->execCommand, rows);
    else if (soldiers)
        requestTransferSoldierInfo(transfer->infoCommand, action, fromCityId, toCityId, monsters);
    else
        requestTransferInfo(transfer->infoCommand, action, fromCityId, toCityId);
}

// A screen that opens asks for both its sides; stepping one of its cities asks for that side alone.
UILayer::TransferEndpoints UILayer::setFromToCityInfo(SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (!g_Country)
        return {};
    const OM_Country& country = *g_Country;

    // An id of -1 means not chosen yet. The source is settled first because the search for the
    // next city starts from it. With source 7 and destination -1, the search runs from 7; if it
    // also gives -1, the destination country is sent as -1 too.
    if (action == SystemAction::Open || action == SystemAction::Transfer) {
        if (fromCityId == -1)
            fromCityId = country.searchFromToCityID(CityDirection::Selected, -1);
        if (toCityId == -1)
            toCityId = country.searchFromToCityID(CityDirection::Next, fromCityId);
        return {country.id, fromCityId, toCityId == -1 ? -1 : country.id, toCityId};
    }
    if (action == SystemAction::SourceChanged) {
        setPreference64Config(Preference64::TransferSource, -1);
        return {.fromCountryId = country.id, .fromCityId = country.transferFromCityId};
    }
    // The remaining actions end here. They ignore the ids passed in and take the destination from
    // g_Country, so the new city must be stored there before the call.
    setPreference64Config(Preference64::TransferDestination, country.transferToCityId);
    return {.toCountryId = country.id, .toCityId = country.transferToCityId};
}

void UILayer::requestTransferInfo(std::string_view command, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (g_Country)
        send(command, MsgFlags::Busy, endpointsBody(action, fromCityId, toCityId));
}

void UILayer::requestTransferSoldierInfo(std::string_view command, SystemAction action, int64_t fromCityId,
                                         int64_t toCityId, bool monsters) {
    if (!g_Country)
        return;
    SFSArray body = endpointsBody(action, fromCityId, toCityId);
    // The byte follows the four ends, 1 for monsters and 0 for humans.
    body.add(Byte(monsters));
    send(command, MsgFlags::Busy, body);
}

void UILayer::requestTransferExec(std::string_view command, const SFSArray* rows) {
    if (!g_Country || !rows)
        return;
    SFSArray body = transferBody();
    // The rows go in as one nested array, so the body keeps a fixed number of elements however
    // many rows are moved.
    body.add(Nested(*rows));
    send(command, MsgFlags::Busy, command == kMoveResources ? withTutorialProgress(body) : body);
}

void UILayer::requestTransferSoldierExec(std::string_view command, const SFSArray* rows, bool monsters) {
    if (!g_Country || !rows)
        return;
    SFSArray body = transferBody();
    // The kind of soldier comes before the rows here, right after the ends, as in the info
    // request.
    body.add(Byte(monsters));
    body.add(Nested(*rows));
    send(command, MsgFlags::Busy, body);
}

void UILayer::requestChangeCountryName(std::string_view command, const SFSArray* rows) {
    // These are positions in the caller's row: the name at 0, the jewels at 1. The jewels are both
    // sent and used for the log.
    enum { Name, Jewels };
    if (const Row row{rows})
        sendRename(command, {Utf(row.getUtfString(Name)), Int(row.getInt(Jewels))}, row.getInt(Jewels));
}

void UILayer::requestChangeCityName(std::string_view command, const SFSArray* rows) {
    // A city rename has the city id in front, which moves the name to 1 and the jewels to 2.
    enum { City, Name, Jewels };
    if (const Row row{rows})
        sendRename(command, {Long(row.getLong(City)), Utf(row.getUtfString(Name)), Int(row.getInt(Jewels))},
                   row.getInt(Jewels));
}
