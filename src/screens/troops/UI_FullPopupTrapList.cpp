/*
 * Lays out a row of trap slots on a popup page and sends the requests that taps on it ask for.
 * Initialisation draws the list background, records its size and origin, then calls setupPage,
 * which rebuilds the whole page from g_Country; a later refresh runs the same method. isVisiting
 * decides whose traps are drawn, and is asked again when a name or the give button is tapped. A
 * slot's index travels in the menu item's tag, and the handlers look the trap up anew by it, so
 * they keep no trap pointer from the time of drawing.
 */
#include "screens/troops/UI_FullPopupTrapList.h"

#include "core/FontMetrics.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_Trap.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/troops/TroopDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

using Popup = UI_FullPopupTrapList;

constexpr float kSlotWidth = 124;
constexpr float kIconScale = 2;
constexpr float kGap = 8;
constexpr int kScreenGuide = 32;
constexpr float kGiveWidth = 290;

} // namespace

Popup* UI_FullPopupTrapList::allocUI_FullPopupTrapList(int mode, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupTrapList, mode, std::move(back));
}

void UI_FullPopupTrapList::initUI_FullPopupTrapList(int mode, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleText_TrapListOfAllianceOffice"), std::move(back));
    mode_ = mode;
    Node* box = makeNode();
    UI_Common::addFullPopupListBG(box, popupHeight());
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    listBackground_ = place(this, box, kAnchorCentre, frameNode()->position() + middle);
    // setupPage spaces and centres the slots with these two values, so they must be set before it
    // runs, and the origin can be read only once the box has been placed.
    listSize_ = box->contentSize();
    listOrigin_ = {leftOf(box), bottomOf(box)};
    setupPage();
    if (g_GameScene)
        startFirstScreenGuide(kScreenGuide);
}

