/*
 * Builds one row of the list of worlds and carries out the choice of its zone. The button takes
 * the zone's id as its tag, and the press handler looks the zone up again by that id, so the row
 * keeps no reference to the zone data it was built from. Choosing a zone first updates the user's
 * selection, then closes the list and removes the screen under it.
 */
#include "screens/worlds/UI_GameServerUnit.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "screens/worlds/WorldsDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

// Stands in for the server's state when a zone is not available. It becomes part of a text key,
// tString_ServerStatus_-1, so that text has to exist.
constexpr int kClosedState = -1;
constexpr float kButtonWidth = 144;

} // namespace

UI_GameServerUnit* UI_GameServerUnit::allocUI_GameServerUnit(bool lowest, const OM_ZoneInfo& zone) {
    return makeInit(&UI_GameServerUnit::initUI_GameServerUnit, lowest, zone);
}

void UI_GameServerUnit::initUI_GameServerUnit(bool lowest, const OM_ZoneInfo& zone) {
    // Without a user no zone counts as the player's own.
    const bool own = g_User && g_User->getMyZone(zone.id);
    UI_Button* button = UI_Button::allocUI_ButtonStretching(
        ButtonLook::Small, kButtonWidth, {this, &UI_GameServerUnit::selectorEnter},
        {.textKey = own ? "tButtonTextReturnToGameServer" : "tButtonTextEnterToGameServer", .tag = zone.id});
    // A zone where the player already is needs just to be available; another one also has to
    // accept new players.
    button->setEnabled(own ? zone.available : zone.takesNewPlayers());
    layOut(makeDescription(zone), button, kMargin, lowest);
}

Node* UI_GameServerUnit::makeDescription(const OM_ZoneInfo& zone) {
    Node* block = makeNode();
    const Sprite* globe = addSprite(block, "ui_options_worldimage.png", kAnchorBottomLeft, {});
    const float left = rightOf(globe) + kMargin;

    const Node* name = UI_Common::addLabel(block, zone.name, kAnchorTopLeft, {left, topOf(globe)},
                                           {.size = 22, .colour = kStatColour});
    const Point besideName{rightOf(name) + kMargin, name->boundingBox().centre().y};
    if (zone.mark == ZoneMark::New)
        addSprite(block, "ui_options_world_newmark.png", kAnchorLeft, besideName);
    else if (zone.mark == ZoneMark::Full)
        addSprite(block, "ui_options_world_fullmark.png", kAnchorLeft, besideName);

    // Availability outranks the reported state: an available zone in state 2 shows
    // tString_ServerStatus_2 in white, an unavailable one shows the closed text in grey whatever
    // its state.
    const int state = zone.available ? zone.serverState : kClosedState;
    const float lineTop = bottomOf(name) - 4;
    const Node* caption = UI_Common::addLabel(block, getStringForIPhoneWithColon("tString_ServerStatusLabel"),
                                              kAnchorTopLeft, {left, lineTop}, {.colour = kLightGrey});
    const Node* value = UI_Common::addLabel(block, getStringForIPhone(formatText("tString_ServerStatus_%d", state)),
                                            kAnchorTopLeft, {rightOf(caption) + kMargin, lineTop},
                                            {.colour = state == kClosedState ? kLightGrey : kWhite});
    block->setContentSize({rightOf(value), topOf(globe)});
    return block;
}

void UI_GameServerUnit::selectorEnter(Node* sender) {
    const int zoneId = tagOf(sender);
    // If the zone is no longer known, nothing is selected, but the list still closes.
    if (g_User && g_User->getZoneInfo(zoneId)) {
        setTSlotValue(TSlot::EnteringZoneFromGame, false);
        // Each zone has design tables of its own.
        callIf(g_BaseTable, &OM_BaseTable::cleanBaseVersion);
        g_User->selectZone(zoneId);
    }
    // Passing false closes the list without the restart that selectorClose asks for at login. The
    // row belongs to that list, so nothing after this call uses a member.
    hideSelectGameServer(false);
    removePreviousUI();
}
