// The battles that the client fights itself. A query brings the opponent, a player's city or a dungeon's monsters,
// and the attacker as the realm knows it; the realm fights the same battle itself, with a seed that the query's
// certification names, so that a fair client's run and its own are one. Since the certification tells the client
// the outcome before it fights, the realm takes its own run into the world as the query draws it: the soldiers that
// fell, the hero's experience and level, and what was looted or earned, whether a submit follows or not. The submit
// confirms that battle and answers what it came to; one that tells another outcome is logged.
#include "realm/Call.h"
#include "realm/Log.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Draws.h"
#include "realm/rules/Dungeons.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/LandRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Referee.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/SixthLandRules.h"
#include "realm/state/Counts.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Raids.h"
#include "realm/world/Rivals.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

namespace realm {

namespace {

constexpr Id kMonsters = -1;
constexpr int kNoSoldier = 255;
constexpr int kMonsterLines = 4;
constexpr int kNoItem = -1;
constexpr int kProtected = 5;      // the target city is under protection
constexpr int kEntryCostShort = 4; // a dungeon's entry cost is more than the city or the kingdom holds
constexpr Id kNoRevenge = -1;

enum class TroopCol { Hero, Line, SoldierType, Count, Wounded, Dead };

Hero& heroOf(const Call& call, City& city) {
    Hero* hero = findBy(city.heroes, &Hero::id, call.params.getLong(2));
    require(hero != nullptr);
    return *hero;
}

// The hero whom a query sends out, or whose battle a submit ends. The game sends none who trains in a time dungeon:
// he stays there until his stay ends, and a battle he had open when he went in is not his to fight on.
Hero& dispatchedHeroOf(const Call& call, City& city) {
    Hero& hero = heroOf(call, city);
    require(!findBy(city.trainings, &Training::heroId, hero.id));
    return hero;
}

// A query opens the hero's battle in place of whatever it had open, which was taken as it was drawn; the submit must
// be of that battle, and confirms it. A battle that no query opened, or one confirmed already, gives nothing.
void openBattle(Hero& hero, HeroBattle::Kind kind, Id target, int stage = 0) {
    hero.battle = {.kind = kind, .target = target, .stage = stage, .open = true, .fought = hero.battle.fought};
}

bool isOpenAlready(const Hero& hero, HeroBattle::Kind kind, Id target, int stage = 0) {
    return hero.battle.open && hero.battle.kind == kind && hero.battle.target == target && hero.battle.stage == stage;
}

// A query sent again before its battle was confirmed (a double tap, or an answer lost on the way) asks for the battle
// that it drew already: it is given the same answer, of the time the battle was reckoned at, and neither pays its
// entry again nor draws another run.
const SFSArray* drawnAlready(const Call& call, const Hero& hero, HeroBattle::Kind kind, Id target, int stage = 0) {
    if (!isOpenAlready(hero, kind, target, stage) || !hero.battle.taken)
        return nullptr;
    call.session.battleReckonedAt = hero.battle.drawnAt;
    return &hero.battle.answer;
}

// The submit must be of the battle that its hero's query drew, and bring back the certification that the query gave.
void requireDrawn(const Call& call, const Hero& hero, HeroBattle::Kind kind, Id target, int certification) {
    require(hero.battle.open && hero.battle.kind == kind && hero.battle.target == target);
    // The first form of a new land's submit carries none.
    require(certification >= call.params.size() ||
            call.params.getUtfString(certification) == hero.battle.certification);
}

// The submit closes the battle that the realm has taken. A fair client fought the same battle and tells the same
// outcome; one that tells another is corrected by the realm's run, and logged.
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

// A battle over, of which the hero keeps only the count.
void endBattle(Hero& hero) {
    hero.battle = {.fought = hero.battle.fought};
}

// The realm fights the battle that a query opened itself, from the answer it gives and with a seed drawn from its
// secret, which the answer's certification names so that a fair client fights the same battle.
void fightOwnRun(const Call& call, const City& city, Hero& hero, std::string_view query, SFSDataWrapper& answer,
                 int certification, std::vector<int> request = {}, SFSDataWrapper competition = Null()) {
    const std::uint64_t drawn = secretSeed(
        call.realm.secret, {static_cast<std::uint64_t>(hero.id), static_cast<std::uint64_t>(hero.battle.fought)});
    const auto seed = static_cast<std::int64_t>(drawn >> 33);
    hero.battle.certification = certificationOf(seed);
    answer.array()->set(certification, Utf(hero.battle.certification));
    const BattleToFight battle{.query = std::string(query),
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
    const std::optional<SFSArray> run = realmsRun(call, battle);
    // No battle is opened that the realm could not fight.
    if (!run)
        throw Refusal{kGeneralError};
    hero.battle.run = *run;
    hero.battle.answer = *answer.array();
    hero.battle.drawnAt = call.now;
}

// Every battle that the realm pays out passes here once, as it is taken, with the outcome of its own run; whatever
// counts the battles that a kingdom fought reads them here. The hero's next battle draws another seed.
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
        countForCompetition(call.realm.world, call.tables, call.kingdom().id, target::DungeonLayer, call.now,
                            static_cast<int>(fought.target));
    return fought;
}

struct Target {
    Kingdom* kingdom = nullptr;
    City* city = nullptr;
};

// Any other kingdom's city in the caller's zone.
Target findTarget(const Call& call, Id kingdomId, Id cityId) {
    Kingdom* kingdom = findKingdom(call.realm.world, kingdomId);
    if (!kingdom || kingdom->zone != call.session.zone)
        return {};
    City* city = findBy(kingdom->cities, &City::id, cityId);
    return city ? Target{kingdom, city} : Target{};
}

// Where a dungeon layer's submit, and the realm's run laid out as one, has its elements.
struct LayerForm {
    int dungeon = 3;
    int actionTime = 0;
    int log = 0;
    int exp0 = 0;
    int certification = 0;

