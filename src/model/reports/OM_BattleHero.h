// One side of a report: the hero as he took part, and his troops. Monsters have troops only.
#pragma once

#include "model/heroes/OM_CommonHeroInfo.h"
#include "model/reports/OM_BattleTroop.h"

class OM_BattleHero final : public Tracked {
public:
    enum class Col { Id, Name, LevelBefore, LevelAfter, ExperienceGained, Stats, ImageId = 10, Grade, EquipCollection };

    void setData(Row heroRow, Rows skillRows, Rows troopRows);
    void setDataWithMonsterTroopAry(Rows rows);
    // Leaves out the equipment collection.
    void setDataWithBattleHero(const OM_BattleHero& other);
    // A collection that the design table does not know is stored as -1.
    void setEquipCollection(int collection);

    std::string getName() const { return info ? info->getName() : std::string(); }
    bool hasSpeedupBattleSkill() const { return info && info->hasSpeedupBattleSkill(); }
    OM_BattleTroop* getTroop(int line) const { return troops ? troops->getTroop(line) : nullptr; }
    // Whether anyone but the siege line marched.
    bool isExistSurvivalSolder() const;

    std::int64_t id = -1;
    std::unique_ptr<OM_CommonHeroInfo> info;
    std::unique_ptr<OM_BattleTroopHeader> troops;
    int levelBefore = 0;
    int levelAfter = 0;
    int experienceGained = 0;
    int equipCollection = -1;
    int magicBuff = -1; // set by the replay of a mail
};