void UI_FullPopupTrapList::setupPage() {
    // The old page goes before the country is checked, so with no country the list is left empty
    // instead of showing outdated traps.
    if (page_)
        page_->removeFromParent();
    if (!g_Country)
        return;
    Node* page = makeNode();
    ExMenu* menu = place(page, ExMenu::menuWithPriority(TouchPriority::Default), kAnchorBottomLeft, {});

    const bool away = isVisiting();
    const int slots = away ? g_Country->getOtherCountryMaxReceiveTrapCount() : g_Country->getMaxReceiveTrapCount();
    const auto trapAt = [&](int index) {
        return away ? g_Country->getOtherCountryTrapWithIndex(index) : g_Country->getTrapWithIndex(index);
    };
    const float iconBase = 2 * static_cast<float>(g_nFontHeight_22);
    const float nameLine = iconBase - 16;
    // Spreads the slots with equal gaps between them and at both ends. With a list 596 wide and 4
    // slots, the gap is (596 - 496) / 5 = 20 and the pitch 144.
    const float gap = slots > 0 ? (listSize_.width - static_cast<float>(slots) * kSlotWidth) / (slots + 1) : 0;
    const float pitch = kSlotWidth + gap;

    float x = 0;
    float top = iconBase;
    int index = 0;
    int traps = 0;
    // The first missing trap ends this loop, and the second loop carries on from the same index
    // and x with empty boxes. Traps must therefore fill the indexes from 0 without holes to be
    // drawn.
    for (; index < slots; ++index) {
        const OM_Trap* trap = trapAt(index);
        if (!trap)
            break;
        ++traps;
        Sprite* icon = UI_EquipmentCommon::addTrapIcon(page, trap->grade, {0.5f, 0}, {x, iconBase}, kIconScale);
        // Just the own traps can be opened, so a visited country's icons get no menu item. The
        // touch area is the icon's size times four, twice the scale it is drawn at, and shares the
        // icon's bottom centre.
        if (icon && !away) {
            ExMenuItem* tap = ExMenuItem::itemWithTarget({this, &Popup::selectorOpen});
            tap->setTag(index);
            tap->setContentSize({widthOf(icon) * kIconScale * 2, heightOf(icon) * kIconScale * 2});
            place(menu, tap, {0.5f, 0}, {x, iconBase});
        }
        if (icon)
            top = std::max(top, iconBase + heightOf(icon) * kIconScale);
        if (!trap->giverName.empty()) {
            ExMenuItem* name = ExMenuItem::itemWithTarget({this, &Popup::selectorVisitGuild});
            ExLabelTTF* label = makeLabel(trap->giverName, {.size = 20});
            name->setContentSize(label->contentSize());
            placeInside(name, label, kAnchorCentre);
            name->setTag(index);
            place(menu, name, {0.5f, 1}, {x, nameLine});
        }
        // x is a slot's centre and does not move past the last slot, so it ends as the distance
        // from the first centre to the last. With 4 slots at a pitch of 144 that is 432, which
        // becomes the page's width.
        if (index + 1 < slots)
            x += pitch;
    }
    for (; index < slots; ++index) {
        Sprite* empty = addScaledSprite(page, "empty_trap.png", kIconScale, {0.5f, 0}, {x, iconBase});
        if (empty)
            top = std::max(top, iconBase + heightOf(empty) * kIconScale);
        if (index + 1 < slots)
            x += pitch;
    }
    page->setContentSize({x, top + kGap});
    menu->setContentSize(page->contentSize());

    // A row of one slot leaves x at 0, so the list's width less two pitches keeps the text from
    // being squeezed to nothing. The hint for opening traps sits a text line lower than the
    // no-trap note, to clear the givers' names.
    const LabelOptions note{.size = 20, .colour = kLightGrey, .width = std::max(x, listSize_.width - 2 * pitch)};
    if (!away && traps == 0)
        UI_Common::addLabel(page, getStringForIPhone("tStringNoTrap"), {0.5f, 1}, {x / 2, nameLine - kGap},
                            {.size = 20, .colour = kLightGrey, .width = note.width, .align = Align::Centre});
    else if (!away)
        UI_Common::addLabel(page, getStringForIPhone("tStringOpenTrapGuide"), {0.5f, 1},
                            {x / 2, nameLine - static_cast<float>(g_nFontHeight_24) - kGap}, note);
    // The give button hangs under the page; the two are centred together, clear of the menu below the popup.
    float under = 0;
    if (away) {
        UI_Button* give = UI_Common::addNewButton(page, "tButtonTextGiveTrap", ButtonLook::Large, kGiveWidth,
                                                  {this, &Popup::selectorGive}, {0.5f, 1}, {x / 2, 0});
        // Read once while the page is built; a change in whether a trap can be given shows after
        // the next setupPage.
        give->setEnabled(g_Country->isPossibleToGiveATrap());
        under = heightOf(give);
    }
    // Raising the page by half the button's height centres both. With a page 200 high and a button
    // of 60, the page spans from 130 above the middle to 70 below, and the button ends at 130
    // below.
    page_ =
        place(this, page, kAnchorCentre, listOrigin_ + Point(listSize_.width / 2, listSize_.height / 2 + under / 2), 1);
}

// The tag indexes the own traps, which fits because setupPage adds these items just when not
// visiting. The request names the giver, not the slot.
void UI_FullPopupTrapList::selectorOpen(Node* sender) {
    const OM_Trap* trap = g_Country && sender ? g_Country->getTrapWithIndex(sender->tag()) : nullptr;
    if (trap && currentCity())
        sendForCity("trap.open", MsgFlags::Busy, {Long(trap->giverId)});
}

void UI_FullPopupTrapList::selectorVisitGuild(Node* sender) {
    if (!g_Country || !sender || g_Country->allianceId == -1 || !g_GameScene)
        return;
    const OM_Trap* trap = isVisiting() ? g_Country->getOtherCountryTrapWithIndex(sender->tag())
                                       : g_Country->getTrapWithIndex(sender->tag());
    // An id of -1 means no giver to visit, and the player's own country is skipped as well.
    if (trap && trap->giverId != -1 && trap->giverId != g_Country->id && !trap->giverName.empty())
        showConfirmVisitOtherCountry(trap->giverId, trap->giverName);
}

void UI_FullPopupTrapList::selectorGive() {
    if (!g_Country)
        return;
    // While visiting, the visited country may be null, and its id is read below, so the method
    // stops here in that case. When not visiting, the receiver is the own country.
    const OM_Country* visited = g_Country->visitedCountry.get();
    if (isVisiting() && !visited)
        return;
    const std::int64_t receiver = isVisiting() ? visited->id : g_Country->id;
    send("trap.give", MsgFlags::Busy, {Long(g_Country->id), Long(receiver)});
}
