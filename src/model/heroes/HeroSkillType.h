// The skills of heroes, and the classes they fall into. The battle, its replay and the hero screens all ask here.
#pragma once

#include "tables/Catalogues.h"

enum class HeroSkillType {
    None = -1,

    // Of a building's supervisor.
    HeroLimit = 0,
    BuildingLimit = 1,
    Production = 2,
    BarrackTime = 6,
    BarrackCost = 7,
    HospitalTime = 9,
    HospitalCost = 10,
    MonsterTowerTime = 12,
    MonsterTowerCost = 13,
    TowerOfDoomEndurance = 19,
    TowerOfDoomBuff = 20,
    TowerOfLightEndurance = 22,
    TowerOfLightBuff = 23,
    ConstructionTime = 40,
    AcademyProduction = 41,

    // Passive in battle.
    IncreaseHP = 24,
    IncreaseATK = 25,
    IncreaseDEF = 26,
    IncreaseSPD = 27,
    DecreaseMagicAttack = 28,
    InvalidateEnemySkill = 29,
    DefenderATK = 34,
    DefenderDEF = 35,
    ATKAgainstFaction0 = 36,
    ATKAgainstFaction1 = 37,
    ATKAgainstFaction2 = 38,
    ATKAgainstFaction3 = 39,
    FieldBarrier = 42,
    Command = 43,
    DragonCommand = 44,
    BattleSupport = 45,

    // Attacks: 30 to 33 and 100 to 199, except for Freezing.
    AttackWholeLine = 30,
    LastBasicAttack = 33,
    FirstAdvancedAttack = 100,
    AttackByBackOrder = 102,
    RandomMagicAttack = 103,
    FirstNewLandAttack = 104,
    LastNewLandAttack = 106,
    Freezing = 107,
    LastAdvancedAttack = 199,

    SpeedupBattle = 500,
    BattleBonus1 = 501,
    BattleBonus2 = 502,
    BattleBonus3 = 503,
    BattleBonus5 = 505,
    GreenBuff = 999, // no hero has it; the replay shows other boosts under it
};

bool isIncreaseHP(IdOf<HeroSkillType> skill);
bool isIncreaseATK(IdOf<HeroSkillType> skill);
bool isIncreaseDEF(IdOf<HeroSkillType> skill);
bool isIncreaseSPD(IdOf<HeroSkillType> skill);
bool isDecreaseMagicAttack(IdOf<HeroSkillType> skill);
bool isInvalidationEnemySkill(IdOf<HeroSkillType> skill);
bool isFieldBarrierSkill(IdOf<HeroSkillType> skill);
bool isPassiveSkill(IdOf<HeroSkillType> skill);
bool isGreenBuf(IdOf<HeroSkillType> skill);

bool isDefenseTowerBuffSkill(IdOf<HeroSkillType> skill);
bool isDefenseTowerEnduranceSkill(IdOf<HeroSkillType> skill);
bool isOnlyDefenseSkill(IdOf<HeroSkillType> skill);
bool isOnlyPvPSkill(IdOf<HeroSkillType> skill);

bool isAttackSkill(IdOf<HeroSkillType> skill);
bool isAttackWholeLine(IdOf<HeroSkillType> skill);
bool isAttackByBackOrder(IdOf<HeroSkillType> skill);
bool isRandomMagicAttack(IdOf<HeroSkillType> skill);
bool is5thLandSkill(IdOf<HeroSkillType> skill);
bool isNewLandSkill(IdOf<HeroSkillType> skill);
bool isSpecialAttackSkill(IdOf<HeroSkillType> skill);
bool isFreezingSkill(IdOf<HeroSkillType> skill);

bool isBattleBonusSkill(IdOf<HeroSkillType> skill);
bool isBattleSkill(IdOf<HeroSkillType> skill);

// Whether the skill is bound to another faction than the enemy's; against no faction, whether it is bound at all.
bool isInvalidForTheEnemyCountry(IdOf<CountryType> enemy, IdOf<HeroSkillType> skill);
// Whether the skill is for another tower than this one.
bool isInvalidForDefenseTower(IdOf<BuildingType> tower, IdOf<HeroSkillType> skill);
