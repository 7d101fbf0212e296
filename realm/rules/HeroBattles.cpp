/*
 * Keeps the state of a hero's battle from the query that opens it to the submit that confirms it.
 * The order is openBattle, fightOwnRun, takeRun and later confirmRun, and all of them work on
 * hero.battle. The count of fought battles outlives each battle because it picks the next seed. A
 * repeated query is caught by drawnAlready, which gives back the stored answer, and requireDrawn
 * checks a submit before confirmRun hands over the realm's run.
 */
#include "realm/rules/HeroBattles.h"

#include "realm/Log.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Draws.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Referee.h"
#include "realm/rules/Rows.h"

#include <fmt/format.h>

namespace realm {

Hero& heroOf(const Call& call, City& city) {
    // The hero is sought in this city alone, so the id of a hero who lives elsewhere is refused.
    Hero* hero = findBy(city.heroes, &Hero::id, call.params.getLong(2));
    require(hero != nullptr);
    return *hero;
}

Hero& dispatchedHeroOf(const Call& call, City& city) {
    Hero& hero = heroOf(call, city);
    require(!findBy(city.trainings, &Training::heroId, hero.id));
    return hero;
}

void openBattle(Hero& hero, HeroBattle::Kind kind, Id target, int stage) {
    // Assigning the whole struct empties the old run, answer and certification and resets taken;
    // the count is carried over, or the hero would draw his earlier seeds again.
    hero.battle = {.kind = kind, .target = target, .stage = stage, .open = true, .fought = hero.battle.fought};
}

namespace {

bool isOpenAlready(const Hero& hero, HeroBattle::Kind kind, Id target, int stage) {
    return hero.battle.open && hero.battle.kind == kind && hero.battle.target == target && hero.battle.stage == stage;
}

} // namespace

const SFSArray* drawnAlready(const Hero& hero, HeroBattle::Kind kind, Id target, int stage) {
    // A battle that was opened but not taken, as when the realm could not fight it, does not count
    // as drawn, and the query goes through afresh. The pointer leads into hero.battle, so it must
    // be used before that battle is replaced or confirmed.
    if (!isOpenAlready(hero, kind, target, stage) || !hero.battle.taken)
        return nullptr;
    return &hero.battle.answer;
}

void requireDrawn(const Call& call, const Hero& hero, HeroBattle::Kind kind, Id target, int certification) {
    require(hero.battle.open && hero.battle.kind == kind && hero.battle.target == target);
    // The first form of a new land's submit carries none.
    require(certification >= call.params.size() ||
            call.params.getUtfString(certification) == hero.battle.certification);
}

// Each number in compared is a place in both the submit's parameters and the run. The first
// difference is counted and logged and ends the search, so one submit counts once at most. The run
// is moved out to the caller, leaving nothing behind to confirm twice.
SFSArray confirmRun(const Call& call, Hero& hero, std::initializer_list<int> compared) {
    HeroBattle& battle = hero.battle;
    for (int element : compared)
        if (!sameOutcome(call.params.at(element), Row(battle.run).at(element))) {
            ++call.realm.battles.corrected;
            log(fmt::format("kingdom {} told another outcome of its battle than the realm's run, element {}",
                            call.kingdom().id, element));
            break;
        }
    battle.open = false;
    battle.certification.clear();
    battle.answer = {};
    return std::exchange(battle.run, {});
}

void endBattle(Hero& hero) {
    hero.battle = {.fought = hero.battle.fought};
}

void fightOwnRun(const Call& call, const City& city, Hero& hero, std::string_view query, SFSDataWrapper& answer,
                 int certification, std::vector<int> request, SFSDataWrapper competition) {
    // The battle engine's seeds are of 31 bits: the certification shows those and nothing else of the draw.
    const std::uint64_t drawn = call.realm.drawKey.draw(DrawKind::Battle, hero.id, hero.battle.fought);
    const auto seed = static_cast<std::int64_t>(drawn >> 33);
    hero.battle.certification = certificationOf(seed);
    // The certification goes into the answer before the battle is built from it, so the realm
    // fights from the same answer that the client receives.
    answer.array()->set(certification, Utf(hero.battle.certification));
    BattleToFight battle{.query = std::string(query),
                         .seed = seed,
                         .hero = hero.id,
                         .answer = answer,
                         .request = std::move(request),
                         .city = city.id,
                         .cityName = city.name,
                         .competition = std::move(competition),
                         .attackerResearch = researchRows(call.kingdom()),
                         .attackerBuffs = buffRows(city),
                         .at = call.now,
                         .attackerRental = rentalRow(call.kingdom())};
    call.session.battleReckonedAt = call.now;
    const SharedSubmit run = realmsRun(call, battle);
    // No battle is opened that the realm could not fight.
    if (!run)
        throw Refusal{kGeneralError};
    // These are set only once a run exists; the refusal above leaves the battle open but without
    // run, answer or time.
    hero.battle.run = *run;
    hero.battle.answer = *answer.array();
    hero.battle.drawnAt = call.now;
}

// Needs the run that fightOwnRun stored; header is the place in it of the row that tells who won.
// Until fought is raised here, drawing again for this hero gives the same seed.
FoughtBattle takeRun(const Call& call, Hero& hero, int header) {
    HeroBattle& battle = hero.battle;
    ++call.realm.battles.taken;
    battle.taken = true;
    ++battle.fought;
    const FoughtBattle fought{.kind = battle.kind,
                              .target = battle.target,
                              .stage = battle.stage,
                              .attackerWon = attackerWon(Row(battle.run).getRow(header))};
    // A competition counts the dungeon layers won; what battles with kingdoms count is their competition items.
    if (fought.attackerWon && fought.kind == HeroBattle::Dungeon)
        countForCompetition(call.realm.world, call.tables, call.kingdom(), target::DungeonLayer, call.now,
                            static_cast<int>(fought.target));
    return fought;
}

} // namespace realm
