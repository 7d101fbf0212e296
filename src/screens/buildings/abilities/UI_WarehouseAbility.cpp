/*
 * Shows what a warehouse holds in one of two layouts, chosen by a setting. One is a single row
 * with the main ability value. The other has a row for each storage group, with the icons of its
 * resources beside the amount for the city's type and the warehouse's level.
 */
#include "screens/buildings/abilities/UI_WarehouseAbility.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <array>

namespace {

using enum Resource;
// Also the order in which the group rows are added.
constexpr std::array kGroups{StorageGroup::Gold, StorageGroup::Stone, StorageGroup::Common, StorageGroup::Special};
// The order of icons within a group. A resource that is not listed here gets no icon.
constexpr std::array kIconOrder{Gold, Stone, Iron, Wood, Food, Steel, Essence, Crystal};
constexpr float kBoxWidthForAll = 120;
constexpr float kBoxWidthPerGroup = 150;
constexpr Size kIconsSize{116, 38};
// With the pitch of 40 the centres fall at 18, 58 and 98, so three icons fill the width of 116
// with 18 left at each end.
constexpr float kFirstIconCentre = 18;
constexpr float kIconPitch = 40;
constexpr float kIconScale = 0.6f;

Node* makeIcons(StorageGroup group) {
    Node* icons = makeNode(kIconsSize);
    float x = kFirstIconCentre;
    for (const Resource resource : kIconOrder) {
        if (OM_BaseTable::getResourceGroupForStorage(resource) != group)
            continue;
        UI_Common::addResourceIcon(icons, resource, kAnchorCentre, {x, icons->contentHeight() / 2}, kIconScale);
        // Moves on only after an icon was added, so resources of other groups leave no gap.
        x += kIconPitch;
    }
    return icons;
}

} // namespace

UI_WarehouseAbility* UI_WarehouseAbility::allocUI_WarehouseAbility(const OM_Building& building, bool nextLevel,
                                                                   float width) {
    return makeInit(&UI_WarehouseAbility::initUI_WarehouseAbility, building, nextLevel, width);
}

void UI_WarehouseAbility::initUI_WarehouseAbility(const OM_Building& building, bool nextLevel, float width) {
    if (!begin(building, false, nextLevel, width, kBoxWidthForAll))
        return;
    if (!isOn(Setting::PerResourceStorage)) {
        titleIndent_ = kIconColumn;
        addValueRow(abilityText(Ability::Main).value_or(""), makeValue(ability(Ability::Main)), Resource::Warehouse);
    } else if (const OM_City* city = currentCity()) {
        // The amounts depend on the city's type, so without a city this layout adds no rows.
        for (const StorageGroup group : kGroups) {
            // The box is made by hand because icons, not a text, stand in the title's place.
            Node* box = UI_Common::makeHorizonBox(kValueBox, kBoxWidthPerGroup, kMirrored);
            placeInside(box, makeValue(baseTable().getStorageInfo(city->cityType, group, level_)), kAnchorCentre, {},
                        1);
            addPair(makeIcons(group), box);
        }
    }
    finish();
}
