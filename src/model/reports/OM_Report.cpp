/*
 * Builds a battle or scouting report from its rows, copies it and answers questions about it. Each
 * setter goes through begin, which stores the kind and drops the old log, and then hands the row
 * to the setData_ method for its layout. That method creates or deletes each part it handles, so a
 * null part means that the report has none, and the getters fall back to a default. The log is set
 * separately, after the report, and feeds the magic buff and the quest counts.
 */
#include "model/reports/OM_Report.h"

#include "core/Numbers.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_Item.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleLog.h"
#include "tables/OM_BaseTable.h"

namespace {

// Fills a part from its element, or deletes the part when the element is missing.
template <class Part, class Element, class... Args>
void fill(std::unique_ptr<Part>& part, Element element, const Args&... args) {
    if (element)
        ensure(part).setData(element, args...);
    else
        part.reset();
}

// Takes the copying method as a pointer because the part classes name theirs differently. The copy
// goes into a new object, which matters for lists whose copying method appends; a null original
// gives null.
template <class Part>
std::unique_ptr<Part> duplicate(const Part* original, void (Part::*copyFrom)(const Part&)) {
    if (!original)
        return nullptr;
    auto copy = std::make_unique<Part>();
    ((*copy).*copyFrom)(*original);
    return copy;
}

} // namespace

OM_Report::OM_Report() = default;
// Defined here, where the part classes are complete, as unique_ptr needs to delete them.
OM_Report::~OM_Report() = default;

void OM_Report::begin(BattleKind battleKind) {
    // A log belongs to one battle and is not part of the report row, so the old one must not stay.
    // setBattleLog therefore has to be called after the setter, not before.
    battleLog.reset();
    kind = battleKind;
}

// Dungeon kinds match no branch here and would only set the kind and the flag; they go through the
// setDataForAttack... methods. scoutForm matters only for scouting.
void OM_Report::setData(IdOf<BattleKind> battleKind, Row report, IdOf<ScoutReportForm> scoutForm) {
    begin(battleKind.named());
    // Set before the branches, because setData_AttackCity may turn it off.
    showBattleInfo = true;
    if (kind == BattleKind::City)
        setData_AttackCity(report);
    else if (kind == BattleKind::NewLand)
        setData_AttackMonster(report, nullptr);
    else if (kind == BattleKind::Scout && scoutForm.is(ScoutReportForm::WithHero))
        setData_ScoutCity(report);
    else if (kind == BattleKind::Scout)
        setData_ScoutCity2(report);
}

void OM_Report::setDataForAttackDungeon(IdOf<BattleKind> battleKind, Row report, Rows totalTroopRows, Rows bonusRows) {
    setDataForAttackC6(battleKind, report, totalTroopRows, bonusRows);
}

void OM_Report::setDataForAttackDungeon_ForClientBattle(IdOf<BattleKind> battleKind, Row report, Rows bonusRows,
                                                        bool startHealing) {
    setDataForAttackC6_ForClientBattle(battleKind, report, bonusRows);
    // Reads attacker after the call above has filled it from this report; without an attacker null
    // is passed on.
    if (startHealing && g_Country)
        g_Country->setHealingTroopHeader(attacker ? attacker->troops.get() : nullptr);
}

void OM_Report::setDataForAttackC6(IdOf<BattleKind> battleKind, Row report, Rows totalTroopRows, Rows bonusRows) {
    setDataForAttackC6_ForClientBattle(battleKind, report, bonusRows);
    // Comes last because an absent report makes the call above clear healingTroops.
    setTotalAttackTroop(totalTroopRows);
}

void OM_Report::setDataForAttackC6_ForClientBattle(IdOf<BattleKind> battleKind, Row report, Rows bonusRows) {
    begin(battleKind.named());
    setData_AttackMonster(report, bonusRows);
}

void OM_Report::setData_AttackCity(Row report) {
    if (!report) {
        clear();
        return;
    }
    using enum CityPart;
    fill(brief, report.getRow(Brief));
    // Both sides receive the same skill rows, together with their own troop rows; each hero passes
    // his id along to be matched against them.
    fill(attacker, report.getRow(Attacker), report.getRows(Skills), report.getRows(AttackerTroops));
    fill(defender, report.getRow(Defender), report.getRows(Skills), report.getRows(DefenderTroops));
    survivingLoad = report.getInt(SurvivingLoad);
    fill(resources, report.getRows(Loot));
    fill(items, report.getRows(Items), g_Country.get());
    fill(bonusResources, report.getRows(Bonus));

    // A failed feint is turned into an ordinary city battle. Only the attacker's report loses its
    // battle info; the defender's keeps it.
    if (brief && brief->kind == BriefKind::FailedFeint) {
        brief->kind = BriefKind::City;
        if (brief->isAttacker())
            showBattleInfo = false;
    }
}

