// The history of equipment bonuses won in dungeons, newest first.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <string>

class OM_DungeonEquipBonus final : public OM_LinkedNode {
public:
    enum class Col { BonusType = 1, EquipmentType, Value, ActionTime };

    void setData(Row row);
    bool compareNode(const OM_DungeonEquipBonus& other) const { return actionTime < other.actionTime; }
    // How long ago it was won.
    std::string getActionTimeString() const;

    int bonusType = kNoEquipmentBonusType;
    int equipmentType = -1;
    int value = 0;
    std::int64_t actionTime = 0;
};

class OM_DungeonEquipBonusHeader final : public OM_LinkedList<OM_DungeonEquipBonus> {
public:
    void setData(Rows rows);
};
