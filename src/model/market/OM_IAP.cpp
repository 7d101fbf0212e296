/*
 * Fills each product from its row by named column and rebuilds the shop's list from the rows.
 * Sorting follows replaceAll, because only then are the new products in the list.
 */
#include "model/market/OM_IAP.h"

void OM_IAP::setData(Row row) {
    productId = row.getInt(Col::ProductId);
    price = row.getInt(Col::Price);
    jewels = row.getInt(Col::Jewels);
    bonusJewels = row.getInt(Col::BonusJewels);
    productValue = row.getInt(Col::ProductValue);
    secondDescription = row.getUtfString(Col::SecondDescription);
    firstDescription = row.getUtfString(Col::FirstDescription);
    storeId = row.getUtfString(Col::StoreId);
    displayOrder = row.getInt(Col::DisplayOrder);
    ribbon = row.getInt(Col::Ribbon);
    shown = row.getBool(Col::Shown);
}

void OM_IAPHeader::setData(Rows rows) {
    replaceAll(rows);
    sort();
}
