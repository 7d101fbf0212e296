/*
 * Stores unlocked supervisor slots by building type, either refilling the list or merging rows
 * into it.
 */
#include "model/city/OM_BuildingManagerUnlock.h"

void OM_BuildingManagerUnlock::setData(Row row) {
    buildingType = row ? keyOf(row) : BuildingType::None;
    unlockedSlots = row.getUnsignedByte(Col::UnlockedSlots);
}

void OM_BuildingManagerUnlockHeader::setData(Rows rows, bool refill) {
    // Without a refill, types absent from the rows keep their earlier counts.
    if (refill)
        freeList();
    updateByKey(rows);
}

int OM_BuildingManagerUnlockHeader::getUnlockedManagerSlotCount(IdOf<BuildingType> type) const {
    const OM_BuildingManagerUnlock* unlock = getBuildingManagerUnlock(type);
    return unlock ? unlock->unlockedSlots : 0;
}
