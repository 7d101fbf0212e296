// What a hero card shows, whether the hero serves in a city, is on offer or stands in a report.
#pragma once

#include "model/heroes/HeroStats.h"
#include "model/heroes/OM_HeroSkill.h"
#include "wire/Row.h"

#include <string>

class OM_HeroOfCity;
class OM_RecruitHeroOfCity;

class OM_CommonHeroInfo final : public Tracked {
public:
    // Copies all but the owner.
    void setDataWithCommonHeroInfo(const OM_CommonHeroInfo& other);
    void setName(std::string newName) { name = std::move(newName); }
    void setHeroName(std::string newName) { setName(std::move(newName)); }
    // The name on one line.
    std::string getName() const;

    // The card's columns, which hero rows and recruit rows name alike.
    template <class Col>
    void readCard(Row row) {
        sex = row.getUnsignedByte(Col::Sex);
        imageId = row.getInt(Col::ImageId);
        name = row.getUtfString(Col::Name);
        level = row.getUnsignedByte(Col::Level);
        grade = row.getUnsignedByte(Col::Grade);
        command = row.getInt(Col::Command);
        stats = readHeroStats(row, Col::Stats);
    }

    void setSkill(std::uint8_t recruitIndex, Rows rows) { skills.setData(recruitIndex, rows); }
    void setSkillWithHeroID(std::int64_t heroId, Rows rows) { skills.setDataWithID(heroId, rows); }
    int getSkillCount() const { return skills.count(); }
    OM_HeroSkill* getSkill(int index) const { return skills.getSkill(index); }
    int getSkillValue(IdOf<HeroSkillType> type) const { return skills.getSkillValue(type); }
    bool hasSpeedupBattleSkill() const { return skills.hasSpeedupBattleSkill(); }
    bool haveActiveSkill() const { return skills.haveActiveSkill(); }

    // The record that this is part of; neither for a hero in a report.
    OM_HeroOfCity* hero = nullptr;
    OM_RecruitHeroOfCity* recruit = nullptr;

    std::string name; // "|" marks where a card breaks the line
    int sex = 0;
    int imageId = 0;
    int level = 0;
    int grade = 0;
    int command = 0;
    HeroStats stats;    // without equipment
    int statPoints = 0; // that a recruit brings along
    OM_HeroSkillHeader skills;
};
