/*
 * Fills a rental from a server row and derives its status from the time window, so a rental whose
 * window has run out reports Expired rather than None.
 */
#include "model/items/OM_EquipmentRental.h"

void OM_EquipmentRental::setData(Row row) {
    if (!row)
        return;
    id = row.getInt(Col::Id);
    time.emplace(row.getUtfString(Col::Start), row.getUtfString(Col::End));
    // A cell without a number means no hero.
    heroId = row.isNumber(Col::HeroId) ? row.getLong(Col::HeroId) : -1;
    heroName = row.getUtfString(Col::HeroName);
    cityId = row.getLong(Col::CityId);
    heroLevel = row.getUnsignedByte(Col::HeroLevel);
}

RentalStatus OM_EquipmentRental::getEquipmentRentalStatus() const {
    if (!time)
        return RentalStatus::None;
    return getRemainTime() > 0 ? RentalStatus::Running : RentalStatus::Expired;
}
