// The HUD's part of the kingdom's road: its system-menu action, which the kingdom's door does the work of, and the
// bodies of the transfer requests.
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/kingdom/UI_FullPopupTransferEquipment.h"
#include "screens/kingdom/UI_FullPopupTransferGoldNResources.h"
#include "screens/kingdom/UI_FullPopupTransferHeroes.h"
#include "screens/kingdom/UI_FullPopupTransferHumanSoldiers.h"
#include "screens/newlands/NewLandDoor.h"

namespace {

// requestTransferExec compares its command with this one, and a match adds the tutorial's progress
// to the body.
constexpr std::string_view kMoveResources = "move.exec.res";

// Puts the two ends into the body by position: source country, source city, destination country,
// destination city. The ends come from setFromToCityInfo, which also writes a preference when one
// side alone is asked for, so building a body is not free of side effects.
SFSArray endpointsBody(SystemAction action, int64_t fromCityId, int64_t toCityId) {
    const auto ends = UILayer::setFromToCityInfo(action, fromCityId, toCityId);
    return {Long(ends.fromCountryId), Long(ends.fromCityId), Long(ends.toCountryId), Long(ends.toCityId)};
}

// The ends of a transfer about to be carried out come from the kingdom's own record, not from a
// caller. It reads g_Country without a test, so both callers return early when there is no
// kingdom.
SFSArray transferBody() {
    return endpointsBody(SystemAction::Transfer, g_Country->transferFromCityId, g_Country->transferToCityId);
}

} // namespace

// The untyped entry: it turns plain numbers and a raw list into the typed overloads below, which
// split the work by what an action carries: two cities, rows or a name.
void UILayer::doActionSystemMenu(int kind, int action, int64_t fromCityId, int64_t toCityId, const SFSArray* list) {
    const auto typed = static_cast<SystemAction>(action);
    // Renames go first because their overload ignores the screen, so they work even with a kind
    // that the range test below would turn away.
    if (typed == SystemAction::RenameKingdom || typed == SystemAction::RenameCity)
        return doActionSystemMenu(SystemScreen::KingdomInformation, typed, renameOf(typed, list));
    // The number is tested before it becomes a SystemScreen. Both bounds are accepted; anything
    // outside them is dropped without a message.
    if (kind < static_cast<int>(SystemScreen::KingdomInformation) ||
        kind > static_cast<int>(SystemScreen::GoldAndResources))
        return;
    const auto screen = static_cast<SystemScreen>(kind);
    switch (typed) {
    case SystemAction::Show:
    case SystemAction::Open:
    case SystemAction::SourceChanged: return doActionSystemMenu(screen, typed, fromCityId, toCityId);
    // The two city arguments go no further here: the request takes its cities from g_Country.
    case SystemAction::Transfer: return doActionSystemMenu(screen, typed, transferRowsOf(list));
    default:
        // Any other asks for the destination side, as a step of the destination city does.
        return doActionSystemMenu(screen, SystemAction::DestinationChanged, fromCityId, toCityId);
    }
}

// The actions that carry cities. Show puts a screen up, while the other three go through
// askTransfer.
void UILayer::doActionSystemMenu(SystemScreen screen, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    switch (action) {
    case SystemAction::Show:
        return screen == SystemScreen::KingdomInformation ? showFullPopupKingdomInformation()
                                                          : showTransfer(screen, fromCityId, toCityId);
    case SystemAction::Open:
    case SystemAction::SourceChanged:
    case SystemAction::DestinationChanged: return askTransfer(screen, action, fromCityId, toCityId);
    case SystemAction::Transfer:
    case SystemAction::RenameKingdom:
    case SystemAction::RenameCity: return; // these carry rows or a name
    }
}

// Any action but Transfer is ignored here, since rows mean nothing to the others.
void UILayer::doActionSystemMenu(SystemScreen screen, SystemAction action, const TransferRows& rows) {
    if (action == SystemAction::Transfer)
        sendTransfer(screen, rows);
}

void UILayer::doActionSystemMenu(SystemScreen, SystemAction action, const Rename& rename) {
    if (action == SystemAction::RenameKingdom)
        requestChangeCountryName("country.name", rename);
    else if (action == SystemAction::RenameCity)
        requestChangeCityName("city.name", rename);
}

