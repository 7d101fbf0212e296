// The battle report: an array whose elements differ by kind of battle. It goes to the server with the submit and
// becomes the player's current report when the submit is answered.
#include "battle/OM_ClientBattle.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_NewCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"

#include <numeric>

namespace {

constexpr int kResourceTypes = 8;
// The one tower type that the city report writes as kind 1.
constexpr int kDefenseTowerOfDoom = 11;

// The numbers are written into the header, so changing one changes the meaning of the report for
// whoever reads it.
enum class ReportKind { Dungeon = 0, NewLand = 1, City = 2, C6Dungeon = 3, FakeAttack = 92 };

// Gives an absent text a null element, so the columns after it keep their positions.
SFSDataWrapper textOrNull(const std::optional<std::string>& text) {
    return text ? Utf(*text) : Null();
}

// The columns that every header starts with: the attacker's country and city.
SFSArray headerStart(const OM_Country* country, const OM_City* city) {
    return {Long(country ? country->id : -1), Utf(country ? country->name : ""), Long(city ? city->id : -1),
            Utf(city ? city->name : "")};
}

// Callers pass their item fields unchecked and count on this to drop an unset id of -1 or a count
// of 0.
void addItemRow(SFSArray& rows, int itemId, int count) {
    if (itemId != -1 && count > 0)
        rows.add(SFSArray{Int(itemId), Int(count)});
}

} // namespace

// The hero row of a side: who fought, and its level and stats as the battle saw them.
static SFSArray makeBattleHeroSFSArray(const OM_ClientBattle& battle, int side) {
    // The hero is dereferenced without a test, so callers must check that the side has one, and
    // the same goes for the troop rows below.
    const OM_HeroOfCity& fighter = *battle.hero[side];
    const OM_EquipmentHeader* worn = battle.equipment[side];
    const OM_Country* country = battle.country[side];
    const BattleSide& result = battle.side[side];
    // fighter.info.level is still the level before the battle, since the experience step writes
    // its result to BattleSide; the two level columns therefore show the change.
    return {Long(fighter.id),
            Utf(fighter.getName()),
            Byte(fighter.info.level),
            Byte(result.levelAfter),
            Int(result.expGained),
            Int(fighter.getATKForClientBattle(worn, country)),
            Int(fighter.getDEFForClientBattle(worn, country)),
            Int(fighter.getMAGForClientBattle(worn, country)),
            Int(fighter.getPOL()),
            Int(fighter.getSPDForClientBattle(worn, country)),
            Int(fighter.getImageID()),
            Int(fighter.getGrade()),
            Int(fighter.resetCurrentEquipCollectionForClientBattle(worn, country))};
}

// One row for each troop line, with the counts after the outcome.
static SFSArray makeBattleTroopSFSArray(const OM_ClientBattle& battle, int side) {
    SFSArray rows;
    const std::int64_t heroId = battle.hero[side]->id;
    for (int line = 0; line < kBattleSlots; ++line)
        if (const OM_HeroTroop* troop = battle.lineAt(side, line))
            rows.add(SFSArray{Long(heroId), Byte(line), Byte(troop->soldierType), Int(troop->count),
                              Int(troop->wounded), Int(troop->dead)});
    return rows;
}

// Rows carry the hero's id because the city report puts the skills of both heroes into one array.
// A missing hero adds no rows.
static void addSkillRows(SFSArray& rows, const OM_HeroOfCity* hero) {
    if (!hero)
        return;
    for (int index = 0; index < hero->getSkillCount(); ++index)
        if (const OM_HeroSkill* skill = hero->getSkill(index))
            rows.add(
                SFSArray{Long(hero->id), Byte(skill->slot), Short(skill->type), Int(skill->value), Byte(skill->grade)});
}

// Elements 1 to 4 of every report but the player battle's: the attacker, its skills and the monsters.
static void addSides(SFSArray& report, const OM_ClientBattle& battle) {
    // A missing attacker still takes two elements, so the skills stay at 3 and the monsters at 4.
    // Missing monsters give an empty array rather than a null.
    if (battle.hero[0]) {
        report.add(makeBattleHeroSFSArray(battle, 0));
        report.addSFSArray(makeBattleTroopSFSArray(battle, 0));
    } else {
        report.addNull();
        report.addNull();
    }
    SFSArray skills;
    addSkillRows(skills, battle.hero[0].get());
    report.addSFSArray(std::move(skills));
    report.addSFSArray(battle.hero[1] ? makeBattleTroopSFSArray(battle, 1) : SFSArray());
}