    int header() const { return actionTime + 1; }
    int attacker() const { return actionTime + 2; }
    int attackerTroops() const { return actionTime + 3; }
    int items() const { return certification + 4; } // the competition items follow the certification arrays
};
constexpr LayerForm kFirstLayer{.actionTime = 6, .log = 16, .exp0 = 17, .certification = 18};
constexpr LayerForm kLaterLayer{.actionTime = 7, .log = 17, .exp0 = 18, .certification = 19};

void takeLayer(const Call& call, City& city, Hero& hero, const LayerForm& form);

// --- Queries ---

// The realm's run of a city battle, taken into both sides: the fallen, the loot and the bonus, the medals, the mails.
void takeCityRun(const Call& call, City& city, Hero& hero, const Target& target) {
    Kingdom& own = call.kingdom();
    const SFSArray run = hero.battle.run;
    takeRun(call, hero, submit::Header);
    const std::optional<TakenBattle> taken = takeCityBattle({.world = call.realm.world,
                                                             .tables = call.tables,
                                                             .now = call.now,
                                                             .attacker = own,
                                                             .city = city,
                                                             .hero = hero,
                                                             .defender = *target.kingdom,
                                                             .target = *target.city},
                                                            run);
    if (!taken)
        throw Refusal{kGeneralError};
    countMissionEvent(own, mission::CityAttacked, -1);
    countDailyEvent(own, daily::CityAttacked, call.now);
    hero.battle.looted = taken->looted;
    hero.battle.bonus = taken->bonus;
    hero.battle.report = taken->report;
}

SFSDataWrapper cityQuery(const Call& call) {
    Kingdom& own = call.kingdom();
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const Target target = findTarget(call, call.params.getLong(3), call.params.getLong(4));
    require(target.city != nullptr && target.kingdom->id != own.id);
    if (const SFSArray* answer = drawnAlready(call, hero, HeroBattle::City, target.city->id))
        return *answer;
    require(target.city->protectedUntil <= call.now, kProtected);
    require(hasTroops(hero));
    regrowRivals(call.realm.world, call.tables, call.now);
    openBattle(hero, HeroBattle::City, target.city->id);
    SFSDataWrapper answer =
        cityQueryBody(call.realm.world, call.tables, call.now, own, city, hero, *target.kingdom, *target.city);
    constexpr int kCertificationAt = 20;
    fightOwnRun(call, city, hero, "attack.city.q31", answer, kCertificationAt, {},
                battleCompetition(call.realm.world, call.tables, call.now, own));
    takeCityRun(call, city, hero, target);
    return answer;
}

// The monsters of a dungeon's stage, from the lowest to the highest numbers of its type.
SFSArray monsterRows(const Call& call, int dungeonType, int stage) {
    const content::Record dungeon = call.tables["B_DungeonType"].find(dungeonType);
    require(static_cast<bool>(dungeon));
    const int stages = std::max(1, dungeon["stages"]);
    require(stage >= 1 && stage <= stages);
    SFSArray rows;
    for (int line = 0; line < kMonsterLines; ++line) {
        const std::string n = std::to_string(line + 1);
        const int type = dungeon["soldier" + n];
        if (type == kNoSoldier)
            continue;
        rows.add(SFSArray{Long(kMonsters), Byte(line), Byte(type), Int(stageMonsterCount(dungeon, line, stage))});
    }
    return rows;
}

// The gold that a won layer of the dungeon pays; the realm's, whatever a submit says.
int rewardOf(const Call& call, int dungeonType) {
    return std::max(0, call.tables["R_DungeonReward"].find(dungeonType)["gold"]);
}

// Entering a dungeon costs the gold or the jewels of its type, paid when the hero marches in.
void payEntry(Kingdom& kingdom, City& city, const content::Record& dungeon) {
    const int gold = std::max(0, static_cast<int>(dungeon["gold"]));
    const int jewels = std::max(0, static_cast<int>(dungeon["jewels"]));
    require(city.resources[resource::Gold] >= gold && kingdom.jewels >= jewels, kEntryCostShort);
    city.resources[resource::Gold] -= gold;
    kingdom.jewels -= jewels;
}

SFSDataWrapper dungeonEnterQuery(const Call& call) {
    Kingdom& own = call.kingdom();
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const int dungeonType = call.params.getInt(3);
    if (const SFSArray* answer = drawnAlready(call, hero, HeroBattle::Dungeon, dungeonType, 1))
        return *answer;
    const content::Record dungeon = call.tables["B_DungeonType"].find(dungeonType);
    require(static_cast<bool>(dungeon));
    require(hasTroops(hero));
    SFSArray monsters = monsterRows(call, dungeonType, 1);
    payEntry(own, city, dungeon);
    if (std::ranges::find(city.exploredDungeons, dungeonType) == city.exploredDungeons.end())
        city.exploredDungeons.push_back(dungeonType);
    openBattle(hero, HeroBattle::Dungeon, dungeonType, 1);
    SFSDataWrapper answer =
        bodyOf(timeText(call.now), std::move(monsters), Int(0), Int(0), Int(rewardOf(call, dungeonType)), Int(kNoItem),
               Int(kNoItem), Int(0), Null(), Null(), countryRow(call.realm.world, own), heroRowOf(city, hero),
               troopRows(hero), resourceRows(city), heroSkillRows(hero), wornRows(call.tables, city, hero.id),
               wornBonusRows(city, hero.id), Utf(kCertification));
    constexpr int kCertificationAt = 17;
    fightOwnRun(call, city, hero, "attack.dungeon.e.q3", answer, kCertificationAt, {dungeonType},
                battleCompetition(call.realm.world, call.tables, call.now, own, dungeonType));
    takeLayer(call, city, hero, kFirstLayer);
    return answer;
}

SFSDataWrapper dungeonNextQuery(const Call& call) {
    Kingdom& own = call.kingdom();
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const int dungeonType = call.params.getInt(3);
    // The next layer of the run the hero is in, once the last one was fought.
    const int fought = call.params.getInt(4);
    if (const SFSArray* answer = hero.battle.stage - 1 == fought
                                     ? drawnAlready(call, hero, HeroBattle::Dungeon, dungeonType, hero.battle.stage)
                                     : nullptr)
        return *answer;
    require(hero.battle.kind == HeroBattle::Dungeon && hero.battle.target == dungeonType && !hero.battle.open &&
            hero.battle.stage == fought);
    SFSArray monsters = monsterRows(call, dungeonType, fought + 1);
    openBattle(hero, HeroBattle::Dungeon, dungeonType, fought + 1);
    SFSArray left;
    for (const TroopLine& line : hero.troops)
        left.add(SFSArray{Long(hero.id), Byte(line.line), Byte(line.soldierType), Int(line.count), Int(0), Int(0)});
    SFSDataWrapper answer =
        bodyOf(timeText(call.now), std::move(monsters), Int(0), Int(0), Int(rewardOf(call, dungeonType)), Int(kNoItem),
               Int(kNoItem), Int(0), Null(), Null(), countryRow(call.realm.world, own), heroRowOf(city, hero), left,
               heroSkillRows(hero), wornRows(call.tables, city, hero.id), wornBonusRows(city, hero.id),
               Utf(kCertification), SFSArray{});
    constexpr int kCertificationAt = 16;
    fightOwnRun(call, city, hero, "attack.dungeon.n.q3", answer, kCertificationAt, {dungeonType, fought},
                battleCompetition(call.realm.world, call.tables, call.now, own, dungeonType));
    takeLayer(call, city, hero, kLaterLayer);
    return answer;
}

// --- Submits ---

constexpr int kLines = 5;

// A dungeon run keeps its wounded apart, line by line, until they are healed or the run ends: of each of the five
// lines no more than the run took from it, of the line's own soldiers.
void noteDungeonWounded(Hero& hero, const std::vector<TroopLine>& before, Rows troops, bool entering) {
    if (entering)
        hero.dungeonWounded.clear();
    for (const Row row : troops) {
        const int lineNumber = row.getInt(TroopCol::Line);
        const TroopLine* was = findBy(before, &TroopLine::line, lineNumber);
        if (row.getLong(TroopCol::Hero) != hero.id || lineNumber < 0 || lineNumber >= kLines || !was ||
            was->soldierType != row.getUnsignedByte(TroopCol::SoldierType))
            continue;
        const TroopLine* now = findBy(hero.troops, &TroopLine::line, lineNumber);
        const int fallen = was->count - (now ? now->count : 0);
        const int wounded = std::clamp(row.getInt(TroopCol::Wounded), 0, fallen);
        if (wounded == 0)
            continue;
        TroopLine* line = findBy(hero.dungeonWounded, &TroopLine::line, lineNumber);
        if (!line)
            line = &hero.dungeonWounded.emplace_back(TroopLine{.line = lineNumber, .soldierType = was->soldierType});
        line->count = static_cast<int>(std::min<std::int64_t>(std::int64_t{line->count} + wounded, INT32_MAX));
    }
}

// A revenge must name the caller's own defense report of the target's attack, still offered; it is then taken.
Mail* avengedMail(const Call& call, Id mailId, Id target) {
    if (mailId == kNoRevenge)
        return nullptr;
    Mail* mail = findBy(call.kingdom().mail, &Mail::id, mailId);
    require(mail && mail->senderId == target &&
            revengeOffered(*mail, call.tables.setting(setting::RevengeDays), call.now));
    return mail;
}

// A revenge marks the avenger's report of the battle too.
void markAvenging(Kingdom& kingdom, Id report) {
    for (Mail& mail : kingdom.mail)
        if (mail.battleKey == report && mail.folder == mail::Reports)
            mail.revenge = mail::RevengeOver;
}

SFSDataWrapper citySubmit(const Call& call) {
    Kingdom& own = call.kingdom();
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const Target target =
        findTarget(call, call.params.getLong(submit::TargetCountry), call.params.getLong(submit::TargetCity));
    require(target.city != nullptr && target.kingdom->id != own.id);
    requireDrawn(call, hero, HeroBattle::City, target.city->id, submit::Certification);
    if (!hero.battle.taken)
        takeCityRun(call, city, hero, target);
    if (Mail* avenged = avengedMail(call, call.params.getLong(submit::RevengeMail), target.kingdom->id)) {
        avenged->revenge = mail::RevengeTaken;
        markAvenging(own, hero.battle.report);
    }
    using submit::CompetitionItems;
    confirmRun(call, hero,
               {submit::Header, submit::AttackerTroops, submit::DefenderTroops, submit::Looted, submit::Log,
                CompetitionItems, CompetitionItems + 1, CompetitionItems + 2, CompetitionItems + 3});
    const SFSArray looted = hero.battle.looted;
    const SFSArray bonus = hero.battle.bonus;
    endBattle(hero);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), resourceRows(city), itemRows(own),
                  SFSArray{}, Int(own.warMedals), Int(target.kingdom->warMedals), looted, SFSArray{}, bonus,
                  progressRow(call.realm.world, call.tables, call.now, own));
}