// A screen that opens asks for both its sides; stepping one of its cities asks for that side alone.
UILayer::TransferEndpoints UILayer::setFromToCityInfo(SystemAction action, int64_t fromCityId, int64_t toCityId) {
    // Without a kingdom the ends keep the struct's own defaults and no preference is touched.
    if (!g_Country)
        return {};
    const OM_Country& country = *g_Country;

    if (action == SystemAction::Open || action == SystemAction::Transfer) {
        // A city of -1 means that the caller named none. The source has to be settled first,
        // because the search for the next city starts from it.
        if (fromCityId == -1)
            fromCityId = country.searchFromToCityID(CityDirection::Selected, -1);
        if (toCityId == -1)
            toCityId = country.searchFromToCityID(CityDirection::Next, fromCityId);
        // The destination's country and city are missing together. In kingdom 7 with source 12 and
        // no city found to send to, the result is {7, 12, -1, -1}; with city 15 found it is {7,
        // 12, 7, 15}.
        return {country.id, fromCityId, toCityId == -1 ? -1 : country.id, toCityId};
    }
    // Stepping the source ignores both arguments and reads the city from the kingdom, so the new
    // city must be stored there before this call. The destination's fields keep their defaults.
    if (action == SystemAction::SourceChanged) {
        setPreference64Config(Preference64::TransferSource, -1);
        return {.fromCountryId = country.id, .fromCityId = country.transferFromCityId};
    }
    // Each remaining action ends here as a step of the destination. Its city is likewise read from
    // the kingdom, and is remembered as a preference.
    setPreference64Config(Preference64::TransferDestination, country.transferToCityId);
    return {.toCountryId = country.id, .toCityId = country.transferToCityId};
}

// The same through pointers. Each of the four may be null: a null city counts as -1 on the way in,
// and a null result is skipped on the way out. The countries are results alone; their old values
// are not read.
void UILayer::setFromToCityInfo(int action, int64_t* fromCountry, int64_t* fromCity, int64_t* toCountry,
                                int64_t* toCity) {
    const TransferEndpoints ends =
        setFromToCityInfo(static_cast<SystemAction>(action), fromCity ? *fromCity : -1, toCity ? *toCity : -1);
    if (fromCountry)
        *fromCountry = ends.fromCountryId;
    if (fromCity)
        *fromCity = ends.fromCityId;
    if (toCountry)
        *toCountry = ends.toCountryId;
    if (toCity)
        *toCity = ends.toCityId;
}

// Nothing is sent without a kingdom, as the body would then hold no real ends.
void UILayer::requestTransferInfo(std::string_view command, SystemAction action, int64_t fromCityId, int64_t toCityId) {
    if (g_Country)
        send(command, MsgFlags::Busy, endpointsBody(action, fromCityId, toCityId));
}

void UILayer::requestTransferSoldierInfo(std::string_view command, SystemAction action, int64_t fromCityId,
                                         int64_t toCityId, bool monsters) {
    if (!g_Country)
        return;
    SFSArray body = endpointsBody(action, fromCityId, toCityId);
    // The flag is the fifth entry, after the four ends, as 1 for monsters and 0 for human
    // soldiers.
    body.add(Byte(monsters));
    send(command, MsgFlags::Busy, body);
}

// The rows travel as one nested array in fifth place, so their number does not shift the entries
// before them.
void UILayer::requestTransferExec(std::string_view command, const TransferRows& rows) {
    if (!g_Country)
        return;
    SFSArray body = transferBody();
    body.add(Nested(wireRows(rows)));
    send(command, MsgFlags::Busy, command == kMoveResources ? withTutorialProgress(body) : body);
}

// Here the monster flag comes between the ends and the rows, which makes the rows the sixth entry.
// The entries are told apart by position, so the order of the two add calls matters.
void UILayer::requestTransferSoldierExec(std::string_view command, const TransferRows& rows, bool monsters) {
    if (!g_Country)
        return;
    SFSArray body = transferBody();
    body.add(Byte(monsters));
    body.add(Nested(wireRows(rows)));
    send(command, MsgFlags::Busy, body);
}

// The command name is not used: renameKingdom gets just the name and the jewels.
void UILayer::requestChangeCountryName(std::string_view, const Rename& rename) {
    renameKingdom(rename.name, rename.jewels);
}

void UILayer::requestChangeCityName(std::string_view, const Rename& rename) {
    renameCity(rename.cityId, rename.name, rename.jewels);
}

// --- Transfers: whichever of them is open takes the two cities ---

