/*
 * Fills the dialog with one row per known zone and closes it according to the mode it was opened
 * in. The zones are read from the user's data each time the page is set up.
 */
#include "screens/worlds/UI_SelectGameServer.h"

#include "core/Texts.h"
#include "model/OM_User.h"
#include "screens/worlds/UI_GameServerUnit.h"

namespace {

constexpr float kListHeight = 380;

// The pointers refer to the user's own zone list, so they are good just while that list stands;
// setupPage uses them at once and does not store them.
std::vector<const OM_ZoneInfo*> zonesOwnFirst() {
    std::vector<const OM_ZoneInfo*> zones;
    if (!g_User || !g_User->getZoneInfoHeader())
        return zones;
    for (const OM_ZoneInfo& zone : *g_User->getZoneInfoHeader())
        zones.push_back(&zone);
    // The stable form keeps the received order within both parts: zones 1, 2, 3, 4 with 3 as the
    // player's own become 3, 1, 2, 4.
    std::stable_partition(zones.begin(), zones.end(),
                          [](const OM_ZoneInfo* zone) { return g_User->getMyZone(zone->id) != nullptr; });
    return zones;
}

} // namespace

UI_SelectGameServer* UI_SelectGameServer::allocUI_SelectGameServer(int mode) {
    return makeInit(&UI_SelectGameServer::initUI_SelectGameServer, mode);
}

void UI_SelectGameServer::initUI_SelectGameServer(int mode) {
    mode_ = mode;
    initListDialog(getStringForIPhone("tTitleWorldListPopup"), kListHeight,
                   {this, &UI_SelectGameServer::selectorClose});
    setupPage();
}

void UI_SelectGameServer::setupPage() {
    const std::vector<const OM_ZoneInfo*> zones = zonesOwnFirst();
    std::vector<Node*> rows;
    rows.reserve(zones.size());
    // The last row is told that it is the lowest. With no zones the loop does not run, so back()
    // is not called on an empty list.
    for (const OM_ZoneInfo* zone : zones)
        rows.push_back(UI_GameServerUnit::allocUI_GameServerUnit(zone == zones.back(), *zone));
    setRows(rows);
}

void UI_SelectGameServer::selectorClose() {
    hideSelectGameServer(mode_ == kWorldListAtLogin);
}