// A dungeon's report has eight elements from the header on: the sides, the skills, the monsters and the spoils.
// The layer's gold goes to the city when the hero won it; the mail tells what the realm paid.
void deliverDungeonMail(const Call& call, Row run, City& city, int dungeonType, int time, int header, int log) {
    std::array<int, 8> elements{};
    std::iota(elements.begin(), elements.end(), header);
    BattleMail battle = battleMail(run, call.now, BattleMail::Kind::Dungeon, time, elements, log);
    const int reward = battle.attackerWon ? rewardOf(call, dungeonType) : 0;
    addUpToTheLargest(city.resources[resource::Gold], reward);
    constexpr int kRewardElement = 5;
    if (battle.report.size() > kRewardElement)
        battle.report.set(kRewardElement, Int(reward));
    deliverBattle(call.realm.world, &call.kingdom(), nullptr, battle);
    countMissionEvent(call.kingdom(), mission::DungeonAttacked, dungeonType);
    countDailyEvent(call.kingdom(), daily::DungeonAttacked, call.now);
}

// A layer of the run: the realm's run decides it, and the wounded stay with the run for the heal. A lost layer ends
// the run, and its wounded with it, once its submit has confirmed it.
void takeLayer(const Call& call, City& city, Hero& hero, const LayerForm& form) {
    const bool entering = hero.battle.stage == 1;
    const auto dungeonType = static_cast<int>(hero.battle.target);
    const SFSArray fought = hero.battle.run;
    const Row run(fought);
    const bool won = takeRun(call, hero, form.header()).attackerWon;
    countItemsForCompetition(call.realm.world, call.tables, call.kingdom().id, sideItemsAt(run, form.items()),
                             call.now);
    deliverDungeonMail(call, run, city, dungeonType, form.actionTime, form.header(), form.log);
    const std::vector<TroopLine> before = hero.troops;
    require(takeOutcome(call.tables, nullptr, hero, run.getRow(form.attacker()), run.getRows(form.attackerTroops()),
                        run.getInt(form.exp0)));
    noteDungeonWounded(hero, before, run.getRows(form.attackerTroops()), entering);
    if (!won)
        hero.dungeonWounded.clear();
}

