/*
 * Copies item rows into nodes, fills item texts from the design tables, and reads or changes the
 * counts in a list of items. Loading from a row also runs the dungeon speed-up check, which may
 * set a flag on the country; copying from another item leaves the country alone.
 */
#include "model/items/OM_Item.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/GuideFlags.h"
#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"

namespace {

// The items that speed up dungeon battles are known by the picture they share.
constexpr int kDungeonSpeedUpPicture = 97;

} // namespace

void OM_Item::setData(Row row, OM_Country* country) {
    if (!row)
        return;
    id = row.getInt(Col::Id);
    count = row.getCount(Col::Count);
    checkDungeonSpeedupItem(country);
}

void OM_Item::setDataWithItem(const OM_Item& other) {
    id = other.id;
    count = other.count;
}

void OM_Item::checkDungeonSpeedupItem(OM_Country* country) const {
    // The table is consulted only for an owned item while the guide flag is still 0. Nothing here
    // takes the country's flag back when the count falls.
    if (country && count > 0 && getFirstGuideConfig(kDungeonSpeedUpGuide) == 0 &&
        baseTable().getBaseItemInfo(id).getInt(ItemCol::Picture) == kDungeonSpeedUpPicture)
        country->ownsDungeonSpeedUpItem = true;
}

std::string OM_Item::getItemName(IdOf<ItemId> item) {
    return baseTable().getItemText(item, TextCol::Name);
}

std::string OM_Item::getItemDesc(IdOf<ItemId> item) {
    const Row design = baseTable().getBaseItemInfo(item);
    if (!design)
        return {};
    return makeItemDesc(item, design.getInt(ItemCol::Group), design.getInt(ItemCol::BuffType),
                        design.getInt(ItemCol::Seconds));
}

std::string OM_Item::makeItemDesc(IdOf<ItemId> item, IdOf<ItemGroup> group, int value, int seconds) {
    std::string text = baseTable().getItemText(item, TextCol::Description);
    // Whole hours, rounded down: one and a half hours reads as 1.
    const std::string hours = std::to_string(seconds / kSecondsPerHour);
    switch (group.named()) {
    case ItemGroup::Buff:
        // For a buff, value is a buff type to look up, not the number shown.
        return formatText(text, hours, std::to_string(baseTable().getBaseBuffType(value).getInt(BuffCol::Value)));
    case ItemGroup::OneReward: return formatText(text, baseTable().getBaseItemToOne(item).getInt(ItemToOneCol::Amount));
    case ItemGroup::Trap: return baseTable().getTrapItemDescription(item);
    case ItemGroup::RentalExtension: return formatText(text, hours);
    default: return text;
    }
}

void OM_ItemHeader::setDataWithItemHader(const OM_ItemHeader& other) {
    // An id already in the list gets a second node: with 3 held and 2 appended, getCountByID still
    // answers 3.
    for (const OM_Item& item : other)
        addNew().setDataWithItem(item);
}

int OM_ItemHeader::getCountByID(IdOf<ItemId> item) const {
    const OM_Item* owned = item.is(ItemId::None) ? nullptr : find<int>(item);
    return owned ? owned->count : 0;
}

void OM_ItemHeader::addItemCount(IdOf<ItemId> item, int delta) {
    // An item that is not in the list stays out, since no node is made for it. The sum is taken in
    // 64 bits and then clamped, so a large delta cannot wrap the count.
    if (OM_Item* owned = item.is(ItemId::None) ? nullptr : find<int>(item))
        owned->count = clampToInt(std::int64_t{owned->count} + delta);
}