void OM_Report::setData_AttackMonster(Row report, Rows bonusRows) {
    if (!report) {
        clear();
        return;
    }
    using enum MonsterPart;
    fill(brief, report.getRow(Brief));
    fill(attacker, report.getRow(Attacker), report.getRows(Skills), report.getRows(AttackerTroops));
    // Monsters have no hero row, so fill does not fit. The defender ends up with troops but
    // without info, which is why readers must test info as well as defender.
    if (const Rows monsters = report.getRows(Monsters))
        ensure(defender).setDataWithMonsterTroopAry(monsters);
    else
        defender.reset();
    dungeonReward = report.getInt(Reward);
    // The bonus rows are passed only while the setting is on; otherwise the equipment is filled
    // with empty Rows.
    fill(equipment, report.getRow(Equipment), isOn(Setting::MonsterReportDetail) ? bonusRows : Rows(), true,
         EquipmentRowForm::Plain);
    fill(items, report.getRows(Items), g_Country.get());
}

void OM_Report::setData_ScoutCity(Row report) {
    if (!report) {
        clear();
        return;
    }
    using enum ScoutPart;
    fill(brief, report.getRow(Brief));
    // The scouting hero is given no skill rows, while the defender below is.
    fill(attacker, report.getRow(Attacker), Rows(), report.getRows(AttackerTroops));
    fill(defender, report.getRows(Defenders)[0], report.getRows(Skills), report.getRows(DefenderTroops));
    fill(resources, report.getRows(Resources));
}

void OM_Report::setData_ScoutCity2(Row report) {
    // Set before the check, so that it also holds when the report is absent.
    scoutsOnly = true;
    if (!report) {
        clear();
        return;
    }
    using enum ScoutsOnlyPart;
    // This brief has its own reading method, so the create-or-delete choice of fill is written
    // out.
    if (const Row briefRow = report.getRow(Brief))
        ensure(brief).setDataWithScoutBrief(briefRow);
    else
        brief.reset();
    fill(defender, report.getRows(Defenders)[0], report.getRows(Skills), report.getRows(DefenderTroops));
    fill(resources, report.getRows(Resources));
}

// Adds to a brief that exists and never makes one, so the report has to be set first.
void OM_Report::setDataForBattleCityMail(Row row) {
    if (brief)
        brief->setDataForBattleCityMail(row);
}

void OM_Report::setDataWithReport(const OM_Report& other) {
    // On a self-copy the equipment.reset() below would destroy the source and lose the equipment.
    if (&other == this)
        return;
    kind = other.kind;
    brief = duplicate(other.brief.get(), &OM_BattleBrief::setDataWithBattleBrief);
    attacker = duplicate(other.attacker.get(), &OM_BattleHero::setDataWithBattleHero);
    defender = duplicate(other.defender.get(), &OM_BattleHero::setDataWithBattleHero);
    setHealingTroopHeader(other.healingTroops.get());
    battleLog = duplicate(other.battleLog.get(), &OM_BattleLogHeader::setDataWithBattleLogHeader);
    resources = duplicate(other.resources.get(), &OM_ResourceOfCityHeader::setDataWithResourceOfCityHeader);
    bonusResources = duplicate(other.bonusResources.get(), &OM_ResourceOfCityHeader::setDataWithResourceOfCityHeader);
    items = duplicate(other.items.get(), &OM_ItemHeader::setDataWithItemHader);
    // setDataWithEquiupment takes a pointer, so it cannot be passed to duplicate, which expects a
    // method taking a reference.
    equipment.reset();
    if (other.equipment)
        ensure(equipment).setDataWithEquiupment(other.equipment.get());
    dungeonReward = other.dungeonReward;
    survivingLoad = other.survivingLoad;
    showBattleInfo = other.showBattleInfo;
    scoutsOnly = other.scoutsOnly;
}

void OM_Report::setBattleLog(Rows rows) {
    fill(battleLog, rows);
}

void OM_Report::setAttackerCountryID(std::int64_t countryId) {
    if (brief)
        brief->attackerId = countryId;
}

// Deletes the parts only: kind and the flags stay, so an empty report still knows what battle it
// was for.
void OM_Report::clear() {
    brief.reset();
    attacker.reset();
    defender.reset();
    healingTroops.reset();
    battleLog.reset();
    resources.reset();
    bonusResources.reset();
    items.reset();
    equipment.reset();
}

void OM_Report::setTotalAttackTroop(Rows rows) {
    fill(healingTroops, rows);
}

// Stores a copy, so the caller keeps its own list; null deletes the one held here.
void OM_Report::setHealingTroopHeader(const OM_BattleTroopHeader* troops) {
    healingTroops = duplicate(troops, &OM_BattleTroopHeader::setDataWithBattleTroopHeader);
}

// Adds the losses to healingTroops, not to the attacker's troops, and does nothing if no such list
// was set.
void OM_Report::setSoldierCountForDungeonBattle(int line, int wounded, int dead) {
    if (healingTroops)
        healingTroops->setSoldierCountForDungeonBattle(line, wounded, dead);
}

