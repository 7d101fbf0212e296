// What a battle or a scouting left behind: the sides, the spoils and the log to replay.
#pragma once

#include "engine/Weak.h"
#include "model/reports/BattleKind.h"
#include "tables/Catalogues.h"
#include "wire/Row.h"

#include <memory>

class OM_BattleBrief;
class OM_BattleHero;
class OM_BattleLogHeader;
class OM_BattleTroopHeader;
class OM_Equipment;
class OM_ItemHeader;
class OM_ResourceOfCityHeader;
struct BattleAchievementData;
enum class MailType;

enum class ScoutReportForm { WithHero = 1, ScoutsOnly = 2 };

// Parts are updated in place; a part whose element is missing is deleted.
class OM_Report final : public Tracked {
public:
    // The elements of a report array, for each of its layouts.
    enum class CityPart {
        Brief,
        Attacker,
        AttackerTroops,
        Defender,
        DefenderTroops,
        Skills,
        SurvivingLoad,
        Loot,
        Items,
        Bonus,
    };
    enum class MonsterPart { Brief, Attacker, AttackerTroops, Skills, Monsters, Reward, Equipment, Items };
    enum class ScoutPart { Brief, Attacker, AttackerTroops, Defenders, Skills, DefenderTroops, Resources };
    enum class ScoutsOnlyPart { Brief, Defenders, Skills, DefenderTroops, Resources };

    OM_Report();
    OM_Report(const OM_Report&) = delete;
    OM_Report& operator=(const OM_Report&) = delete;
    ~OM_Report();

    // For city battles, new lands and scoutings; the dungeons have setters of their own.
    void setData(IdOf<BattleKind> battleKind, Row report, IdOf<ScoutReportForm> scoutForm = ScoutReportForm::WithHero);
    void setDataForAttackDungeon(IdOf<BattleKind> battleKind, Row report, Rows totalTroopRows, Rows bonusRows);
    void setDataForAttackDungeon_ForClientBattle(IdOf<BattleKind> battleKind, Row report, Rows bonusRows,
                                                 bool startHealing);
    void setDataForAttackC6(IdOf<BattleKind> battleKind, Row report, Rows totalTroopRows, Rows bonusRows);
    void setDataForAttackC6_ForClientBattle(IdOf<BattleKind> battleKind, Row report, Rows bonusRows);
    void setData_AttackCity(Row report);
    void setData_AttackMonster(Row report, Rows bonusRows);
    void setData_ScoutCity(Row report);
    void setData_ScoutCity2(Row report);
    void setDataForBattleCityMail(Row row);
    void setDataWithReport(const OM_Report& other);
    void setBattleLog(Rows rows);
    void setAttackerCountryID(std::int64_t countryId);
    void clear();

    void setTotalAttackTroop(Rows rows);
    void setHealingTroopHeader(const OM_BattleTroopHeader* troops);
    void setSoldierCountForDungeonBattle(int line, int wounded, int dead);

    int getResourceQty(IdOf<Resource> type) const;
    int getBonusResourceQty(IdOf<Resource> type) const;
    int getWarMedalClassBonusResourceQty(IdOf<Resource> type) const;
    int getBonusResourceQtyExceptWarMedalClassBonus(IdOf<Resource> type) const;
    int getWarMedalClass() const;

    static BattleTargetType getBattleTargetType(IdOf<BattleKind> battleKind);
    bool isExistBattleAnimationInfo() const;
    int getDefenseTowerEndurance() const;
    // The attack-skill buff that the reader of a battle mail of this type went in with.
    int getMagicBuffForMail(IdOf<MailType> mailType) const;

    BattleAchievementData getAchievementDataFromBattleLog() const;
    void checkAchievemntFromBattleLog() const;

    BattleKind kind = BattleKind::None;
    std::unique_ptr<OM_BattleBrief> brief;
    std::unique_ptr<OM_BattleHero> attacker;
    std::unique_ptr<OM_BattleHero> defender;
    std::unique_ptr<OM_BattleTroopHeader> healingTroops; // the attacker's lines over all stages of a dungeon
    std::unique_ptr<OM_BattleLogHeader> battleLog;

    std::unique_ptr<OM_ResourceOfCityHeader> resources;      // looted, or seen by the scouts
    std::unique_ptr<OM_ResourceOfCityHeader> bonusResources; // includes the war-medal bonus
    std::unique_ptr<OM_ItemHeader> items;
    std::unique_ptr<OM_Equipment> equipment;
    int dungeonReward = 0; // a dungeon's resource reward, or a 6th-land stage's outcome (0 lost, 1 won, 2 the last)
    int survivingLoad = 0; // what the attackers of a city could carry off

    bool showBattleInfo = true;
    bool scoutsOnly = false; // filled from a scouting without a hero

private:
    void begin(BattleKind battleKind);
};
