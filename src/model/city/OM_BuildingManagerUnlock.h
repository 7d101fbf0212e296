// How many supervisor slots a city has unlocked, by building type.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

class OM_BuildingManagerUnlock final : public OM_LinkedNode {
public:
    // Numbering starts at 1 because these records don't use column 0 of the row; the type is
    // column 1 and the slot count column 2.
    enum class Col { BuildingType = 1, UnlockedSlots };

    void setData(Row row);
    static constexpr Col kKeyColumn = Col::BuildingType;
    BuildingType key() const { return buildingType; }
    static BuildingType keyOf(Row row) { return row.get<BuildingType>(Col::BuildingType); }

    BuildingType buildingType = BuildingType::None;
    int unlockedSlots = 0;
};

class OM_BuildingManagerUnlockHeader final : public OM_LinkedList<OM_BuildingManagerUnlock> {
public:
    void setData(Rows rows, bool refill);
    // Takes a single row without emptying the list, so the other types keep their counts.
    void setDataOne(Row row) { checkExistAndAddNode(row); }

    OM_BuildingManagerUnlock* getBuildingManagerUnlock(IdOf<BuildingType> type) const { return find(type.named()); }
    // Gives 0 for a type without a record, so callers needn't check for null.
    int getUnlockedManagerSlotCount(IdOf<BuildingType> type) const;
};
