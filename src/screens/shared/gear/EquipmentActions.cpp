/*
 * Helpers for equipment screens that look up rows in the base table and turn them into item
 * offers, filter names and icons.
 */
#include "screens/shared/gear/EquipmentActions.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/Navigation.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/icons/UI_EquipmentIcon.h"

// An item without a row gives an empty list, not a list holding an empty row.
RowList itemRowList(IdOf<ItemId> item) {
    std::vector<Row> rows;
    if (const Row row = baseTable().getBaseItemInfo(item))
        rows.push_back(row);
    return RowList(std::move(rows));
}

void offerItemForPiece(std::string_view titleKey, IdOf<ItemId> item, UseItemType type, OM_Equipment* piece) {
    showUseItem(getStringForIPhone(titleKey), itemRowList(item), type, piece);
}

void resetImprovementResult() {
    if (g_Country)
        g_Country->improvementResult = {};
}

void offerInventoryRoom() {
    const Row item = baseTable().getBaseItemInfo(ItemId::EquipmentInventory);
    // Nothing opens without the row, whereas offerItemForPiece passes an empty list on.
    if (item)
        showUseItem(getStringForIPhone("tStringExpandInventorySlot"), RowList(std::vector{item}));
}

std::vector<std::string> equipmentCategoryChoices() {
    constexpr int kCategories = 5;
    std::vector<std::string> names{getStringForIPhone("tStringAllForFilter")}; // the market's word for no filter
    // The entry for no filter comes first, so category 0 stands at index 1 and the list has 6
    // names.
    for (int category = 0; category < kCategories; ++category)
        names.push_back(baseTable().getEquipmentCategoryText(category));
    return names;
}

// Gives null when the category has no rental row. levelHero goes into the making of the icon and
// hero is set as its owner afterwards, so the two may differ.
UI_EquipmentIcon* rentalPieceIcon(int category, OM_HeroOfCity* hero, const OM_HeroOfCity* levelHero,
                                  std::string_view frame) {
    const Row piece = baseTable().getBaseEquipmentRental(category);
    if (!piece)
        return nullptr;
    UI_EquipmentIcon* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(
        EquipmentLook{.type = piece.getShort(EquipmentRentalCol::Type),
                      .step = piece.getInt(EquipmentRentalCol::Step),
                      .grade = piece.getUnsignedByte(EquipmentRentalCol::Grade)},
        levelHero, frame);
    icon->setOwnerHero(hero);
    return icon;
}