// Only a won layer leads on to the next, and to a heal before it.
void confirmLayer(const Call& call, City& city, Hero& hero, const LayerForm& form, bool entering) {
    require(hero.battle.open && (hero.battle.stage == 1) == entering);
    requireDrawn(call, hero, HeroBattle::Dungeon, call.params.getInt(form.dungeon), form.certification);
    if (!hero.battle.taken)
        takeLayer(call, city, hero, form);
    const SFSArray run = confirmRun(
        call, hero, {form.header(), form.attackerTroops(), form.log, form.exp0, form.items(), form.items() + 1});
    if (!attackerWon(Row(run).getRow(form.header())))
        endBattle(hero);
}

SFSDataWrapper dungeonEnterSubmit(const Call& call) {
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    confirmLayer(call, city, hero, kFirstLayer, true);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), resourceRows(city),
                  Int(call.kingdom().jewels), progressRow(call.realm.world, call.tables, call.now, call.kingdom()));
}

SFSDataWrapper dungeonNextSubmit(const Call& call) {
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    confirmLayer(call, city, hero, kLaterLayer, false);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city),
                  progressRow(call.realm.world, call.tables, call.now, call.kingdom()));
}

// The run ends; the realm keeps nothing of it, and its wounded are lost.
SFSDataWrapper dungeonExit(const Call& call) {
    City& city = call.city();
    Hero& hero = heroOf(call, city);
    hero.dungeonWounded.clear();
    endBattle(hero);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), resourceRows(city), Null(), Null(),
                  itemRows(call.kingdom()));
}

