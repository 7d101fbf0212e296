// A hero's skills. The servers send those of several heroes in one list of rows.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/heroes/HeroSkillType.h"

class OM_HeroSkill final : public OM_LinkedNode {
public:
    // The owner is a hero's id or a recruit's index.
    enum class Col { Owner, Slot, Type, Value, Grade };

    void setData(Row row);
    void setDataWithHeroSkill(const OM_HeroSkill& other);

    bool isBattleSkill() const { return ::isBattleSkill(type); }
    bool isActiveSkill() const { return isAttackSkill(type); }

    HeroSkillType type = HeroSkillType::None;
    int value = 0;
    // Only sent back in battle reports.
    int slot = 0;
    int grade = 0;
};

class OM_HeroSkillHeader final : public OM_LinkedList<OM_HeroSkill> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    void setData(std::uint8_t recruitIndex, Rows rows);
    void setDataWithID(std::int64_t heroId, Rows rows);
    void setDataWithHeroSkillHeader(const OM_HeroSkillHeader& other);

    OM_HeroSkill* getSkill(int index) const { return at(index); }
    // The sum over all skills of the type.
    int getSkillValue(IdOf<HeroSkillType> type) const;
    bool hasSpeedupBattleSkill() const;
    bool haveActiveSkill() const;
    int getSkillCountForEquipCollection() const;
};
