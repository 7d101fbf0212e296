/*
 * Sorts hero skills into classes by their ids and keeps no state. Broad tests are built from
 * narrow ones, so a change to a narrow test reaches every class that uses it: isIncreaseATK feeds
 * isPassiveSkill, which feeds isBattleSkill. Some classes are ranges of ids, so renumbering or
 * inserting an enumerator can change what they contain.
 */
#include "model/heroes/HeroSkillType.h"

namespace {

using Skill = IdOf<HeroSkillType>;
using enum HeroSkillType;

bool isBetween(Skill skill, HeroSkillType first, HeroSkillType last) {
    // Both ends are included, so the faction range covers 36 and 39 themselves.
    return skill.named() >= first && skill.named() <= last;
}

bool isBoundToFaction(Skill skill) {
    return isBetween(skill, ATKAgainstFaction0, ATKAgainstFaction3);
}

} // namespace

bool isIncreaseHP(Skill skill) {
    return skill.is(IncreaseHP);
}

bool isIncreaseATK(Skill skill) {
    // Defender and faction skills count as attack boosts too, and through this test they also
    // become passive skills.
    return skill.isOneOf(IncreaseATK, DefenderATK) || isBoundToFaction(skill);
}

bool isIncreaseDEF(Skill skill) {
    return skill.isOneOf(IncreaseDEF, DefenderDEF);
}

bool isIncreaseSPD(Skill skill) {
    return skill.is(IncreaseSPD);
}

bool isDecreaseMagicAttack(Skill skill) {
    return skill.is(DecreaseMagicAttack);
}

bool isInvalidationEnemySkill(Skill skill) {
    return skill.is(InvalidateEnemySkill);
}

bool isFieldBarrierSkill(Skill skill) {
    return skill.is(FieldBarrier);
}

// InvalidateEnemySkill is not among these, which is why isBattleSkill names it separately.
bool isPassiveSkill(Skill skill) {
    return isIncreaseHP(skill) || isIncreaseATK(skill) || isIncreaseDEF(skill) || isIncreaseSPD(skill) ||
           isDecreaseMagicAttack(skill) || isFieldBarrierSkill(skill);
}

// Boosts of attack and speed are not included.
bool isGreenBuf(Skill skill) {
    return skill.isOneOf(GreenBuff, InvalidateEnemySkill, IncreaseHP, DecreaseMagicAttack, FieldBarrier) ||
           isIncreaseDEF(skill);
}

bool isDefenseTowerBuffSkill(Skill skill) {
    return skill.isOneOf(TowerOfDoomBuff, TowerOfLightBuff);
}

bool isDefenseTowerEnduranceSkill(Skill skill) {
    return skill.isOneOf(TowerOfDoomEndurance, TowerOfLightEndurance);
}

bool isOnlyDefenseSkill(Skill skill) {
    return skill.isOneOf(DefenderATK, DefenderDEF) || isDefenseTowerBuffSkill(skill) ||
           isDefenseTowerEnduranceSkill(skill);
}

bool isOnlyPvPSkill(Skill skill) {
    return isOnlyDefenseSkill(skill) || isBoundToFaction(skill) || isInvalidationEnemySkill(skill);
}

bool isAttackSkill(Skill skill) {
    // Freezing is 107 and so lies inside the advanced range; it has to be taken out here, and
    // isBattleSkill adds it back.
    return isBetween(skill, AttackWholeLine, LastBasicAttack) ||
           (isBetween(skill, FirstAdvancedAttack, LastAdvancedAttack) && !isFreezingSkill(skill));
}

bool isAttackWholeLine(Skill skill) {
    return skill.is(AttackWholeLine);
}

bool isAttackByBackOrder(Skill skill) {
    return skill.is(AttackByBackOrder);
}

bool isRandomMagicAttack(Skill skill) {
    return skill.is(RandomMagicAttack);
}

bool is5thLandSkill(Skill skill) {
    return isBetween(skill, FirstNewLandAttack, LastNewLandAttack);
}

// This and isSpecialAttackSkill both forward to is5thLandSkill, so changing its range of 104 to
// 106 changes all three.
bool isNewLandSkill(Skill skill) {
    return is5thLandSkill(skill);
}

bool isSpecialAttackSkill(Skill skill) {
    return is5thLandSkill(skill);
}

bool isFreezingSkill(Skill skill) {
    return skill.is(Freezing);
}

bool isBattleBonusSkill(Skill skill) {
    // Listed one by one, because a range from 501 to 505 would also take in 504.
    return skill.isOneOf(BattleBonus1, BattleBonus2, BattleBonus3, BattleBonus5);
}

bool isBattleSkill(Skill skill) {
    return isPassiveSkill(skill) || isAttackSkill(skill) || isBattleBonusSkill(skill) ||
           isDefenseTowerBuffSkill(skill) || isDefenseTowerEnduranceSkill(skill) ||
           skill.isOneOf(Freezing, BattleSupport, InvalidateEnemySkill);
}

bool isInvalidForTheEnemyCountry(IdOf<CountryType> enemy, Skill skill) {
    // Subtracting ATKAgainstFaction0, which is 36, gives the faction's index: skill 38 gives 2 and
    // is invalid unless the enemy is 2. The first test keeps unbound skills away from this
    // subtraction.
    return isBoundToFaction(skill) && skill - Skill(ATKAgainstFaction0) != enemy;
}

// A skill bound to neither tower gives false for whatever tower is passed.
bool isInvalidForDefenseTower(IdOf<BuildingType> tower, Skill skill) {
    if (skill.isOneOf(TowerOfDoomEndurance, TowerOfDoomBuff))
        return !tower.is(BuildingType::TowerOfDoom);
    return skill.isOneOf(TowerOfLightEndurance, TowerOfLightBuff) && !tower.is(BuildingType::TowerOfLight);
}