// Between two layers of the hero's run the wounded of one line march again, for the price of that run's dungeon.
SFSDataWrapper dungeonHeal(const Call& call) {
    enum Body { Dungeon = 5, Stage, Choice, Jewels };
    constexpr int kTooFewJewels = 2;
    constexpr int kNobodyToHeal = 3;
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    Hero& hero = heroOf(call, city);
    const HeroBattle& run = hero.battle;
    require(run.kind == HeroBattle::Dungeon && !run.open && run.stage >= 1);
    require(call.params.getInt(Dungeon) == run.target && call.params.getInt(Stage) == run.stage);
    const content::Table& costs = call.tables["B_DungeonHealCost"];
    // The layer's own price where the table has one, else the run's first.
    const auto priceAt = [&](int stage) {
        return costs.find({{"dungeon", static_cast<int>(run.target)}, {"stage", stage}});
    };
    const content::Record price = priceAt(run.stage) ? priceAt(run.stage) : priceAt(1);
    const int cost = price ? static_cast<int>(price["jewels"]) : 0;
    require(cost > 0 && call.params.getInt(Jewels) == cost);
    require(kingdom.jewels >= cost, kTooFewJewels);
    TroopLine* wounded = findBy(hero.dungeonWounded, &TroopLine::line, call.params.getInt(Choice) - 1);
    require(wounded && wounded->count > 0, kNobodyToHeal);

    kingdom.jewels -= cost;
    TroopLine* line = findBy(hero.troops, &TroopLine::line, wounded->line);
    if (!line)
        line = &hero.troops.emplace_back(TroopLine{.line = wounded->line, .soldierType = wounded->soldierType});
    line->count = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{line->count} + std::exchange(wounded->count, 0), INT32_MAX));

    SFSArray rows;
    for (const TroopLine& each : hero.troops) {
        const TroopLine* stillWounded = findBy(hero.dungeonWounded, &TroopLine::line, each.line);
        const int left = stillWounded ? stillWounded->count : 0;
        rows.add(SFSArray{Long(hero.id), Byte(each.line), Byte(each.soldierType),
                          Int(static_cast<int>(std::min<std::int64_t>(std::int64_t{each.count} + left, INT32_MAX))),
                          Int(left), Int(0)});
    }
    return bodyOf(refreshRow(call.realm.world, kingdom), std::move(rows));
}