void OM_ClientBattle::makeReportBattleCity() {
    const OM_Country* attacker = country[0];
    const OM_Country* defender = country[1];
    const OM_City* target = city[1];
    SFSArray header = headerStart(attacker, city[0]);
    // -1 stays -1 for no tower type, 11 becomes 1 and any other type becomes 0.
    const int towerKind = towerType == -1 ? -1 : towerType == kDefenseTowerOfDoom ? 1 : 0;
    // Order is the format here. After the four starting columns, the defender's medals before and
    // after land at 10 and 11, and the attacker's at 16 and 17; resetWarBonus later overwrites 11
    // and 17 by index.
    for (const SFSDataWrapper& value :
         {Long(defender ? defender->id : -1), Utf(defender ? defender->name : ""), Long(target ? target->id : -1),
          Utf(target ? target->name : ""), Int(towerKind), Int(towerLevel), Int(defender ? defender->warMedals : 0),
          Int(side[1].warMedal), Int(fakeAttack ? ReportKind::FakeAttack : ReportKind::City), Int(1), Int(winner),
          textOrNull(actionTime), Int(attacker ? attacker->warMedals : 0), Int(side[0].warMedal), Int(battleScore),
          Int(attacker ? attacker->allianceRank : 0), Int(defender ? defender->allianceRank : 0)})
        header.add(value);

    // Built apart and moved into report at the end, so the member does not hold a half-made report
    // in between.
    SFSArray built;
    built.add(std::move(header));
    // Both sides take two elements each, null when there is no hero, which puts the skills at 5,
    // the load at 6 and the loot at 7.
    for (int s = 0; s < kBattleSides; ++s) {
        if (hero[s]) {
            built.add(makeBattleHeroSFSArray(*this, s));
            built.addSFSArray(makeBattleTroopSFSArray(*this, s));
        } else {
            built.addNull();
            built.addNull();
        }
    }
    SFSArray skills;
    addSkillRows(skills, hero[0].get());
    addSkillRows(skills, hero[1].get());
    built.addSFSArray(std::move(skills));
    built.addInt(survivingLoad);

    const OM_ResourceOfCityHeader* stock = ownedTargetCity ? ownedTargetCity->resources.get() : nullptr;
    // A win of the defender puts a null where the loot would be. Otherwise every type gets a row,
    // with 0 when there is no stock to ask.
    if (winner == 1) {
        built.addNull();
    } else {
        SFSArray looted;
        for (int type = 0; type < kResourceTypes; ++type)
            looted.add(SFSArray{Byte(type), Int(stock ? stock->getLootedResourceQty(type) : 0)});
        built.add(std::move(looted));
    }
    SFSArray items;
    addItemRow(items, warItemId, warItemCount);
    built.addSFSArray(std::move(items));

    // The war-medal class of the player may add to the loot of each type.
    std::array<int, kResourceTypes> bonus{};
    // Starts from the bonus already recorded by the stock, to which the draws below are added.
    for (int type = 0; type < kResourceTypes; ++type)
        bonus[type] = stock ? stock->getLootedBonusResourceQty(type) : 0;
    int medalClass = -1;
    SFSArray classBonus;
    if (const Row row = g_Country ? baseTable().getBaseWarMedalClassInfo(g_Country->warMedals) : Row()) {
        medalClass = row.getInt(WarMedalClassCol::Class);
        // Capped at the number of types, because each draw uses one up.
        const int drawn = std::min(row.getInt(WarMedalClassCol::BonusResourceCount), kResourceTypes);
        if (survivingLoad != 0 && winner == 0 && drawn >= 1) {
            std::array<int, kResourceTypes> left{};
            std::iota(left.begin(), left.end(), 0);
            int remaining = kResourceTypes;
            // Draws types without repeats: the last remaining entry fills the gap of the one
            // taken. If position 2 is drawn first, type 2 is used, type 7 moves to position 2 and
            // 7 entries remain.
            for (int n = 0; n < drawn; ++n) {
                const int position = randomBelow(remaining);
                const int type = left[position];
                left[position] = left[--remaining];
                const int percent = row.getInt(WarMedalClassCol::BonusPercent0 + type);
                // A negative percentage gives nothing, but the type has been used up and the draw
                // still counts.
                if (percent < 0)
                    continue;
                // The percentage is of the surviving load, not of what was looted: a load of 1200
                // at 5 percent gives 60, even if the city held less.
                const int amount = static_cast<int>(static_cast<double>(survivingLoad) * percent / 100);
                classBonus.add(SFSArray{Byte(type), Int(amount)});
                // The amount goes into both arrays, so the bonus rows already contain the class
                // bonus; adding the two together would count it twice.
                bonus[type] += amount;
            }
        }
    }
    SFSArray bonusRows;
    for (int type = 0; type < kResourceTypes; ++type)
        bonusRows.add(SFSArray{Byte(type), Int(bonus[type])});
    built.add(std::move(bonusRows));
    built.addSFSArray(std::move(classBonus));
    built.addInt(medalClass);
    report = std::move(built);
}

