/*
 * Copies a hero card from one record to another, leaving the target's hero and recruit pointers
 * alone, and gives the name without its break marks.
 */
#include "model/heroes/OM_CommonHeroInfo.h"

#include "core/Strings.h"

void OM_CommonHeroInfo::setDataWithCommonHeroInfo(const OM_CommonHeroInfo& other) {
    name = other.name;
    sex = other.sex;
    imageId = other.imageId;
    level = other.level;
    grade = other.grade;
    command = other.command;
    stats = other.stats;
    statPoints = other.statPoints;
    skills.setDataWithHeroSkillHeader(other.skills);
}

std::string OM_CommonHeroInfo::getName() const {
    return replaceAll(name, "|", "");
}
