/*
 * Fills the skills of one hero or recruit from rows that may belong to several owners, then sums
 * or searches them by type. Each fill here empties the list first, so don't keep a pointer from
 * getSkill across one.
 */
#include "model/heroes/OM_HeroSkill.h"

#include "tables/OM_BaseTable.h"

void OM_HeroSkill::setData(Row row) {
    if (!row)
        return;
    slot = row.getUnsignedByte(Col::Slot);
    type = HeroSkillType{row.getShort(Col::Type)};
    value = row.getInt(Col::Value);
    grade = row.getUnsignedByte(Col::Grade);
}

void OM_HeroSkill::setDataWithHeroSkill(const OM_HeroSkill& other) {
    slot = other.slot;
    type = other.type;
    value = other.value;
    grade = other.grade;
}

void OM_HeroSkillHeader::setData(std::uint8_t recruitIndex, Rows rows) {
    freeList();
    for (Row row : rows)
        if (row.isNumber(OM_HeroSkill::Col::Owner) && row.getUnsignedByte(OM_HeroSkill::Col::Owner) == recruitIndex)
            appendRow(row);
}

void OM_HeroSkillHeader::setDataWithID(std::int64_t heroId, Rows rows) {
    freeList();
    appendMatching(rows, OM_HeroSkill::Col::Owner, heroId);
}

void OM_HeroSkillHeader::setDataWithHeroSkillHeader(const OM_HeroSkillHeader& other) {
    // Copying a list onto itself would empty it before it was read.
    if (&other == this)
        return;
    freeList();
    for (const OM_HeroSkill& skill : other)
        addNew().setDataWithHeroSkill(skill);
}

int OM_HeroSkillHeader::getSkillValue(IdOf<HeroSkillType> type) const {
    // Two skills of the type worth 5 and 7 give 12; a type the hero lacks gives 0.
    return sumOf([type](const OM_HeroSkill& skill) { return type.is(skill.type) ? skill.value : 0; });
}

bool OM_HeroSkillHeader::hasSpeedupBattleSkill() const {
    return findIf([](const OM_HeroSkill& skill) { return skill.type == HeroSkillType::SpeedupBattle; });
}

bool OM_HeroSkillHeader::haveActiveSkill() const {
    return findIf([](const OM_HeroSkill& skill) { return skill.isActiveSkill(); });
}

int OM_HeroSkillHeader::getSkillCountForEquipCollection() const {
    return countIf(
        [](const OM_HeroSkill& skill) { return baseTable().isSkillTypeForEquipCollection(IdOf(skill.type)); });
}