// The columns of a monster battle's header after the attacker's: the kind, the result and the time.
static void addMonsterHeader(SFSArray& header, const OM_ClientBattle& battle, std::int64_t target, std::int64_t stage,
                             SFSDataWrapper stageName, int threatBefore, int threatAfter, ReportKind kind,
                             int valueBefore, int valueAfter) {
    // Lines up with the header of the city report: the kind is at 12, the winner at 14 and the
    // time at 15 in both, so a reader can look up the kind before it knows which report it has.
    // Columns without a meaning for monsters hold fixed fillers.
    for (SFSDataWrapper value :
         {Long(target), Null(), Long(stage), std::move(stageName), Int(-1), Int(0), Int(threatBefore), Int(threatAfter),
          Int(kind), Int(1), Int(battle.winner), textOrNull(battle.actionTime), Int(valueBefore), Int(valueAfter),
          Int(0), Int(battle.country[0] ? battle.country[0]->allianceRank : 0), Int(-1)})
        header.add(std::move(value));
}

void OM_ClientBattle::makeReportBattleMonster() {
    SFSArray header = headerStart(country[0], city[0]);
    // A dungeon has no stage name, threat or area level to report, hence the null and the -1
    // values.
    addMonsterHeader(header, *this, dungeonId, dungeonStage, Null(), -1, -1, ReportKind::Dungeon, -1, -1);
    SFSArray built;
    built.add(std::move(header));
    addSides(built, *this);
    built.addInt(dungeonRewardQty);
    built.addSFSArray(lootArrayA ? &*lootArrayA : nullptr);
    SFSArray items;
    // Relies on setBattleResult_AttackDungeon having settled the count of the first item and the
    // id of the second.
    addItemRow(items, dungeonItemId, dungeonItemCount);
    addItemRow(items, dungeonItem2Id, dungeonItem2Count);
    built.addSFSArray(std::move(items));
    report = std::move(built);
}

void OM_ClientBattle::makeReportBattleC6Monster() {
    SFSArray header = headerStart(country[0], city[0]);
    addMonsterHeader(header, *this, dungeonId, dungeonStage, Null(), side[0].c6Threat, side[1].c6Threat,
                     ReportKind::C6Dungeon, -1, -1);
    SFSArray built;
    built.add(std::move(header));
    addSides(built, *this);
    built.addInt(c6BattleResult);
    // The loot arrays are reported only for a cleared stage. The item rows need no such test, as
    // checkLootingForC6Dungeon returns before filling them when the stage was not cleared.
    const bool cleared = c6BattleResult == 1 || c6BattleResult == 2;
    built.addSFSArray(cleared && lootArrayA ? &*lootArrayA : nullptr);
    SFSArray items;
    for (int slot = 0; slot < std::ssize(c6ReportItemId); ++slot)
        addItemRow(items, c6ReportItemId[slot], c6ReportItemCount[slot]);
    built.addSFSArray(std::move(items));
    built.addSFSArray(cleared && lootArrayB ? &*lootArrayB : nullptr);
    report = std::move(built);
}

void OM_ClientBattle::makeReportBattleMonster_ForNewLand() {
    SFSArray header = headerStart(country[0], city[0]);
    const OM_NewCity* land = ownedNewCity.get();
    // Without an owned land the name comes from the type table, and owner, threats and area levels
    // are written as -1.
    const SFSDataWrapper name = land ? Utf(land->name) : Utf(baseTable().getCityTypeText(newLandId, TextCol::Name));
    addMonsterHeader(header, *this, newLandId, land ? land->ownerId : -1, name,
                     land ? land->getThreatOfMonster(true) : -1, land ? land->getThreatOfMonster(false) : -1,
                     ReportKind::NewLand, land ? land->before.areaLevel : -1, land ? land->after.areaLevel : -1);
    SFSArray built;
    built.add(std::move(header));
    addSides(built, *this);
    // No loot is reported for a new land; the 0 and the two nulls fill the elements after the
    // sides.
    built.addInt(0);
    built.addNull();
    built.addNull();
    report = std::move(built);
}
