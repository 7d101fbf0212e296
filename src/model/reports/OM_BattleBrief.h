// The head of a report: who met whom, how it ended, and how much of it the reader may see.
#pragma once

#include "engine/Color.h"
#include "model/city/OM_ResourceOfCity.h"

#include <string>

class OM_BattleHero;

enum class BriefKind {
    Dungeon = 0,
    NewLand = 1,
    City = 2,
    C6Dungeon = 3,
    FailedFeint = 92, // a city battle whose attacker learns nothing; the report turns it into City
};

enum class TowerKind { None = -1, Light = 0, Doom = 1 };

// A line of a report with its colour.
struct ReportText {
    static constexpr Color3B kShown{255, 255, 0};
    static constexpr Color3B kNeutral = kWhite;
    static constexpr Color3B kHidden{201, 201, 201};

    std::string text;
    Color3B colour = kNeutral;

    bool operator==(const ReportText&) const = default;
};

// The plain values of a brief, so that it is cleaned and copied whole.
struct BattleBriefValues {
    BriefKind kind = BriefKind::Dungeon;
    int battleFlag = 0; // 1 for a battle, 0 for a scouting
    std::string actionTime;

    // A name that the kind of report does not show is empty.
    std::int64_t attackerId = -1;
    std::string attackerName;
    std::int64_t attackerCityId = -1;
    std::string attackerCityName;
    int attackerAllianceGrade = -1;
    std::int64_t defenderId = -1; // or the dungeon type, or the city type of a new land
    std::string defenderName;
    std::int64_t defenderCityId = -1; // or the dungeon's stage
    std::string defenderCityName;
    int defenderAllianceGrade = -1;

    TowerKind towerKind = TowerKind::None;
    int towerLevel = 0;

    // The defender's war medals, or the threat of a new land or a 6th-land dungeon.
    int valueBefore = 0;
    int valueAfter = 0;
    // The attacker's war medals, or the circles he holds of a new land.
    int attackerValueBefore = 0;
    int attackerValueAfter = 0;
    int battleScore = 0;

    int result = 0; // of a battle the winning side, 0 for the attacker; of a scouting its depth, 0 to 5
    int troopScoutingBlocked = 0;
    int resourceScoutingBlocked = 0;
    int scoutsSent = 0;
    int scoutsLost = 0;
    int scoutValue = -1; // the client has no use for it

    // Only of city battles read from the mail box.
    SoldierType magicUnitType = SoldierType::None;
    int magicUnitCount = 0;
    int warMedalClass = -1;
    int enemyBanner = 0;
};

class OM_BattleBrief final : public Tracked, public BattleBriefValues {
public:
    // Both layouts begin with the columns up to ValueBefore.
    enum class Col {
        AttackerId,
        AttackerName,
        AttackerCityId,
        AttackerCityName,
        DefenderId,
        DefenderName,
        DefenderCityId,
        DefenderCityName,
        TowerKind,
        TowerLevel,
        ValueBefore,
        ValueAfter,
        Kind,
        BattleFlag,
        Result,
        ActionTime,
        AttackerValueBefore,
        AttackerValueAfter,
        BattleScore,
        AttackerAllianceRank,
        DefenderAllianceRank,
    };
    enum class ScoutCol { Result = 11, ActionTime, ScoutsSent, ScoutsLost, ScoutValue };
    enum class MailCol { MagicUnitType, MagicUnitCount, WarMedalBonus, WarMedalClass, EnemyBanner };

    void setData(Row row);
    void setDataWithScoutBrief(Row row);
    void setDataForBattleCityMail(Row row);
    void setWarMedalClassBonus(Rows rows);
    void setDataWithBattleBrief(const OM_BattleBrief& other);
    void clean();

    // Both from the reader's side; the reader of a shared battle stands with the sharer.
    bool isAttacker() const;
    bool isWin() const { return result != (isAttacker() ? 1 : 0); }

    // What the scouts got deep enough to see.
    bool isShowReputation() const { return result >= 1; }
    bool isShowResourceInfo() const { return result >= 2; }
    bool isShowDefenseTowerType() const { return result >= 3; }
    bool isShowDefenseTowerLevel() const { return result >= 3; }
    bool isShowSoldierType() const { return result >= 4; }
    bool isShowSoldierCount() const { return result >= 4; }
    bool isShowHeroName() const { return result >= 4; }
    bool isShowHeroStat() const { return result >= 5; }
    bool isShowHeroSkill() const { return result >= 5; }
    bool isShowHeroLevel() const { return result >= 5; }

    BuildingType getDefenseTowerType() const;
    int getWarMedalClassBonusResourceQty(IdOf<Resource> type) const;

    int dungeonType() const { return static_cast<int>(defenderId); }
    int dungeonStage() const { return static_cast<int>(defenderCityId); }
    bool isLastStage() const;
    bool isC6LastStage() const;
    // Whether the stage lies at least this far through the dungeon.
    bool whereAreYouInTheDungeon(int percent) const;

    // None where the report has no such line.
    std::optional<ReportText> getThreatString() const;
    std::optional<ReportText> getAttackerReputationString() const;
    std::optional<ReportText> getDefenderReputationString() const;
    std::optional<ReportText> getDefenseTowerString() const;
    std::optional<ReportText> getAttackHeroString(const OM_BattleHero* hero, bool* levelUpFlag = nullptr) const;
    std::optional<ReportText> getDefenseHeroStatString(const OM_BattleHero* hero) const;
    std::optional<ReportText> getDefenseHeroSkillString(const OM_BattleHero* hero) const;

    std::unique_ptr<OM_ResourceOfCityHeader> warMedalBonus;

private:
    void readSides(Row row);
    void setResult(int digits);
    void nameTheSides();
};
