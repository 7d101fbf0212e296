/*
 * Keeps the extra effects of a piece of equipment and sums up those that fit a question. A line
 * stores just its type and value; what it raises, for whom and in which mode is looked up in the
 * design table on each query.
 */
#include "model/items/OM_EquipmentBonus.h"

#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"

void OM_EquipmentBonus::setData(Row row) {
    if (!row)
        return;
    line = row.getInt(Col::Line);
    type = row.getUnsignedByte(Col::Type);
    value = row.getInt(Col::Value);
}

void OM_EquipmentBonus::setDataWithEquipmentBonus(const OM_EquipmentBonus& other) {
    line = other.line;
    type = other.type;
    value = other.value;
}

int OM_EquipmentBonus::getBonusBuff(int target, IdOf<SoldierType> soldierType, BonusMode mode) const {
    const Row design = baseTable().getEquipmentBonusType(type);
    // Mode, stat and soldier type must all fit. A flat line worth 8 gives 8 when asked for Flat
    // and 0 when asked for Percent, so the two sums never mix. A type without a design row gives
    // 0.
    const bool applies = design && BonusMode{design.getUnsignedByte(EquipmentBonusTypeCol::Mode)} == mode &&
                         design.getUnsignedByte(EquipmentBonusTypeCol::Stat) == target &&
                         (soldierType.is(SoldierType::None) ||
                          design.getUnsignedByte(EquipmentBonusTypeCol::SoldierType) == soldierType);
    return applies ? value : 0;
}

void OM_EquipmentBonusHeader::setData(std::int64_t equipmentId, Rows rows) {
    freeList();
    // The rows may belong to several pieces; only those with this id are taken.
    appendMatching(rows, OM_EquipmentBonus::Col::EquipmentId, equipmentId);
}

void OM_EquipmentBonusHeader::setDataWithEquipmentBonusHeader(const OM_EquipmentBonusHeader& other) {
    for (const OM_EquipmentBonus& bonus : other)
        addNew().setDataWithEquipmentBonus(bonus);
}

int OM_EquipmentBonusHeader::getBonusBuff(int target, IdOf<SoldierType> soldierType, BonusMode mode) const {
    return sumOf([=](const OM_EquipmentBonus& bonus) { return bonus.getBonusBuff(target, soldierType, mode); });
}
