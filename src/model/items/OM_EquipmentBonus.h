// The extra effects on a piece of equipment. The servers send those of several pieces in one list of rows.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

enum class BonusMode { Flat = 0, Percent = 1 };

// A bonus raises a SoldierStat of one soldier type, or the wearer's command.
inline constexpr int kCommandBonusTarget = 0;

class OM_EquipmentBonus final : public OM_LinkedNode {
public:
    enum class Col { EquipmentId, Line, Type, Value };

    void setData(Row row);
    void setDataWithEquipmentBonus(const OM_EquipmentBonus& other);
    // The value if the bonus is of this kind, else 0. SoldierType::None asks for any type.
    int getBonusBuff(int target, IdOf<SoldierType> soldierType, BonusMode mode) const;

    int line = 0;
    int type = 0;
    int value = 0;
};

class OM_EquipmentBonusHeader final : public OM_LinkedList<OM_EquipmentBonus> {
public:
    void setData(std::int64_t equipmentId, Rows rows);
    // Appends to the lines that are there.
    void setDataWithEquipmentBonusHeader(const OM_EquipmentBonusHeader& other);
    int getBonusBuff(int target, IdOf<SoldierType> soldierType, BonusMode mode) const;
};
