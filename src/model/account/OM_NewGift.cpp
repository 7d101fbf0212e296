/*
 * Fills gifts from server rows, rebuilds the sorted gift box and chooses between a gift's own
 * texts and the text tables. Expiry is judged against server time at each call, so no stored flag
 * can go stale.
 */
#include "model/account/OM_NewGift.h"

#include "core/GameTime.h"
#include "core/Strings.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

void OM_NewGift::setData(Row row) {
    id = row.getLong(Col::Id);
    value1 = row.getInt(Col::Value1);
    sortOrder = row.getInt(Col::SortOrder);
    rewardKind = row.getInt(Col::RewardKind);
    rewardId = row.getInt(Col::RewardId);
    quantity = row.getCount(Col::Quantity);
    message1_ = trimmed(row.getUtfString(Col::Message1));
    message2_ = trimmed(row.getUtfString(Col::Message2));
    textId = row.getInt(Col::TextId);
    expiryTime = convert2TimeSec(row.getUtfString(Col::ExpiryTime));
    claimValue = row.getInt(Col::ClaimValue);
}

std::string OM_NewGift::getMessage1() const {
    return textId == kOwnTexts ? message1_ : baseTable().getTextMailGift(textId, TextCol::Name);
}

std::string OM_NewGift::getMessage2() const {
    return textId == kOwnTexts ? message2_ : baseTable().getTextMailGift(textId, TextCol::Description);
}

bool OM_NewGift::isValid() const {
    // A gift whose expiryTime is the current second has already expired.
    return expiryTime > serverNow();
}

void OM_NewGiftHeader::setData(Rows rows) {
    // Emptied first, so that gifts absent from the new rows don't linger in the box.
    freeList();
    updateByKey(rows);
    sort();
}

int OM_NewGiftHeader::getValidGiftCount() const {
    return countIf([](const OM_NewGift& gift) { return gift.isValid(); });
}
