/*
 * Copies market rows into offers and sale slots by named column, and each setData of a list
 * replaces its whole content. Slot rows go through expectSlotRows before replaceAll reads them.
 */
#include "model/market/OM_ResourceMarket.h"

void OM_ResourceMarketForBuyer::setData(Row row) {
    listingId = row.getLong(Col::ListingId);
    listingValue = row.getInt(Col::ListingValue);
    resourceType = row.getUnsignedByte(Col::ResourceType);
    quantity = row.getCount(Col::Quantity);
    price = row.getInt(Col::Price);
    sellerId = row.getLong(Col::SellerId);
    // A seller id of -1 means no seller; the name column is then not read.
    sellerName = sellerId == -1 ? "" : row.getUtfString(Col::SellerName);
}

OM_ResourceMarketHeader::OM_ResourceMarketHeader(Rows rows, int pages, int page) : pageCount(pages), pageNumber(page) {
    setData(rows);
}

void OM_ResourceMarketForSeller::setData(Row row) {
    slotIndex = row.getInt(Col::SlotIndex);
    resourceType = row.getUnsignedByte(Col::ResourceType);
    quantity = row.getCount(Col::Quantity);
    price = row.getInt(Col::Price);
    sold = row.getBool(Col::Sold);
    enabled = row.getBool(Col::Enabled);
}

void OM_ResourceMarketForSellerHeader::setData(Rows rows) {
    expectSlotRows(rows);
    replaceAll(rows);
}
