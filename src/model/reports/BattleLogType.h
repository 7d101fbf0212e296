// The kinds of entry in a battle log.
#pragma once

#include "tables/Catalogues.h"

enum class BattleLogType {
    None = -1,
    SiegeHit = 10,
    TowerDestroyed = 11,
    PassiveSkill = 20,
    PassiveSkillCancelled = 21,
    EquipCollection = 22,
    HeroBattleType = 23,
    SkillHit = 30,
    SkillWipedOut = 31,
    SkillBlocked = 32,
    // The same three, cast by monsters.
    NewLandSkillHit = 33,
    NewLandSkillWipedOut = 34,
    NewLandSkillBlocked = 35,
    Freezing = 36,
    FrozenTurn = 37,
    SoldierHit = 40,
    SoldierWipedOut = 41,
    Round = 50,
    Winner = 51,
    Turn = 52,
    Trap = 60,
    EarnedFlag = 70,
    EarnedItem = 71,
    NewBuff = 72,
    // Soldier attacks that the magic units of the striking side, the struck side or both join.
    AttackSupportHit = 80,
    AttackSupportWipedOut = 81,
    DefenseSupportHit = 82,
    DefenseSupportWipedOut = 83,
    BothSupportHit = 84,
    BothSupportWipedOut = 85,
    Rebirth = 86,
};

constexpr bool isActiveSkillLogType(IdOf<BattleLogType> type) {
    return type.named() >= BattleLogType::SkillHit && type.named() <= BattleLogType::NewLandSkillBlocked;
}

constexpr bool isNewLandSkillLogType(IdOf<BattleLogType> type) {
    return type.named() >= BattleLogType::NewLandSkillHit && type.named() <= BattleLogType::NewLandSkillBlocked;
}

constexpr bool isSoldierAttackLogType(IdOf<BattleLogType> type) {
    return type.is(BattleLogType::SoldierHit) || type.is(BattleLogType::SoldierWipedOut);
}

constexpr bool isSupportedAttackLogType(IdOf<BattleLogType> type) {
    return type.named() >= BattleLogType::AttackSupportHit && type.named() <= BattleLogType::BothSupportWipedOut;
}
