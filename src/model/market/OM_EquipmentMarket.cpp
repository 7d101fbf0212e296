/*
 * Reads equipment offers from rows: for buyers from one listing row, for sellers by joining a slot
 * row with the equipment row of the same id. Both unpack the price through setPrice(), where its
 * meaning depends on Setting::NewMarket.
 */
#include "model/market/OM_EquipmentMarket.h"

#include "tables/Settings.h"

namespace {

// In the new market a price column holds the cost item above these digits and the quantity below.
constexpr int kCostItemFactor = 100'000;

} // namespace

void OM_EquipmentOnMarket::setPrice(int packedPrice) {
    // In the new market 1200350 means 350 of item 12; otherwise it is the plain price and the item
    // is -1. A quantity has to stay below 100000, or it would spill into the item.
    const bool pricedInItems = isOn(Setting::NewMarket);
    costItemId = pricedInItems ? packedPrice / kCostItemFactor : -1;
    price = pricedInItems ? packedPrice % kCostItemFactor : packedPrice;
}

void OM_EquipmentMarketForBuyer::setData(Row row, Rows bonusRows) {
    listingId = row.getLong(ListingCol::ListingId);
    listingValue = row.getInt(ListingCol::ListingValue);
    id = row.getLong(ListingCol::EquipmentId);
    setPrice(row.getInt(ListingCol::Price));
    type = row.getShort(ListingCol::Type);
    grade = row.getUnsignedByte(ListingCol::Grade);
    stats = readHeroStats(row, ListingCol::Stats);
    step = row.getInt(ListingCol::Step);
    sellerId = row.getLong(ListingCol::SellerId);
    sellerName = row.getUtfString(ListingCol::SellerName);
    blessing = row.getInt(ListingCol::Blessing);
    // Not read from the row: an offer shown to a buyer counts as identified.
    identified = true;
    setBonuses(bonusRows);
}

OM_EquipmentMarketHeader::OM_EquipmentMarketHeader(Rows rows, Rows bonusRows, int pages, int page)
    : pageCount(pages), pageNumber(page) {
    setData(rows, bonusRows);
}

void OM_EquipmentMarketForSeller::setData(Row slotRow, Rows equipmentRows, Rows bonusRows,
                                          IdOf<EquipmentRowForm> form) {
    slotIndex = slotRow.getInt(SlotCol::SlotIndex);
    // Has to be set before the loop, which finds the equipment row by it. Without a match, type,
    // grade, stats and the rest keep their earlier values.
    id = slotRow.getLong(SlotCol::EquipmentId);
    setPrice(slotRow.getInt(SlotCol::Price));
    sold = slotRow.getBool(SlotCol::Sold);
    enabled = slotRow.getBool(SlotCol::Enabled);

    for (Row row : equipmentRows) {
        if (!row || row.getLong(Col::Id) != id)
            continue;
        type = row.getShort(Col::Type);
        wearerId = row.getLong(Col::WearerId);
        grade = row.getUnsignedByte(Col::Grade);
        stats = readHeroStats(row, Col::Stats);
        step = row.getInt(Col::Step);
        identified = row.getBool(Col::Identified);
        // In any other form the column is not read and blessing keeps its value.
        if (form.is(EquipmentRowForm::Blessed))
            blessing = row.getInt(Col::Blessing);
        setBonuses(bonusRows);
    }
}

void OM_EquipmentMarketForSellerHeader::setData(Rows slotRows, Rows equipmentRows, Rows bonusRows,
                                                IdOf<EquipmentRowForm> form) {
    expectSlotRows(slotRows);
    // The equipment rows are passed on whole; a slot picks its own by id.
    replaceAll(slotRows, equipmentRows, bonusRows, form);
}