int OM_Report::getResourceQty(IdOf<Resource> type) const {
    return resources ? resources->getResourceQty(type) : 0;
}

int OM_Report::getBonusResourceQty(IdOf<Resource> type) const {
    return bonusResources ? bonusResources->getResourceQty(type) : 0;
}

int OM_Report::getWarMedalClassBonusResourceQty(IdOf<Resource> type) const {
    return brief ? brief->getWarMedalClassBonusResourceQty(type) : 0;
}

int OM_Report::getBonusResourceQtyExceptWarMedalClassBonus(IdOf<Resource> type) const {
    // With 500 in all and 120 from the medal class this gives 380. Without bonus resources it
    // gives 0, since subtracting the medal share would make it negative.
    return bonusResources ? getBonusResourceQty(type) - getWarMedalClassBonusResourceQty(type) : 0;
}

int OM_Report::getWarMedalClass() const {
    return brief ? brief->warMedalClass : -1;
}

BattleTargetType OM_Report::getBattleTargetType(IdOf<BattleKind> battleKind) {
    switch (battleKind.named()) {
    case BattleKind::Dungeon: return BattleTargetType::Dungeon;
    case BattleKind::NewLand: return BattleTargetType::NewLand;
    case BattleKind::C6Dungeon: return BattleTargetType::C6Dungeon;
    // City battles, scouting and unknown kinds all end here.
    default: return BattleTargetType::Kingdom;
    }
}

bool OM_Report::isExistBattleAnimationInfo() const {
    return attacker && attacker->isExistSurvivalSolder();
}

int OM_Report::getDefenseTowerEndurance() const {
    const BuildingType tower = brief ? brief->getDefenseTowerType() : BuildingType::None;
    // Without a brief the table is asked for no tower at level 1.
    const int endurance =
        baseTable().getBuildingLevelAbility(tower, brief ? brief->towerLevel : 1, Ability::TowerStrength);
    if (!defender || !defender->info)
        return endurance;
    // Any tower other than TowerOfDoom uses the TowerOfLight skill; the defender's skill value
    // then raises the endurance as a percentage.
    const HeroSkillType skill =
        tower == BuildingType::TowerOfDoom ? HeroSkillType::TowerOfDoomEndurance : HeroSkillType::TowerOfLightEndurance;
    return increasePercentage(endurance, defender->info->getSkillValue(skill));
}

int OM_Report::getMagicBuffForMail(IdOf<MailType> mailType) const {
    if (!battleLog)
        return 0;
    // Only the two defense mails are read by the defender; for every other type the reader counts
    // as the attacker.
    const bool readerAttacked = !mailType.isOneOf(MailType::DefenseWon, MailType::DefenseLost);
    for (const OM_BattleLog& entry : *battleLog) {
        // Only buffs logged before the first round count, so the search ends there. The first
        // match wins.
        if (entry.type == BattleLogType::Round)
            break;
        // Other entry types have other layouts, so only NewBuff texts are parsed. For a DefenseWon
        // mail, an entry with side 1, a matching type and value 30 gives 30.
        const auto buff = entry.type == BattleLogType::NewBuff ? entry.getNewBuffInfo() : std::nullopt;
        if (buff && buff->byAttacker == readerAttacked &&
            IdOf<BuffType>(buff->type).isOneOf(BuffType::AttackSkill1, BuffType::AttackSkill2, BuffType::AttackSkill3))
            return buff->value;
    }
    return 0;
}

BattleAchievementData OM_Report::getAchievementDataFromBattleLog() const {
    return battleLog ? battleLog->getAchievementDataFromBattleLog() : BattleAchievementData();
}

// Nothing here remembers that a report has been counted, so call this once per report; a second
// call would report the same kills again.
void OM_Report::checkAchievemntFromBattleLog() const {
    if (!g_Country)
        return;
    const BattleAchievementData data = getAchievementDataFromBattleLog();
    // The sums share their index with kTrackedKillMissions, so the points at index 1 belong to
    // KillPoints2.
    for (std::size_t index = 0; index < kTrackedKillMissions.size(); ++index)
        if (data.trackedKillPoints[index] > 0)
            g_Country->accumulateQuestCount(kTrackedKillMissions[index], kAnyQuestParameter,
                                            data.trackedKillPoints[index]);
    if (data.towerDestroyed)
        g_Country->accumulateQuestCount(MissionType::TowerDestroyed);
    // A goal of 0 would be reached by a battle without kills, hence the test for a positive one.
    // With a goal of 500, 620 kills report the mission once.
    if (const int goal = g_Country->getMissionValue(MissionType::KillsInOneBattle); goal > 0 && data.kills >= goal)
        g_Country->accumulateQuestCount(MissionType::KillsInOneBattle);
}
