/*
 * Fills the slot counts. A full update empties the list first, so types absent from the rows
 * disappear.
 */
#include "model/country/OM_ItemSlot.h"

void OM_ItemSlot::setData(Row row) {
    slotType = row.getInt(Col::SlotType);
    count = row.getCount(Col::Count);
}

void OM_ItemSlotHeader::setData(Rows rows) {
    freeList();
    updateByKey(rows);
}

int OM_ItemSlotHeader::getItemSlotCount(int slotType) const {
    const OM_ItemSlot* slot = getItemSlot(slotType);
    return slot ? slot->count : 0;
}
