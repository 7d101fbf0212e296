// The battles of a hero against a kingdom's city and in the monster dungeons of the map, layer by layer, with the
// heal between two layers and the way out.
#include "realm/Call.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Dungeons.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroBattles.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/state/Counts.h"
#include "realm/state/Post.h"
#include "realm/state/Soldiers.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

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
    if (const SFSArray* answer = drawnAlready(hero, HeroBattle::City, target.city->id))
        return *answer;
    require(target.city->protectedUntil <= call.now, kProtected);
    require(hasTroops(hero));
    regrowRivals(call, call.now);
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
    if (const SFSArray* answer = drawnAlready(hero, HeroBattle::Dungeon, dungeonType, 1))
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
                                     ? drawnAlready(hero, HeroBattle::Dungeon, dungeonType, hero.battle.stage)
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
    MailBox& box = call.kingdom().mail;
    const Mail* mail = box.find(mailId);
    require(mail && mail->senderId == target &&
            revengeOffered(*mail, call.tables.setting(setting::RevengeDays), call.now));
    return &box.change(*mail);
}

// A revenge marks the avenger's report of the battle too.
void markAvenging(Kingdom& kingdom, Id report) {
    for (const Mail& mail : std::as_const(kingdom.mail))
        if (mail.battleKey == report && mail.folder == mail::Reports)
            kingdom.mail.change(mail).revenge = mail::RevengeOver;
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
    deliverBattle(call.realm.world, &call.kingdom(), nullptr, std::move(battle));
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
    countItemsForCompetition(call.realm.world, call.tables, call.kingdom(), sideItemsAt(run, form.items()), call.now);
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
    // They take their place on the line again while it holds their kind and the hero's command has room for them;
    // a line given to others since, or filled again, sends them home.
    const std::vector<TroopLine> before = hero.troops;
    TroopLine* line = findBy(hero.troops, &TroopLine::line, wounded->line);
    if (!line)
        line = &hero.troops.emplace_back(TroopLine{.line = wounded->line, .soldierType = wounded->soldierType});
    else if (line->count <= 0)
        *line = TroopLine{.line = wounded->line, .soldierType = wounded->soldierType};
    if (line->soldierType == wounded->soldierType) {
        line->count = static_cast<int>(std::min<std::int64_t>(std::int64_t{line->count} + wounded->count, INT32_MAX));
        if (leadershipOf(call.tables, hero) > commandWith(call.tables, hero, piecesOf(city, hero.id)))
            hero.troops = before;
    }
    if (hero.troops == before)
        addSoldiers(city, wounded->soldierType, wounded->count);
    wounded->count = 0;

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
};

} // namespace

Commands battleCommands() {
    return kCommands;
}

} // namespace realm