// The same screen takes the new figures; any other gives way to it, which Back leads to where it was opened from.
template <class Popup>
Popup* UILayer::showTransferPopup(FullPopupKind kind, TransferOrigin origin, int64_t fromCityId, int64_t toCityId,
                                  Popup* (*create)(int backMode, MenuHandler back)) {
    // The cast also fails when no popup is open, and a new one is then made. Null is returned
    // after a refresh, so a caller can tell a popup that was just opened from one that was already
    // there.
    if (auto* held = dynamic_cast<Popup*>(fullPopup_.get())) {
        held->refresh(fromCityId, toCityId);
        return nullptr;
    }
    // The two cities are not handed to a new popup here; they serve the refresh above. The origin
    // becomes the popup's back mode.
    return static_cast<Popup*>(showFullPopup(kind, [&] { return create(static_cast<int>(origin), backWithSound()); }));
}

void UILayer::showFullPopupTransferHeroes(TransferOrigin origin, int64_t fromCityId, int64_t toCityId) {
    // The menu call runs just when the popup was newly opened; a refresh returns null and skips
    // it.
    if (showTransferPopup(FullPopupKind::TransferHeroes, origin, fromCityId, toCityId,
                          &UI_FullPopupTransferHeroes::allocUI_FullPopupTransferHeroes))
        show6thLandMainMenu(false);
}

void UILayer::showFullPopupTransferEquipment(TransferOrigin origin, int64_t fromCityId, int64_t toCityId) {
    showTransferPopup(FullPopupKind::TransferEquipment, origin, fromCityId, toCityId,
                      &UI_FullPopupTransferEquipment::allocUI_FullPopupTransferEquipment);
}

void UILayer::showFullPopupTransferHumanSoldiers(TransferOrigin origin, int64_t fromCityId, int64_t toCityId) {
    showTransferPopup(FullPopupKind::TransferHumanSoldiers, origin, fromCityId, toCityId,
                      &UI_FullPopupTransferHumanSoldiers::allocUI_FullPopupTransferHumanSoldiers);
}

void UILayer::showFullPopupTransferMonsterSoldiers(TransferOrigin origin, int64_t fromCityId, int64_t toCityId) {
    showTransferPopup(FullPopupKind::TransferMonsterSoldiers, origin, fromCityId, toCityId,
                      &UI_FullPopupTransferMonsterSoldiers::allocUI_FullPopupTransferMonsterSoldiers);
}

void UILayer::showFullPopupTransferGoldNResources(TransferOrigin origin, int64_t fromCityId, int64_t toCityId) {
    showTransferPopup(FullPopupKind::TransferGoldNResources, origin, fromCityId, toCityId,
                      &UI_FullPopupTransferGoldNResources::allocUI_FullPopupTransferGoldNResources);
}

// Gives a default Point unless the gold and resources popup is the one open, so a caller cannot
// tell "not open" from a position equal to that default.
Point UILayer::getFocusTransferBtnPopupPosition() {
    const auto* popup = dynamic_cast<UI_FullPopupTransferGoldNResources*>(fullPopup_.get());
    return popup ? popup->getFocusTransferBtnPopupPosition() : Point();
}

Size UILayer::getFocusTransferBtnPopupSize() {
    const auto* popup = dynamic_cast<UI_FullPopupTransferGoldNResources*>(fullPopup_.get());
    return popup ? popup->getFocusTransferBtnPopupSize() : Size();
}

// The cast is to the shared base, so whichever popup of that family is open gets the two cities.
// The kingdom information popups belong to it too.
void UILayer::refreshFullPopupTransfer(int64_t fromCityId, int64_t toCityId) {
    if (auto* held = dynamic_cast<UI_FullPopupSystemContentsBase*>(fullPopup_.get()))
        held->refresh(fromCityId, toCityId);
}

// This and the four below differ in name alone: none checks that the popup it names is the one
// open.
void UILayer::refreshFullPopupTransferHeroes(int64_t fromCityId, int64_t toCityId) {
    refreshFullPopupTransfer(fromCityId, toCityId);
}

void UILayer::refreshFullPopupTransferEquipment(int64_t fromCityId, int64_t toCityId) {
    refreshFullPopupTransfer(fromCityId, toCityId);
}

void UILayer::refreshFullPopupTransferHumanSoldiers(int64_t fromCityId, int64_t toCityId) {
    refreshFullPopupTransfer(fromCityId, toCityId);
}

void UILayer::refreshFullPopupTransferMonsterSoldiers(int64_t fromCityId, int64_t toCityId) {
    refreshFullPopupTransfer(fromCityId, toCityId);
}

void UILayer::refreshFullPopupTransferGoldNResources(int64_t fromCityId, int64_t toCityId) {
    refreshFullPopupTransfer(fromCityId, toCityId);
}
