// What one battle works out for each side and each of its troop lines. A fresh value is the state at the start of a
// battle, before the sides' stats and skills are worked out.
#pragma once

#include "model/reports/OM_BattleLog.h"

#include <array>

inline constexpr int kBattleSides = 2;
inline constexpr int kBattleSlots = 5;      // troop lines 0-4; the last holds magic units or siege weapons
inline constexpr int kFightingSlots = 4;    // lines 0-3 fight in the turns
inline constexpr int kBattleSkillSlots = 3; // of a hero in battle
inline constexpr int kBattleBuffGroups = 3;

// Columns of a line's stat: of one soldier.
enum class BattleStat { ATK, DEF, SPD, HP };
// Columns of a line's slotInfo: of one soldier.
enum class SlotInfo { LDS, Exp, Load };
// Effects of a buff group, in the order of the city buff types.
enum class BuffEffect { ATK, DEF, AttackSkill, SPD };
// Indices of a side's magicUnitUses.
enum class MagicUse { AttackSupport, DefenceSupport, Rebirth };
// magicUnitKind of a side while a support joins a line fight.
inline constexpr int kAttackSupportKind = 1000;
inline constexpr int kDefenceSupportKind = 1001;
inline constexpr int kRebirthKind = 1002;

struct BattleLine {
    std::array<int, 4> stat{};     // by BattleStat
    std::array<int, 3> slotInfo{}; // by SlotInfo
    int startLineLDS = 0;          // living soldiers x leadership at the start; 0 for the last line
    int lineCityType = 0;          // 1 + the first city type that trains the line's soldiers, 0 none
    int lineSoldierType = -1;
    bool rebirthUsed = false; // lines 0-3 only

    int getStat(BattleStat which) const { return stat[static_cast<int>(which)]; }
    int& refStat(BattleStat which) { return stat[static_cast<int>(which)]; }
    int getSlotInfo(SlotInfo which) const { return slotInfo[static_cast<int>(which)]; }
};

struct BattleSide {
    std::array<int, 3> magicUnitUses{}; // by MagicUse; supports join at most 3 times a battle

    // The supports of the line fight in progress.
    int magicUnitKind = -1;
    int magicUnitLine = -1;
    int magicUnitSoldierType = -1;
    int magicUnitSoldiers = 0;
    int attackSupportLeft = 0;
    int defenceSupportLeft = 0;
    int magicUnitBonusPermille = 0;

    std::array<int, kBattleSkillSlots> heroSkillType{-1, -1, -1};
    std::array<int, kBattleSkillSlots> heroSkillValue{};
    std::array<bool, kBattleSkillSlots> skillActive{true, true, true}; // false once cancelled
    std::array<int, kBattleSkillSlots> equipCollectionType{-1, -1, -1};
    std::array<int, kBattleSkillSlots> equipCollectionValue{};
    int equipCollectionBoost = 0;
    int fieldBarrierBase = 0;
    int cancelSkillIdx = -1;
    int damageReductionSkillIdx = -1;
    int magicDecreaseSkillIdx = -1;
    int critVsClass4SkillIdx = -1;

    std::array<int, 4> guildBuff{}; // ATK %, DEF %, SPD %, wounded %
    int countryAtkBonus = 0;
    int countrySoldierAtkBonus = 0;
    std::array<int, 2> countryBonusSoldierType{-1, -1};
    std::array<std::array<int, 4>, kBattleBuffGroups> buffTable{}; // [group][BuffEffect]

    int frozenSlot = -1; // the line that the enemy froze
    int totalLDS = 0;    // of the living soldiers, siege weapons excepted; below 1 the side has lost
    int startTotalLDS = 0;
    int killPoints = 0;

    int expGained = 0;
    int levelAfter = 0;
    int expAfter = 0;
    int warMedal = 0;
    int competitionTarget1Items = 0; // may fall below 0 when the side loses items
    int competitionTarget2Items = 0;
    int c6Threat = 0;

    std::array<BattleLine, kBattleSlots> lines{};

    int getUses(MagicUse use) const { return magicUnitUses[static_cast<int>(use)]; }
    int& refUses(MagicUse use) { return magicUnitUses[static_cast<int>(use)]; }
    int getBuff(int group, BuffEffect effect) const { return buffTable[group][static_cast<int>(effect)]; }
    // The value of a skill slot; 0 for -1.
    int skillValueAt(int slot) const { return slot >= 0 && slot < kBattleSkillSlots ? heroSkillValue[slot] : 0; }
};
