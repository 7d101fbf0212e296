// What the player's resource and equipment sale slots have in common.
#pragma once

#include "model/OM_LinkedList.h"

// Reports each slot row that is missing.
void expectSlotRows(Rows slotRows);

template <class Slot>
class SaleSlotList : public OM_LinkedList<Slot> {
public:
    Slot* getSlot(int slotIndex) const { return slotIndex < 0 ? nullptr : this->find(slotIndex); }

    bool isUsableSlot() const {
        return this->findIf([](const Slot& slot) { return slot.enabled && slot.isEmpty(); }) != nullptr;
    }

    int getEnableSlotCount() const {
        return this->countIf([](const Slot& slot) { return slot.enabled; });
    }
};
