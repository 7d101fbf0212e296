// The log of a battle, entry by entry. An entry's text is a list of fields joined by "|", which the readers take
// apart; a reader gives nothing for a text with too few fields. Older servers wrote shorter entries.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/heroes/HeroSkillType.h"
#include "model/quests/MissionType.h"
#include "model/reports/BattleLogType.h"

#include <array>
#include <string>

// In all of these, byAttacker tells whether the side that acts is the one that began the battle.

struct SiegeLog {
    int enduranceLeft = 0;
    int damage = 0;
};

enum class TrapStat { Unknown = -1, ATK = 0, DEF = 1, MAG = 2, SPD = 3 };

struct TrapLog {
    TrapStat stat = TrapStat::Unknown;
    int percent = 0;
};

struct PassiveSkillLog {
    bool byAttacker = false;
    HeroSkillType skill = HeroSkillType::None;
    int value = 0;
};

struct FreezingLog {
    bool byAttacker = false;
    HeroSkillType skill = HeroSkillType::None;
    int frozenLine = 0;
};

struct BuffLog {
    bool byAttacker = false;
    int type = 0;
    int value = 0;
};

struct EarnedFlagLog {
    int side = 0; // 0 for the attacker
    int trophyKind = 0;
    int amount = 0;
    int source = 0;
};

struct EarnedItemLog {
    int side = 0;
    int itemId = 0;
    int count = 0;
};

// The researches that had a say in a blow.
struct AppliedResearches {
    int count = 0;
    std::array<int, 5> ids{-1, -1, -1, -1, -1};
};

// What a blow did to the line it struck.
struct BlowLog {
    bool byAttacker = false;
    int targetLine = 0;
    int killPoints = 0;
    int remainCount = 0;
    int damage = 0;
    bool noDamage = false;
    int fullDamage = 0; // before researches
    AppliedResearches defenderResearches;
};

struct SoldierAttackLog : BlowLog {
    int attackLine = 0;
    bool critical = false;
    int attackValue = 0;
    int criticalAttackValue = 0;
    AppliedResearches attackerResearches;
    // The line whose magic units join in on the striking and on the struck side, and how many they have left.
    int attackerMagicUnit = -1;
    int targetMagicUnit = -1;
    int attackerMagicUnitsLeft = 0;
    int targetMagicUnitsLeft = 0;
};

struct SkillAttackLog : BlowLog {
    HeroSkillType skill = HeroSkillType::None;
    int skillValue = 0;
};

struct KillLog {
    SoldierType soldierType = SoldierType::None;
    int count = 0;
    int killPoints = 0;
};

class OM_BattleLog final : public OM_LinkedNode {
public:
    enum class Col { CountryId = 1, Sequence, Type, Text };

    void setData(Row row);
    void setDataWithBattleLog(const OM_BattleLog& other);
    static int getKillPoints(IdOf<SoldierType> soldierType, int count);

    // True when the attacker won.
    std::optional<bool> getWinnerInfo() const;
    std::optional<int> getRoundInfo() const;
    std::optional<int> getTurnInfo() const { return getRoundInfo(); }
    // The line that strikes, which is also the number of the turn.
    std::optional<int> getTurnBySoldierInfo() const;
    std::optional<SiegeLog> getSeigeWeaponAttackInfo() const;
    std::optional<TrapLog> getTrapInfo() const;
    std::optional<PassiveSkillLog> getPassiveSkillInfo() const;
    std::optional<FreezingLog> getFreezingSkillInfo() const;
    std::optional<BuffLog> getNewBuffInfo() const;
    std::optional<BuffLog> getNewStatBuffInfo() const { return getNewBuffInfo(); }
    std::optional<EarnedFlagLog> getEarnedFlagInfo() const;
    std::optional<EarnedItemLog> getEarnedItemInC6DungeonInfo() const;

    // The ...ForLast readers also take the attack values and the researches from the end of the entry.
    std::optional<SoldierAttackLog> getAttackBySoldierInfo() const;
    std::optional<SoldierAttackLog> getAttackBySoldierInfoForLast() const;
    std::optional<SoldierAttackLog> getAttackBySoldierInfoWithMagicUnit() const;
    std::optional<SoldierAttackLog> getAttackBySoldierInfoWithMagicUnitForLast() const;
    std::optional<SkillAttackLog> getAttackSkillInfo() const;
    std::optional<SkillAttackLog> getAttackSkillInfoForLast() const;
    std::optional<SkillAttackLog> getNewLandSkillInfo() const;
    std::optional<SkillAttackLog> getNewLandSkillInfoForLast() const;

    // The kills of this entry, if they count towards achievements.
    std::optional<KillLog> getAttackBySoldierInfo_ForAchievement() const;
    std::optional<KillLog> getAttackSkillInfo_ForAchievement() const;

    std::int64_t countryId = -1; // the attacker's
    BattleLogType type = BattleLogType::None;
    std::string text;
};

inline constexpr std::array kTrackedKillMissions{MissionType::KillPoints1, MissionType::KillPoints2,
                                                 MissionType::KillPoints3};

struct BattleAchievementData {
    std::array<int, kTrackedKillMissions.size()> trackedKillPoints{};
    int kills = 0;
    bool towerDestroyed = false;
};

class OM_BattleLogHeader final : public OM_LinkedList<OM_BattleLog> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    // Appends to the entries that are there.
    void setDataWithBattleLogHeader(const OM_BattleLogHeader& other);
    BattleAchievementData getAchievementDataFromBattleLog() const;
};
