// Opens the confirmation in which items are spent, in the form that fits what they are for.
#include "core/Texts.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"

namespace {

using Popup = UI_ConfirmUseItem;

} // namespace

// The popup arrives already built, because the caller's alloc call is evaluated before this body
// runs; the former popup is therefore still held while the new one is made. Hiding through
// hideUseItem first also stops the gauge of the former popup, which a bare show on useItem_ would
// not ask for here.
void OrrimundLayer::presentUseItem(UI_ConfirmUseItem* popup) {
    endGuides();
    hideUseItem();
    useItem_.show(this, atOrigin(popup), SceneZ::kPopup);
}

void OrrimundLayer::showUseItem(const std::string& title, const RowList& items, UseItemType type) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, type));
}

// The type is fixed to Plain here, so a caller with a hero cannot choose another; the hero itself
// goes to the popup as the extra argument.
void OrrimundLayer::showUseItem(const std::string& title, const RowList& items, OM_HeroOfCity* hero) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, UseItemType::Plain, hero));
}

void OrrimundLayer::showUseItem(const std::string& title, const RowList& items, UseItemType type,
                                OM_Equipment* equipment) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, type, equipment));
}

// The time pointer is handed on as it is and not read here, so this method makes no check for
// null. The building travels as an id with a slot, while showUseItem_ForResearch passes the
// building object with a research id.
void OrrimundLayer::showUseItem(const std::string& title, const RowList& items, UseItemType type, SpeedupKind kind,
                                const OM_RemainTimeInfo* time, int buildingId, int slot) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, type, kind, time, buildingId, slot));
}

// The two resource numbers go to an allocator with a name of its own. They are passed on in the
// given order, without a check that the first is not above the last.
void OrrimundLayer::showUseItem(const std::string& title, const RowList& items, UseItemType type, int firstResource,
                                int lastResource) {
    presentUseItem(Popup::allocUI_ConfirmUseItemWithResource(title, items, type, firstResource, lastResource));
}

// Turns the array into a RowList and calls the overload below, so the popup is built in one place
// for both kinds of list.
void OrrimundLayer::showUseItem_ForUnlockManagerSlot(const std::string& title, const SFSArray* items,
                                                     OM_BuildingOfCity* building) {
    showUseItem_ForUnlockManagerSlot(title, RowList(Rows(items)), building);
}

void OrrimundLayer::showUseItem_ForUnlockManagerSlot(const std::string& title, const RowList& items,
                                                     OM_BuildingOfCity* building) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, UseItemType::UnlockManagerSlot, building));
}

// Differs from the timed showUseItem in the last two arguments only: a building object and a
// research id take the place of building id and slot.
void OrrimundLayer::showUseItem_ForResearch(const std::string& title, const RowList& items, UseItemType type,
                                            SpeedupKind kind, const OM_RemainTimeInfo* time,
                                            OM_BuildingOfCity* building, int researchId) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, items, type, kind, time, building, researchId));
}

void OrrimundLayer::showUseItem_ForC6Dungeon(const std::string& title, const RowList& items, UseItemType type,
                                             SpeedupKind kind, int dungeonType) {
    presentUseItem(Popup::allocUI_ConfirmUseItemWithSpeedupType(title, items, type, kind, dungeonType));
}

// The overloads from here on take the raw array and plain int types, where those above take a
// RowList and enums. The third argument picks between this one and the next: a literal 0 is an int
// and lands here, while nullptr can only become the hero pointer.
void OrrimundLayer::showUseItem(const std::string& title, const SFSArray* rows, int useType) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, rows, useType));
}

// The allocators fed with a raw array take the type as an int, hence the cast of Plain.
void OrrimundLayer::showUseItem(const std::string& title, const SFSArray* rows, OM_HeroOfCity* hero) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, rows, static_cast<int>(UseItemType::Plain), hero));
}

void OrrimundLayer::showUseItem(const std::string& title, const SFSArray* rows, int useType, OM_Equipment* equipment) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, rows, useType, equipment));
}

void OrrimundLayer::showUseItem(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                                const OM_RemainTimeInfo* time, int buildingId, int slotId) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, rows, useType, jobKind, time, buildingId, slotId));
}

void OrrimundLayer::showUseItem(const std::string& title, const SFSArray* rows, int useType, int firstResource,
                                int lastResource) {
    presentUseItem(Popup::allocUI_ConfirmUseItemWithResource(title, rows, useType, firstResource, lastResource));
}

// Has the same shape as the timed overload above up to the time; the building pointer and research
// id follow it.
void OrrimundLayer::showUseItem_ForResearch(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                                            const OM_RemainTimeInfo* time, OM_BuildingOfCity* building,
                                            int researchId) {
    presentUseItem(Popup::allocUI_ConfirmUseItem(title, rows, useType, jobKind, time, building, researchId));
}

void OrrimundLayer::showUseItem_ForC6Dungeon(const std::string& title, const SFSArray* rows, int useType, int jobKind,
                                             int dungeonType) {
    presentUseItem(Popup::allocUI_ConfirmUseItemWithSpeedupType(title, rows, useType, jobKind, dungeonType));
}

// Opens the confirmation for joining two heroes, with the costs looked up from their grades. It
// shows the popup itself instead of going through presentUseItem, so endGuides is not called on
// this path. The former popup is hidden before anything is checked: if a hero is null, no cost is
// found or no item row exists, the method ends with no confirmation open.
void OrrimundLayer::showConfirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit,
                                             int* optionSlots) {
    hideUseItem();
    // The test of both pointers comes first, so getGrade is never called on a null hero; a missing
    // hero gives the same empty result as a pair of grades without a cost.
    const auto costs =
        first && second ? baseTable().getHeroSynthesisCost(first->getGrade(), second->getGrade()) : std::nullopt;
    if (!costs)
        return;

    // Cost entries whose item has no row are left out, so this list can be shorter than the costs
    // that go to the popup beside it: three costs with one unknown item id give two rows.
    std::vector<Row> items;
    for (const OM_BaseTable::ItemCost& cost : *costs)
        if (const Row item = baseTable().getBaseItemInfo(cost.itemId))
            items.push_back(item);
    if (items.empty())
        return;
    auto* popup =
        Popup::allocUI_ConfirmUseItemForHeroSynthesis(getStringForIPhone_DBFirst("tST_20141211_016"), skillLimit,
                                                      *costs, RowList(std::move(items)), first, second, optionSlots);
    useItem_.show(this, atOrigin(popup), SceneZ::kPopup);
}

void OrrimundLayer::refreshUseItem(const OM_RemainTimeInfo* time) {
    callIf(useItem_, &Popup::refresh, time);
}

// The popup stays in the keeping of useItem_. Each show method replaces it, so fetch the pointer
// again after any of them rather than storing it.
UI_ConfirmUseItem* OrrimundLayer::getConfirmUseItem() const {
    return useItem_.get();
}

// The gauge is stopped while useItem_ still holds the popup; after the hide there would be nothing
// left to call it on. The show methods rely on this order when one confirmation replaces another.
void OrrimundLayer::hideUseItem() {
    callIf(useItem_, &Popup::stopGageAction);
    useItem_.hide();
}
