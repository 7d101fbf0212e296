// The battle that the client computes. An attack query's answer loads the two sides, startBattle fights it in a
// fixed order of phases, rounds and turns, and the outcome, the report and the submit's body are made from it; the
// replay then plays the log it wrote. Side 0 attacks, side 1 defends. Servers check the result, so the arithmetic and
// the order of the random draws are exact.
#pragma once

#include "battle/BattleSide.h"
#include "engine/Weak.h"
#include "model/events/OM_Competition.h"
#include "model/reports/BattleKind.h"
#include "wire/Row.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

enum class CityRowForm;
enum class CountryForm;
class OM_BuffOfCityHeader;
class OM_City;
class OM_Country;
class OM_EquipmentHeader;
class OM_HeroOfCity;
class OM_HeroSkill;
class OM_HeroTroop;
class OM_NewCity;
class OM_ResearchHeader;

// What the battle needs to know of the competition running when it starts.
struct BattleCompetitionSnapshot {
    bool current = false; // a competition is current
    bool on = false;      // and it is on
    std::array<OM_Competition::Part, kCompetitionPartCount> parts{};
    int personalProgress = 0; // the player's progress in part 0
    int progressForLimit = 0;

    // From the player's records as they are now.
    static BattleCompetitionSnapshot take();
};

// One entry of the battle log: null, the attacking country's id, the entry's number in the battle, its type and its
// text, which is absent when there is none (columns as OM_BattleLog::Col).
using BattleLogRow = SFSArray;

// The numbers that one battle works out, as they are before it starts.
struct BattleRun {
    std::array<BattleSide, kBattleSides> side{};

    std::array<int, 3> c6ReportItemId{-1, -1, -1}; // the 6th-land items won; entry 2 is the rule-50 item
    std::array<int, 3> c6ReportItemCount{};
    int c6BattleResult = -1; // 0 monsters left, 1 stage cleared, 2 last stage cleared
    int attackerHeroStatSum = 0;
    bool fakeAttack = false;
    int round = 0; // 1-3 in the main battle
    bool lastStage = false;
    int dungeonLevelOffset = 0;
    int logSequence = 0;
    int winner = -1;

    int towerAtkSkillIdx = -1;
    int towerEnduranceSkillIdx = -1;
    int woundedSkillIdx = -1;
    int bonusResourceSkillIdx = -1;
    int loadSkillIdx = -1;
    int avoidTrapSkillIdx = -1;
    int towerBonus = 0;
    int towerEndurance = 0;
    int towerMaxEndurance = 0;
    int siegeForce = 0;

    int totalLoad = 0;
    bool trapExploded = false;
    std::array<int, 4> trapPercent{}; // by TrapStat: ATK, DEF, MAG, SPD
    int battleScore = 0;
    int survivingLoad = 0;
    int lootedTotal = 0;
    int warItemId = -1;
    int warItemCount = 0;

    // Scratch of the strike in progress.
    int lastForce = 0;
    int lastCritForce = 0;
    AppliedResearches defenderResearch; // count is defenderResearchCount
    AppliedResearches attackerResearch;

    // Base settings 126 to 133, read when the battle starts.
    int setting126 = 0;
    int setting127 = 0;
    int setting128 = 0;
    int setting129 = 0;
    int setting130 = 0;
    int setting131 = 0;
    int setting132 = 0;
    int setting133 = 0;
};

// What a submit carries that the battle does not know: the player's context as the submit goes.
struct SubmitContext {
    int revengeMedals = 0; // the war medals lost in the avenged battle
    int competitionId = -1;
    int tutorialId = 0; // 0 and 0 while new tutorials are off
    int tutorialStep = 0;
};

// What one evaluation of a strike gives.
struct StrikeEvaluation {
    double damage = 0;
    int killed = 0;
    int livingAfter = 0;
    bool avoided = false;
    double baseDamage = 0; // at the base critical bonus; on the applying evaluation only
    bool bonusLowered = false;
};

