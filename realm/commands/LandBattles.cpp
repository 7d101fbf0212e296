// The battles of the new lands and of the Shrouded Isle: monsters that stay where they fell between battles, fought
// as every battle of a hero is, the realm's own run taken as the query draws it.
#include "realm/Call.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroBattles.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/LandRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/SixthLandRules.h"
#include "realm/state/Post.h"

#include <algorithm>
#include <array>

namespace realm {

namespace {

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
    deliverBattle(call.realm.world, &call.kingdom(), nullptr, std::move(battle));
}

// Where a battle with monsters lays out its submit, and the realm's run as one: the hero's side follows the header.
struct MonsterForm {
    BattleMail::Kind mail;
    int actionTime = 0;
    int header = 0;
    int log = 0;
    int exp0 = 0;

    constexpr int attacker() const { return header + 1; }
    constexpr int attackerTroops() const { return header + 2; }
};

// What the report of a battle with monsters shows it won.
struct Spoils {
    SFSDataWrapper piece = Null();
    SFSDataWrapper items = Null();
};

// The realm's run of a battle with monsters, taken as its query draws it: what it did to the hero's side, and to the
// monsters, which the given step takes, giving what was won; then its report.
template <class TakeMonsters>
void takeMonsterRun(const Call& call, City& city, Hero& hero, const MonsterForm& form, const TakeMonsters& monsters) {
    const SFSArray fought = hero.battle.run;
    const Row run(fought);
    takeRun(call, hero, form.header);
    require(takeOutcome(call.tables, &city, hero, run.getRow(form.attacker()), run.getRows(form.attackerTroops()),
                        run.getInt(form.exp0)));
    const Spoils spoils = monsters(run);
    deliverMonsterMail(call, run, form.mail, form.actionTime, form.header, form.log, 0, spoils.piece, spoils.items);
}

// The submit ends the battle that its query drew, taking the realm's run first where the query did not, and compares
// the outcome it tells with that run.
template <class TakeRun>
void endDrawnBattle(const Call& call, Hero& hero, HeroBattle::Kind kind, Id target, int certification,
                    std::initializer_list<int> compared, const TakeRun& take) {
    requireDrawn(call, hero, kind, target, certification);
    if (!hero.battle.taken)
        take();
    confirmRun(call, hero, compared);
    endBattle(hero);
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
constexpr MonsterForm kForm{
    .mail = BattleMail::Kind::NewLand, .actionTime = ActionTime, .header = Header, .log = Log, .exp0 = Exp0};
static_assert(kForm.attacker() == Attacker && kForm.attackerTroops() == AttackerTroops);
} // namespace landForm

// The monsters' troop rows say how many of each line are left; the realm takes no more than it had.
void takeLandRun(const Call& call, City& city, Hero& hero, City& land) {
    enum MonsterCol { Line = 1, Count = 3, Wounded, Dead };
    takeMonsterRun(call, city, hero, landForm::kForm, [&](Row run) {
        LandCounts left = countsOf(land.land); // a line the rows leave out has lost nobody
        for (const Row row : run.getRows(landForm::Monsters)) {
            const int line = row.getInt(Line);
            if (line < 0 || line >= kLandLines)
                continue;
            const int count = std::clamp(row.getInt(Count), 0, left[line]);
            const int wounded = std::clamp(row.getInt(Wounded), 0, count);
            left[line] = count - wounded - std::clamp(row.getInt(Dead), 0, count - wounded);
        }
        takeBattle(call.tables, land, left);
        return Spoils{};
    });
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
    if (const SFSArray* answer = drawnAlready(hero, HeroBattle::Land, land.id))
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
    endDrawnBattle(call, hero, HeroBattle::Land, land.id, Certification, {Header, AttackerTroops, Monsters, Log},
                   [&] { takeLandRun(call, city, hero, land); });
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
constexpr MonsterForm kForm{
    .mail = BattleMail::Kind::SixthLand, .actionTime = ActionTime, .header = Header, .log = Log, .exp0 = Exp0};
static_assert(kForm.attacker() == Attacker && kForm.attackerTroops() == AttackerTroops);
} // namespace isleForm

// The monsters left, line by line, are the battle's; the realm takes no more than the dungeon had. A dungeon whose
// front lines all fell goes on to its next stage. Either way it rests. The items won are those of the realm's run.
Spoils takeIsleMonsters(const Call& call, Row run, SixthLandDungeon& dungeon) {
    using namespace isleForm;
    constexpr int kFrontLines = 4;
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
    return {.piece = run.at(Piece), .items = run.at(Items)};
}

void takeIsleRun(const Call& call, City& city, Hero& hero, SixthLandDungeon& dungeon) {
    takeMonsterRun(call, city, hero, isleForm::kForm, [&](Row run) { return takeIsleMonsters(call, run, dungeon); });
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
    if (const SFSArray* answer = drawnAlready(hero, HeroBattle::Isle, dungeon.type))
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
    endDrawnBattle(call, hero, HeroBattle::Isle, dungeon.type, Certification,
                   {Header, AttackerTroops, Items, Log, Left0, Left0 + 1, Left0 + 2, Left0 + 3},
                   [&] { takeIsleRun(call, city, hero, dungeon); });
    return bodyOf(heroRowOf(city, hero), troopRows(hero), soldierRows(city), itemRows(call.kingdom()), Null(),
                  SFSArray{}, sixthLandRow(call.tables, call.kingdom(), dungeon));
}

constexpr Command kCommands[] = {
    {"city.new.attack.q", landQuery},   {"city.new.attack.q3", landQuery}, {"city.new.attack.s", landSubmit},
    {"city.new.attack.s3", landSubmit}, {"attack.c6.q", sixthLandQuery},   {"attack.c6.s", sixthLandSubmit},
};

} // namespace

Commands landBattleCommands() {
    return kCommands;
}

} // namespace realm