// --- New lands ---

struct LandTarget {
    Kingdom& kingdom;
    City& land;
};

// The kingdom's own land that the query or submit names, by its id and city type.
LandTarget landOf(const Call& call, int landElement, int typeElement) {
    Kingdom& kingdom = call.kingdom();
    City* land = findBy(kingdom.cities, &City::id, call.params.getLong(landElement));
    require(land && land->type != 0 && land->type == call.params.getInt(typeElement));
    return {kingdom, *land};
}

// A battle with monsters leaves its report with the attacker: the sides, the skills and the monsters as the submit
// has them from its header on, then the gold paid, the equipment piece and the items won.
void deliverMonsterMail(const Call& call, Row run, BattleMail::Kind kind, int time, int header, int log, int reward,
                        const SFSDataWrapper& piece, const SFSDataWrapper& items) {
    constexpr std::array kSides{0, 1, 2, 3, 4}; // the header, the attacker, its troops, the skills, the monsters
    std::array<int, kSides.size()> elements{};
    std::ranges::transform(kSides, elements.begin(), [&](int side) { return header + side; });
    BattleMail battle = battleMail(run, call.now, kind, time, elements, log);
    battle.report.add(Int(reward));
    battle.report.add(piece);
    battle.report.add(items);
    deliverBattle(call.realm.world, &call.kingdom(), nullptr, battle);
}

// The elements of a land battle's submit, and of the realm's run laid out as one.
namespace landForm {
enum Element {
    Land = 3,
    CityType = 5,
    ActionTime = 7,
    Header,
    Attacker,
    AttackerTroops,
    Monsters = 12,
    Log,
    Exp0,
    Certification = 17
};
}

// The monsters' troop rows say how many of each line are left; the realm takes no more than it had.
void takeLandRun(const Call& call, City& city, Hero& hero, City& land) {
    using namespace landForm;
    enum MonsterCol { Line = 1, Count = 3, Wounded, Dead };
    const SFSArray fought = hero.battle.run;
    const Row run(fought);
    takeRun(call, hero, Header);
    LandCounts left = countsOf(land.land); // a line the rows leave out has lost nobody
    for (const Row row : run.getRows(Monsters)) {
        const int line = row.getInt(Line);
        if (line < 0 || line >= kLandLines)
            continue;
        const int count = std::clamp(row.getInt(Count), 0, left[line]);
        const int wounded = std::clamp(row.getInt(Wounded), 0, count);
        left[line] = count - wounded - std::clamp(row.getInt(Dead), 0, count - wounded);
    }
    takeBattle(call.tables, land, left);
    require(takeOutcome(call.tables, &city, hero, run.getRow(Attacker), run.getRows(AttackerTroops), run.getInt(Exp0)));
    deliverMonsterMail(call, run, BattleMail::Kind::NewLand, ActionTime, Header, Log, 0, Null(), Null());
}