// The inputs of a strike that its evaluations share.
struct StrikeSetup {
    OM_HeroTroop* attacker = nullptr;
    OM_HeroTroop* target = nullptr;
    int a = 0; // the striking side
    int d = 0; // the struck side
    int otherSlot = 0;
    int mainBattle = 0;
    int extra = -1;
    int attackerClass = 0;
    int targetClass = 0;
    double bonus = 100;
    bool criticalRolled = false;
    double ratio = 1.0;
    std::int64_t force = 0;   // F
    std::int64_t defence = 0; // G
    double cut = 0;
};

class OM_ClientBattle final : public BattleRun {
public:
    OM_ClientBattle();
    OM_ClientBattle(const OM_ClientBattle&) = delete;
    OM_ClientBattle& operator=(const OM_ClientBattle&) = delete;
    ~OM_ClientBattle();

    // ---- Lifecycle (OM_ClientBattle.cpp)

    void init();
    // Forgets what the last battle worked out, keeping the loaded sides.
    void initBattle();
    // Forgets the last battle and its sides.
    void clean();

    // ---- Flow and log (OM_ClientBattle_Flow.cpp)

    void startBattle(IdOf<BattleKind> kind,
                     const BattleCompetitionSnapshot& snapshot = BattleCompetitionSnapshot::take());
    void preBattle(int sides);
    void mainBattle(int sides);
    // A text of none writes the winner for type 51, and no text for the others.
    void insertBattleLog(IdOf<BattleLogType> type, std::optional<std::string> text = std::nullopt);
    void insertNewBuffLog(int side, int buffType, int value);
    // The stat getters announce nothing.
    void insertNewStatBuffLog(int /*side*/, int /*stat*/, int /*value*/) {}
    // One draw of the battle's random stream: 0 to n - 1.
    static int randomBelow(int n);

    // ---- Line fight and damage (OM_ClientBattle_LineFight.cpp)

    void battleLineVsLine(OM_HeroTroop* attacker, OM_HeroTroop* target, int a, int d, int otherSlot, int mainBattle,
                          int extra);
    StrikeEvaluation simulateBattleLineVsLine(const StrikeSetup& strike, bool dryRun, bool withAvoidRolls,
                                              std::int64_t x, std::int64_t y);
    double getDamage2(double force, double defence, double ratio, double cut) const;
    double damageRatio(int atkSlot, int targetSlot, int mainBattle, int d) const;
    // The bonus in per cent, and whether the critical roll succeeded.
    std::pair<double, bool> criticalAttackBonus(int attackingSoldierType, int otherSlot, int attackingClass,
                                                int targetClass, int a, int d, int targetSoldierType);
    static bool isCritical(double bonus) { return bonus > 100; }
    void resetLDS_And_KillPts(int fallen, int line, int killerSide, int victimSide);
    void resetLDS_And_KillPts_ForRebirth(int revived, int line, int side);
    void initAppliedResearchInfo();
    // Gives the new count; an id beyond the fifth is dropped.
    static int addAppliedResearchInfo(AppliedResearches& list, int researchId);

    // ---- Hero magic and special attacks (OM_ClientBattle_Magic.cpp)

    void magicAttackByHero(int sides);
    void magicAttackWithSkillType(int type);
    void battleHeroVsLine(int skillSlot, int hits, OM_HeroTroop* line, int casterSide, int targetSide, int percent);
    void spellFreezingSkill(int sides);
    void attackBy3rd();
    bool checkMagicUnitValid(int use, int side, int& left, int* bonus, bool dryRun);
    void checkMagicUnit_12(OM_HeroTroop* attacker, OM_HeroTroop* target, int a, int d, bool dryRun, bool tryAttack,
                           bool tryDefence);
    void checkMagicUnit_3(OM_HeroTroop* line, int attackerSide, int lineSide);

    // ---- Defense tower, siege weapons and traps (OM_ClientBattle_Tower.cpp)

    void checkDefenseTower();
    void checkSeigeWeapon();
    void attackDefenseTower();
    void checkSeigeWeaponDead();
    void checkAvoidTrapSkill();
    void checkTrapExplosion();

