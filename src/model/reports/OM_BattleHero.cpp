/*
 * Fills one side of a report from rows, from monster troop rows or from another OM_BattleHero.
 * Each of these ways deletes info and troops first and makes them again only when their source is
 * there. A null pointer therefore means that the part is absent, and the readers test for it.
 */
#include "model/reports/OM_BattleHero.h"

#include "model/items/OM_Equipment.h"

void OM_BattleHero::setData(Row heroRow, Rows skillRows, Rows troopRows) {
    info.reset();
    troops.reset();
    if (!heroRow)
        return;

    id = heroRow.getLong(Col::Id);
    levelBefore = heroRow.getUnsignedByte(Col::LevelBefore);
    levelAfter = heroRow.getUnsignedByte(Col::LevelAfter);
    experienceGained = heroRow.getInt(Col::ExperienceGained);
    setEquipCollection(heroRow.getInt(Col::EquipCollection));

    OM_CommonHeroInfo& card = ensure(info);
    card.name = heroRow.getUtfString(Col::Name);
    // The card takes the level after the battle: a hero who rose from 9 to 10 appears as 10.
    card.level = levelAfter;
    card.stats = readHeroStats(heroRow, Col::Stats);
    card.imageId = heroRow.getInt(Col::ImageId);
    card.grade = heroRow.getUnsignedByte(Col::Grade);
    // Needs id, so id has to be read before this; a city report passes the same skill rows for
    // both sides.
    card.setSkillWithHeroID(id, skillRows);
    if (troopRows)
        ensure(troops).setDataWithHeroID(id, troopRows);
}

void OM_BattleHero::setDataWithMonsterTroopAry(Rows rows) {
    info.reset();
    troops.reset();
    if (rows)
        ensure(troops).setData(rows);
}

void OM_BattleHero::setDataWithBattleHero(const OM_BattleHero& other) {
    // On a self-copy the resets below would delete the very parts to be copied.
    if (&other == this)
        return;
    id = other.id;
    levelBefore = other.levelBefore;
    levelAfter = other.levelAfter;
    experienceGained = other.experienceGained;
    info.reset();
    if (other.info)
        ensure(info).setDataWithCommonHeroInfo(*other.info);
    troops.reset();
    if (other.troops)
        ensure(troops).setDataWithBattleTroopHeader(*other.troops);
}

void OM_BattleHero::setEquipCollection(int collection) {
    equipCollection = isKnownEquipCollection(collection) ? collection : -1;
}

// Tests the number sent, so a line that lost all of its 100 men still counts.
bool OM_BattleHero::isExistSurvivalSolder() const {
    return troops && troops->findIf([](const OM_BattleTroop& troop) {
        return troop.line != kSiegeLine && troop.soldierType != SoldierType::None && troop.sent > 0;
    });
}