// The wave's entrance item is taken when the battle starts. The realm sells no missing item for jewels. A cleared land
// has nothing to fight.
SFSDataWrapper landQuery(const Call& call) {
    enum Body { LandCity = 4, CityType, Jewels };
    constexpr int kMissingItems = 4;
    constexpr int kHeroTooWeak = 10;
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const auto [kingdom, land] = landOf(call, LandCity, CityType);
    if (const SFSArray* answer = drawnAlready(call, hero, HeroBattle::Land, land.id))
        return *answer;
    require(!land.land.cleared);
    require(!shutOut(call.tables, kingdom, land, LandGate::Attack), kHeroTooWeak);
    regrowLand(call.tables, land, call.now);

    const content::Record wave = monsterRow(call.tables, land.type, land.land.stage);
    require(static_cast<bool>(wave));
    if (const int item = wave["item"]; item >= 0 && wave["itemCount"] > 0) {
        auto owned = kingdom.items.find(item);
        if (owned == kingdom.items.end() || owned->second < wave["itemCount"])
            throw Refusal{kMissingItems, bodyOf(Null(), Null(), Null(), Null(), Null(), itemRows(kingdom))};
        owned->second -= wave["itemCount"];
        if (owned->second == 0)
            kingdom.items.erase(owned);
    }
    openBattle(hero, HeroBattle::Land, land.id);
    SFSArray lands; // braces round a single row would copy it rather than list it
    lands.add(battleLandRow(kingdom, land));
    SFSDataWrapper answer =
        bodyOf(timeText(call.now), countryRow(call.realm.world, kingdom), std::move(lands), heroRowOf(city, hero),
               troopRows(hero), itemRows(kingdom), heroSkillRows(hero), wornRows(call.tables, city, hero.id),
               wornBonusRows(city, hero.id), Utf(kCertification));
    constexpr int kCertificationAt = 9;
    fightOwnRun(call, city, hero, "city.new.attack.q3", answer, kCertificationAt, {land.type});
    takeLandRun(call, city, hero, land);
    return answer;
}

// The battle may have cleared the land it confirms.
SFSDataWrapper landSubmit(const Call& call) {
    using namespace landForm;
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    const auto [kingdom, land] = landOf(call, Land, CityType);
    requireDrawn(call, hero, HeroBattle::Land, land.id, Certification);
    if (!hero.battle.taken)
        takeLandRun(call, city, hero, land);
    confirmRun(call, hero, {Header, AttackerTroops, Monsters, Log});
    endBattle(hero);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), itemRows(kingdom),
                  landRows(call.tables, kingdom));
}

// --- The Shrouded Isle ---

SixthLandDungeon& sixthLandDungeonOf(const Call& call, int element) {
    SixthLandDungeon* dungeon = findBy(call.kingdom().sixthLand, &SixthLandDungeon::type, call.params.getInt(element));
    require(dungeon != nullptr);
    return *dungeon;
}

// The elements of an isle battle's submit, and of the realm's run laid out as one.
namespace isleForm {
enum Element {
    Dungeon = 3,
    ActionTime = 7,
    Header,
    Attacker,
    AttackerTroops,
    Piece = 14,
    Items,
    Log = 17,
    Exp0,
    Certification,
    Left0 = 23
};
}

// The monsters left, line by line, are the battle's; the realm takes no more than the dungeon had. A dungeon whose
// front lines all fell goes on to its next stage. Either way it rests. The items won are those of the realm's run.
void takeIsleRun(const Call& call, City& city, Hero& hero, SixthLandDungeon& dungeon) {
    using namespace isleForm;
    constexpr int kFrontLines = 4;
    const SFSArray fought = hero.battle.run;
    const Row run(fought);
    takeRun(call, hero, Header);
    require(takeOutcome(call.tables, &city, hero, run.getRow(Attacker), run.getRows(AttackerTroops), run.getInt(Exp0)));

    SixthLandCounts left{};
    for (int line = 0; line < kSixthLandLines; ++line)
        left[line] = std::clamp(run.getInt(Left0 + line), 0, dungeon.count(line));
    const SixthLandDesign design = designOf(call.tables, dungeon.type, dungeon.stage);
    const int stage = dungeon.stage;
    const bool cleared = std::all_of(left.begin(), left.begin() + kFrontLines, [](int count) { return count == 0; });
    if (cleared) {
        dungeon.stage = std::min(dungeon.stage + 1, design.stages);
        const SixthLandDesign next = designOf(call.tables, dungeon.type, dungeon.stage);
        left = next.initial;
    }
    if (countsOf(dungeon) != left)
        dungeon.regenSince = call.now;
    dungeon.counts.assign(left.begin(), left.end());
    dungeon.restSince = call.now;
    dungeon.restUntil = call.now + design.restSeconds;
    paySixthLandItems(call.tables, call.kingdom(), dungeon.type, cleared ? std::optional(stage) : std::nullopt,
                      run.getRows(Items));
    deliverMonsterMail(call, run, BattleMail::Kind::SixthLand, ActionTime, Header, Log, 0, run.at(Piece),
                       run.at(Items));
}