    // ---- Competition rules (OM_ClientBattle_Competition.cpp)

    void checkCompetitionRuleType10(int round, int killerSide, int victimSide, int killerLine, int victimLine, int a1,
                                    int a2, int b1, int b2);
    void checkCompetitionRuleType20(int round, int killerSide, int victimSide, int killerLine, int victimLine,
                                    int killerCityType, int victimCityType, int a1, int a2, int b1, int b2);
    void checkCompetitionRuleType50_C6Dungeon(int killerLine, int victimLine, int a1, int a2, int c, int stat);
    void checkCompetitionRuleAfterBattleEnd();
    void checkCompetitionRuleType30(int heroLevel, int levelOffset);
    void checkCompetitionRuleType31(int heroLevel, int levelOffset);
    void getCompetitionItemForPvpWinner(int winner, int loser, int mode);
    void getCompetitionItem(int side, int ruleType, int count, int counter);
    bool checkCompetitionItemEarned(int counter) const;

    // ---- Loading the two sides (OM_ClientBattle_Loading.cpp)

    void setAttacker(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow, Rows troopRows);
    void setNewAttacker(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow, Rows troopRows,
                        Rows skillRows, Rows equipmentRows, Rows equipmentBonusRows);
    void setAttackerWithTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow, Rows troopRows);
    void setNewAttackerWithTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                    Rows troopRows, Rows skillRows, Rows equipmentRows, Rows equipmentBonusRows);
    void setAttackerWithBattleTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                       Rows battleTroopRows);
    void setNewAttackerWithBattleTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                          Rows battleTroopRows, Rows skillRows, Rows equipmentRows,
                                          Rows equipmentBonusRows);
    void setDungeonMonsterInfo(Rows monsterTroopRows, int dungeonId, int dungeonStep);
    void setTargetCountry(Row countryRow, IdOf<CountryForm> rowVersion, Rows rentalRows);
    void setTargetCity(Row cityRow, IdOf<CityRowForm> rowVersion);
    void setTargetHero(Row heroRow, Rows skillRows, Rows troopRows);
    void setEqupipmentHeaderOfTheTargetHero(Rows equipmentRows, Rows equipmentBonusRows);
    void setEnemyBuffArrayOfCity(Rows buffRows);
    void setDefenseMagicFly(Row magicFlyRow);
    void setTargetDefenseTower(Row towerRow);
    void setTargetResource(Rows resourceRows);
    void setTrapInfo(Row trapRow, Rows researchRows);
    void setNewLandInfo(int landType, Rows newCityRows);
    void setC6DungeonSkillAry(Rows skillRows);
    void setC6DungeonStage();
    void setC6DungeonTroop();
    void setResearchHeader();
    void setCertificationString(std::optional<std::string> text);
    void setActionTime(std::optional<std::string> text);

    // ---- Soldier stats, hero skills and buffs (OM_ClientBattle_Stats.cpp)

    void checkSoldierBasicStat();
    void checkTotalLDS();
    void checkFakeAttack();
    void checkBaseCountry();
    void checkNewBattleBuff(int sides);
    void checkHeroSkill(int sides);
    void checkNewLandSkill();
    void checkC6DungeonSkill();
    void checkBuffByGuild(int sides);
    void checkSoldierStat(bool defenderAtkDefOnly);
    int getSoldierATKForBattle(int side, IdOf<SoldierType> soldierType, Row soldierRow);
    int getSoldierDEFForBattle(int side, IdOf<SoldierType> soldierType, Row soldierRow);
    int getSoldierSPDForBattle(int side, IdOf<SoldierType> soldierType, Row soldierRow);
    int getSoldierHPForBattle(int side, IdOf<SoldierType> soldierType, Row soldierRow);
    void spellHeroBattleType(int sides);
    void spellEquipCollection(int sides);
    void spellPassiveSkill(int sides);
    void checkC6ThreatOfMonster();

    // ---- Outcome (OM_ClientBattle_Outcome.cpp)

    // 1 once a side has won; 0 mid-battle while both still stand.
    int checkWinner(bool midBattle);
    void setBattleResult_AttackCity();
    void setBattleResult_AttackDungeon();
    void setBattleResult_AttackC6();
    void setBattleResult_AttackNewLand();
    void checkWounded(int sides);
    void addHeroExp(int sides, int percent);
    void checkHeroLevelup(OM_HeroOfCity* levelled, int exp, int s);
    void checkBattleScore();
    void checkWarMedal();
    void checkLootingNew();
    void setDungeonLootingInfo(int expBonus, int rewardQty, int itemId, int item2Count, const SFSArray* arrayA,
                               const SFSArray* arrayB, int item2Id);
    void setC6DungeonLootingInfo(int count, const std::array<int, 6>& values, const SFSArray* arrayA,
                                 const SFSArray* arrayB);
    void checkC6BattleResult();
    void checkLootingForC6Dungeon();
    void getC6Item(int itemId, int count);
    void resetWarBonus(int attackerMedals, int defenderMedals, const SFSArray* looted, const SFSArray* items,
                       const SFSArray* bonus);
    // The same on a report that a submit keeps.
    static void resetWarBonus(SFSArray& report, int attackerMedals, int defenderMedals, const SFSArray* looted,
                              const SFSArray* items, const SFSArray* bonus);

    // ---- Report (OM_ClientBattle_Report.cpp)

    void makeReportBattleCity();
    void makeReportBattleMonster();
    void makeReportBattleC6Monster();
    void makeReportBattleMonster_ForNewLand();

    // ---- Submit (OM_ClientBattle_Submit.cpp): the bodies that the submits send

    void setMailConfig(std::int64_t targetId, int folder, int preference, int switchId);
    SFSArray makeSubmitBody_AttackCity(std::string_view command, const SubmitContext& context = {}) const;
    SFSArray makeSubmitBody_AttackDungeon(std::string_view command, const SubmitContext& context = {}) const;
    SFSArray makeSubmitBody_AttackNewLand(std::string_view command) const;
    SFSArray makeSubmitBody_AttackC6(std::string_view command) const;
    void addCertificateSkillAndEquipmentInfo(SFSArray& body) const;

    // ---- Loaded with the sides

    int c6LootCount = 0;
    std::array<std::array<int, 2>, 3> c6Loot{
        {{-1, -1}, {-1, -1}, {-1, -1}}}; // (item id, count); pair 2: rule-50 item, rule group
    std::array<int, 3> c6SkillType{-1, -1, -1};
    std::array<int, 3> c6SkillValue{};
    int missingResourceJewels = 0;
    int defMagicFlyType = -1;
    int defMagicFlyCount = 0;
    int defMagicFlyClass = -1;
    int defMagicFlyUsed = 0;
    std::optional<std::string> actionTime;
    int targetAIKingdomPower = 0; // non-zero: a computer-run kingdom
    std::unique_ptr<OM_Country> ownedTargetCountry;
    std::unique_ptr<OM_City> ownedTargetCity;
    int towerType = -1;
    int towerLevel = -1; // 0: no tower
    std::unique_ptr<OM_EquipmentHeader> ownedTargetEquipment;
    std::int64_t installedTrapId = -1;
    int installedTrapItem = -1;
    std::unique_ptr<OM_ResearchHeader> ownedTargetResearch;
    std::array<std::unique_ptr<OM_HeroOfCity>, kBattleSides> hero; // side 0's is a copy of the attacking hero
    std::int64_t mailTargetId = -1;
    int mailFolder = 0;
    int mailPreference = 0;
    int msgSwitch = -1;
    std::array<Weak<OM_Country>, kBattleSides> country;
    std::array<Weak<OM_City>, kBattleSides> city;
    std::array<Weak<OM_EquipmentHeader>, kBattleSides> equipment;
    std::array<Weak<OM_ResearchHeader>, kBattleSides> research;
    Weak<OM_BuffOfCityHeader> attackerCityBuffs;
    std::unique_ptr<OM_BuffOfCityHeader> ownedTargetBuffs;
    int dungeonId = -1;
    int dungeonStage = 0;
    int dungeonStep = 0;
    int dungeonExpBonus = 0;
    int dungeonRewardQty = 0;
    int dungeonItemId = -1;
    int dungeonItemCount = 0;
    int dungeonItem2Id = -1;
    int dungeonItem2Count = 0;
    std::optional<SFSArray> lootArrayA;
    std::optional<SFSArray> lootArrayB;
    std::optional<std::string> certificationString;
    std::unique_ptr<OM_NewCity> ownedNewCity;
    int newLandId = -1;
    int pvpItemBasis = 0;

    // ---- Set when the battle starts

    BattleKind battleKind = BattleKind::None;
    BattleCompetitionSnapshot competition;
    int competitionTarget1Type = 0; // 1-5, -1 when off
    int competitionTarget2Type = 0;
    std::optional<SFSArray> ruleArray;
    int ruleCount = 0;
    Weak<OM_CompetitionDungeon> competitionDungeon;

    // ---- Written by the battle

    std::optional<SFSArray> battleLog;
    std::optional<SFSArray> report;

    // The side's troop line, or null.
    OM_HeroTroop* lineAt(int side, int slot) const;
    // A line is alive when it has a soldier type and living soldiers.
    static bool isAlive(const OM_HeroTroop* line);
    bool isLineAlive(int side, int slot) const { return isAlive(lineAt(side, slot)); }
    // The numbers of a side's line; zeros outside the sides and lines.
    const BattleLine& lineOf(int side, int slot) const;
    int statOf(int side, int slot, BattleStat which) const;

