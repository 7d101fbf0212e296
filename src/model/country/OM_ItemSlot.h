// How many slots of each slot type the country owns.
#pragma once

#include "model/OM_LinkedList.h"

class OM_ItemSlot final : public OM_LinkedNode {
public:
    enum class Col { SlotType, Count };

    // Must read the same column that setData stores in slotType, or a row would not match its own
    // node.
    static int keyOf(Row row) { return row.getInt(Col::SlotType); }
    int key() const { return slotType; }

    void setData(Row row);

    int slotType = -1;
    int count = 0;
};

class OM_ItemSlotHeader final : public OM_LinkedList<OM_ItemSlot> {
public:
    void setData(Rows rows);
    // Takes a single row without emptying the list first, as setData does.
    void setItemSlotOne(Row row) { checkExistAndAddNode(row); }

    OM_ItemSlot* getItemSlot(int slotType) const { return find(slotType); }
    int getItemSlotCount(int slotType) const;
};