// A dungeon is fought from the city of its land group, on a day that the isle is open, while it is not resting, for
// the cost of its type. Its battle is taken as it is drawn, so that it rests before another hero may ask for it.
SFSDataWrapper sixthLandQuery(const Call& call) {
    enum Body { Dungeon = 3 };
    enum CostKind { Resource = 0, Item = 2, Jewels = 3 };
    constexpr int kResting = 2;
    constexpr int kShortOfCost = 4;
    constexpr int kClosedToday = 5;
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    SixthLandDungeon& dungeon = sixthLandDungeonOf(call, Dungeon);
    require(designOf(call.tables, dungeon.type, dungeon.stage).landGroup == city.type);
    if (const SFSArray* answer = drawnAlready(call, hero, HeroBattle::Isle, dungeon.type))
        return *answer;
    require(isSixthLandOpen(call.tables, call.now), kClosedToday);
    require(!isResting(dungeon, call.now), kResting);

    const content::Record type = call.tables["B_C6_DungeonType"].find(dungeon.type);
    const int amount = std::max(0, type["costAmount"]);
    const auto spend = [&](int& stock) {
        require(stock >= amount, kShortOfCost);
        stock -= amount;
    };
    switch (type["costKind"]) {
    case Resource: spend(city.resources[type["costId"]]); break;
    case Item: spend(kingdom.items[type["costId"]]); break;
    case Jewels: spend(kingdom.jewels); break;
    default: break;
    }
    openBattle(hero, HeroBattle::Isle, dungeon.type);
    SFSArray body{timeText(call.now), sixthLandRow(call.tables, kingdom, dungeon), SFSArray{}, Int(0)};
    // The stage's items, for clearing it; and the dungeon's item, which a strike may win by the item rules of its type.
    const auto [first, second] = sixthLandStageItems(call.tables, dungeon.type, dungeon.stage);
    for (const int loot : {first.item, first.count, second.item, second.count,
                           sixthLandRuleItem(call.tables, dungeon.type), dungeon.type})
        body.addInt(loot);
    body.add(SFSArray{});
    body.add(SFSArray{});
    body.add(countryRow(call.realm.world, kingdom));
    body.add(heroRowOf(city, hero));
    body.add(troopRows(hero));
    body.add(resourceRows(city));
    body.add(itemRows(kingdom));
    body.add(heroSkillRows(hero));
    body.add(wornRows(call.tables, city, hero.id));
    body.add(wornBonusRows(city, hero.id));
    body.add(Utf(kCertification));
    SFSDataWrapper answer = std::move(body);
    constexpr int kCertificationAt = 20;
    fightOwnRun(call, city, hero, "attack.c6.q", answer, kCertificationAt, {dungeon.type});
    takeIsleRun(call, city, hero, dungeon);
    return answer;
}

SFSDataWrapper sixthLandSubmit(const Call& call) {
    using namespace isleForm;
    City& city = call.city();
    Hero& hero = dispatchedHeroOf(call, city);
    SixthLandDungeon& dungeon = sixthLandDungeonOf(call, Dungeon);
    requireDrawn(call, hero, HeroBattle::Isle, dungeon.type, Certification);
    if (!hero.battle.taken)
        takeIsleRun(call, city, hero, dungeon);
    confirmRun(call, hero, {Header, AttackerTroops, Items, Log, Left0, Left0 + 1, Left0 + 2, Left0 + 3});
    endBattle(hero);
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), itemRows(call.kingdom()), Null(),
                  SFSArray{}, sixthLandRow(call.tables, call.kingdom(), dungeon));
}

constexpr Command kCommands[] = {
    {"attack.city.q31", cityQuery},
    {"attack.city.q4", cityQuery},
    {"attack.dungeon.e.q3", dungeonEnterQuery},
    {"attack.dungeon.n.q3", dungeonNextQuery},
    {"attack.city.s3", citySubmit},
    {"attack.city.s4", citySubmit},
    {"attack.dungeon.e.s3", dungeonEnterSubmit},
    {"attack.dungeon.n.s3", dungeonNextSubmit},
    {"attack.dungeon.exit", dungeonExit},
    {"attack.dungeon.heal", dungeonHeal},
    {"city.new.attack.q", landQuery},
    {"city.new.attack.q3", landQuery},
    {"city.new.attack.s", landSubmit},
    {"city.new.attack.s3", landSubmit},
    {"attack.c6.q", sixthLandQuery},
    {"attack.c6.s", sixthLandSubmit},
};

} // namespace

Commands battleCommands() {
    return kCommands;
}

} // namespace realm