private:
    // Flow
    bool canAct(int side, int slot) const; // alive and not frozen
    OM_HeroTroop* firstTargetFrom(int side, int slot) const;
    bool someoneStands() const;
    // False when the round ends in this turn.
    bool fightTurn(int t, int sides);

    // Stats
    void chooseHeroSkills(int side);
    bool isSkillLeftOut(int side, const OM_HeroSkill& skill) const;
    void rememberSkillSlot(int side, int slot, const OM_HeroSkill& skill);
    void cancelEnemySkills();
    void scaleAttackSkills();

    // Line fight
    int researchedForce(const StrikeSetup& strike, int force);
    // x and y are the forces the magic units of the attacker and the defender would add.
    std::pair<bool, bool> supportsThatJoin(const StrikeSetup& strike, const StrikeEvaluation& first, int livingBefore,
                                           std::int64_t x, std::int64_t y, bool inRange);
    void checkLineKillRules(const OM_HeroTroop& attacker, int victimLine, int a, int d, int killed, int livingAfter);
    std::int64_t supportForce(int side, BattleStat which);
    int hpAfterBattleType(int d, int targetType, int hp, bool noteResearch);
    void writeSoldierAttackLog(const StrikeSetup& strike, const StrikeEvaluation& applied, int livingBefore);

    // Magic: 0 when the target side's skill 29 blocks the cast.
    int blockRoll(int targetSide);
    std::pair<double, int> magicDamageAfterResearch(int targetSide, int slot, int targetType, double damage);

    // Competition
    void loadCompetitionRules();
    bool killRuleHolds(Row rule, int killerSide, int a1, int a2, int b1, int b2) const;
    void earnKillItems(Row rule, int ruleType, int killerSide);
    void checkDungeonRule(int ruleType, int heroLevel, int levelOffset);
    // The rule rows of one type.
    template <class Visit>
    void forEachRule(int ruleType, Visit visit) const;

    // Calls visit(side, leader) for each of the first sides that has a hero.
    template <class Visit>
    void forEachLeader(int sides, Visit visit) {
        for (int s = 0; s < sides && s < kBattleSides; ++s)
            if (OM_HeroOfCity* leader = hero[s].get())
                visit(s, *leader);
    }
};

// Null until the first attack.
extern std::unique_ptr<OM_ClientBattle> g_ClientBattle;
