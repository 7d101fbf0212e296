// The same request more than once: sent again at once (a double tap, or a player on two devices), or played again
// once the world has moved on. Nothing is paid for or given twice, and a battle asked for again as it stands is not
// fought again.
#include "realm/rules/Rows.h"
#include "realm/world/Raids.h"
#include "tests/realm/HeroFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kFirstDungeon = 1;
constexpr int kFirstLand = 1;
constexpr int kFirstLandKey = 61;
constexpr int kShore = 1; // the isle's first dungeon, of the home city's land group
constexpr int kMinuteGlass = 76;
constexpr int kArcher = 2;
constexpr int kTimeDungeon = 96;
constexpr int kTimeDungeonId = 900;

struct Request {
    std::string_view command;
    SFSArray body;
};

SFSArray with(SFSArray body, const SFSArray& rest) {
    for (const SFSDataWrapper& value : rest)
        body.add(value);
    return body;
}

// An answer's envelope but for the time it tells.
SFSObject withoutTime(SFSObject envelope) {
    envelope.removeElement("time");
    return envelope;
}

// A player whose first hero leads a small army, rich enough for every entry.
struct Game {
    explicit Game(Options options) : world(withClock(std::move(options))), player(world) {
        player.logIn();
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        player.city().resources[resource::Gold] = 100'000;
    }
    Game() : Game(realmOptions()) {}

    Options withClock(Options options) {
        options.clock = [this] { return now; };
        return options;
    }

    Hero& hero() { return player.city().heroes.front(); }
    Building& building(int type) { return *findBy(player.city().buildings, &Building::type, type); }

    // A request for the kingdom and its home city, then the rest.
    Request forCity(std::string_view command, const SFSArray& rest) const {
        return {command, with(SFSArray{Long(player.kingdomId), Long(player.cityId)}, rest)};
    }

    // A second city of the kingdom, empty of heroes and pieces, for a transfer to go to.
    void secondCity() {
        City second = player.city();
        second.id = world.world.newId();
        second.name = "Thornwick";
        second.heroes.clear();
        second.equipment.clear();
        player.kingdom().cities.push_back(std::move(second));
    }
    Request move(std::string_view command, const SFSArray& chosen) {
        const Id target = player.kingdom().cities.back().id;
        return {
            command,
            with(SFSArray{Long(player.kingdomId), Long(player.cityId), Long(player.kingdomId), Long(target)}, chosen)};
    }

    // What the entries of battles are paid with.
    struct Purse {
        Amounts resources;
        int jewels = 0;
        Amounts items;
        bool operator==(const Purse&) const = default;
    };
    Purse purse() { return {player.city().resources, player.kingdom().jewels, player.kingdom().items}; }

    Reply enterDungeon() { return player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}); }

    // The first land, open, each of its waves let in for a minute glass; the shipped lands let in for nothing.
    void openTheFirstLandForAGlass() {
        player.kingdom().items[kFirstLandKey] = 1;
        ASSERT_EQ(player.send("city.new.unlock", {Long(player.kingdomId), Int(kFirstLand), Int(0), Int(0)}).error(), 0);
        const content::Table& waves = world.tables["B_CityMonster"];
        SFSArray rows;
        for (Row row : Rows(waves.rows())) {
            SFSArray wave = *row.array();
            wave.set(waves.column("item"), Int(kMinuteGlass));
            wave.set(waves.column("itemCount"), Int(1));
            rows.add(std::move(wave));
        }
        world.tables.put(content::Table(waves.name(), waves.columns(), std::move(rows), waves.header()));
        player.kingdom().items[kMinuteGlass] = 5;
    }
    Reply attackTheLand() {
        const City* land = findBy(player.kingdom().cities, &City::type, kFirstLand);
        return player.sendForCity("city.new.attack.q3",
                                  {Long(hero().id), Long(player.kingdomId), Long(land->id), Int(kFirstLand), Int(0)});
    }

    void openTheIsle() { ASSERT_EQ(player.send("c6.unlock", {Long(player.kingdomId), Int(0)}).error(), 0); }
    Reply attackTheShore() { return player.sendForCity("attack.c6.q", {Long(hero().id), Int(kShore)}); }

    // A battle with a rival's city, which the hero's query opens in place of the one it had open.
    Reply queryARival() {
        Kingdom& rival = world.world.rivals.front();
        City& target = rival.cities.front();
        target.protectedUntil = 0;
        return player.sendForCity("attack.city.q31",
                                  {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)});
    }

    Time now = kStart;
    Realm world;
    Client player;
};

// The queries whose battle is paid for when it opens.
struct Entry {
    const char* what;
    std::function<void(Game&)> prepare;
    std::function<Reply(Game&)> query;
};

const Entry kEntries[] = {
    {"a dungeon's first layer, for its gold", [](Game&) {}, &Game::enterDungeon},
    {"a land's wave, for its entrance item", &Game::openTheFirstLandForAGlass, &Game::attackTheLand},
    {"a dungeon of the isle, for its cost", &Game::openTheIsle, &Game::attackTheShore},
};

// A double tap sends the query again before its answer is in: the same battle is answered again, its entry paid once.
// Once the hero has given that battle up, the same query enters anew and pays anew.
TEST(RealmRepeats, AQuerySentAgainAnswersTheBattleItOpenedAndPaysItsEntryOnce) {
    for (const Entry& entry : kEntries) {
        Game game;
        entry.prepare(game);
        const Game::Purse full = game.purse();
        const Reply first = entry.query(game);
        ASSERT_EQ(first.error(), 0) << entry.what;
        const Game::Purse paid = game.purse();
        ASSERT_FALSE(paid == full) << entry.what << " costs something";
        const HeroBattle opened = game.hero().battle;

        game.now += 5; // an answer lost on the way, asked for again
        const Reply again = entry.query(game);
        EXPECT_EQ(again.error(), 0) << entry.what;
        EXPECT_TRUE(game.purse() == paid) << entry.what << " is paid once";
        EXPECT_TRUE(game.hero().battle == opened) << entry.what << " is the battle opened before";
        EXPECT_TRUE(withoutTime(again.envelope) == withoutTime(first.envelope))
            << entry.what << " is answered as before";

        // Another battle in its place; then the same one again, once its rest is over, each with soldiers anew.
        game.hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        ASSERT_EQ(game.queryARival().error(), 0);
        game.hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        for (SixthLandDungeon& dungeon : game.player.kingdom().sixthLand)
            dungeon.restUntil = game.now - 1;
        ASSERT_EQ(entry.query(game).error(), 0) << entry.what;
        EXPECT_FALSE(game.purse() == paid) << entry.what << " is entered anew";
    }
}

// The game sets its clock by every answer's header. A query sent again long after its answer was lost is given the
// battle it drew, which keeps the time it was reckoned at in its body; its header tells the time it leaves, so that
// the game's clock, set by the answers in between, is not set back by a day.
TEST(RealmRepeats, AQuerySentAgainADayLaterTellsTheTimeItLeaves) {
    std::vector<Entry> queries(std::begin(kEntries), std::end(kEntries));
    queries.push_back({"a rival's city", [](Game&) {}, &Game::queryARival});
    for (const Entry& entry : queries) {
        Game game;
        entry.prepare(game);
        const Time drawn = game.now;
        const Reply first = entry.query(game);
        ASSERT_EQ(first.error(), 0) << entry.what;
        EXPECT_EQ(first.envelope.getUtfString("time"), timeText(drawn).toUtfString()) << entry.what;

        game.now += Time{24} * 3600;
        const Reply between = game.player.sendForCity("city.info.resource");
        ASSERT_EQ(between.error(), 0);
        const Reply again = entry.query(game);
        ASSERT_EQ(again.error(), 0) << entry.what;
        EXPECT_EQ(again.envelope.getUtfString("time"), timeText(game.now).toUtfString()) << entry.what;
        EXPECT_GE(again.envelope.getUtfString("time"), between.envelope.getUtfString("time"))
            << entry.what << ": the game's clock is not set back";
        EXPECT_EQ(game.hero().battle.drawnAt, drawn) << entry.what << ": the stored run keeps its time";
        EXPECT_TRUE(withoutTime(again.envelope) == withoutTime(first.envelope))
            << entry.what << ": the battle as it was drawn, its time in it";
        EXPECT_TRUE(again.body().at(0) == timeText(drawn)) << entry.what;
    }
}

// Two devices of one player, each signed in, send the same entry in the same second: one entry is paid.
TEST(RealmRepeats, TheSameEntryFromTwoDevicesOfOnePlayerIsPaidOnce) {
    Game game;
    Client second(game.world);
    second.logIn();
    ASSERT_EQ(second.account, game.player.account);
    const Game::Purse full = game.purse();
    ASSERT_EQ(game.enterDungeon().error(), 0);
    const Game::Purse paid = game.purse();
    ASSERT_FALSE(paid == full);
    EXPECT_EQ(second.sendForCity("attack.dungeon.e.q3", {Long(game.hero().id), Int(kFirstDungeon)}).error(), 0);
    EXPECT_TRUE(game.purse() == paid);
}

// A request that claims or spends something, as the game sends it, and what refuses it once it has been served.
struct Claim {
    const char* what;
    std::function<Request(Game&)> prepare; // readies the world and gives the first request
    int again;                             // the refusal of the same request sent again
};

// Each claim served once is refused when it comes again at once, and again once the world has moved on, and the
// refusal changes nothing.
TEST(RealmRepeats, AClaimServedOnceIsRefusedWhenItComesAgain) {
    enum Refusal { kStale = 2, kSlotsDiffer = 2, kTrainingsDiffer = 2, kNotThere = 3 };
    const Claim claims[] = {
        {"collecting a training's soldiers",
         [](Game& game) {
             const Building& barracks = game.building(building::Barrack);
             const SFSArray slot{Int(barracks.id), Int(0), Short(barracks.type), Byte(kArcher)};
             EXPECT_EQ(
                 game.player
                     .sendForCity("training.start", {Int(barracks.id), Int(0), Short(barracks.type), Byte(kArcher),
                                                     Int(1), Int(0), Int(0), Int(0), Int(0), Int(0)})
                     .error(),
                 0);
             game.now += game.world.tables["B_SoldierType"].find(kArcher)["trainSeconds"];
             return game.forCity("training.get",
                                 {Int(barracks.id), Int(0), Short(barracks.type), Byte(kArcher), Int(0), Int(0)});
         },
         kSlotsDiffer},
        {"collecting a hero's stay in the time dungeon",
         [](Game& game) {
             game.player.city().buildings.push_back(
                 {.id = kTimeDungeonId, .type = kTimeDungeon, .level = 1, .x = 30, .y = 30});
             const SFSArray stay{Int(kTimeDungeonId), Short(kTimeDungeon), Long(game.hero().id)};
             EXPECT_EQ(game.player.sendForCity("hero.train.start", with(stay, {Int(1), Int(0)})).error(), 0);
             game.now += kHour;
             return game.forCity("hero.train.complete", stay);
         },
         kTrainingsDiffer},
        {"hiring a premium hero",
         [](Game& game) {
             game.player.sendForCity("hero.info.buy");
             return game.forCity("hero.exec.buy", {Int(game.player.kingdom().premiumRecruits.at(0).index), Utf("")});
         },
         kStale},
        {"selling a premium hero for his points",
         [](Game& game) {
             game.player.sendForCity("hero.info.buy");
             const int offer = game.player.kingdom().premiumRecruits.at(0).index;
             EXPECT_EQ(game.player.sendForCity("hero.exec.buy", {Int(offer), Utf("")}).error(), 0);
             return game.forCity("hero.exec.sell", {Long(game.player.city().heroes.back().id), Int(0)});
         },
         kStale},
        {"letting a hero go", [](Game& game) { return game.forCity("hero.fire", {Long(game.hero().id)}); }, kStale},
        {"moving a hero to another city",
         [](Game& game) { return game.move("move.exec.hero", SFSArray{Nested(SFSArray{Long(game.hero().id)})}); },
         kNotThere},
        {"moving a piece to another city",
         [](Game& game) {
             const auto loose = std::ranges::find(game.player.city().equipment, false, &Piece::isWorn);
             return game.move("move.exec.equip", SFSArray{Nested(SFSArray{Long(loose->id)})});
         },
         kNotThere},
    };
    for (const Claim& claim : claims) {
        Game game;
        game.player.city().extraHeroSlots = 5;
        game.secondCity();
        const Request request = claim.prepare(game);
        ASSERT_EQ(game.player.send(request.command, request.body).error(), 0) << claim.what;

        const World served = game.world.world;
        EXPECT_EQ(game.player.send(request.command, request.body).error(), claim.again) << claim.what;
        EXPECT_TRUE(game.world.world == served) << claim.what;

        // Within the hour, before the recruits are drawn anew.
        game.now += 10 * kMinute;
        EXPECT_NE(game.player.send(request.command, request.body).error(), 0) << claim.what << ", later";
        EXPECT_TRUE(game.world.world == served) << claim.what << ", later";
    }
}

// A program that fights as the realm's own does and counts each battle it fights in a file.
struct CountingRaider {
    CountingRaider() {
        std::ofstream script(program.path);
        script << "#!/bin/sh\necho >> '" << count.path.string() << "'\nexec '" << defaultRaider().string()
               << "' \"$@\"\n";
        script.close();
        std::filesystem::permissions(program.path, std::filesystem::perms::owner_all);
    }

    int fought() const {
        std::ifstream lines(count.path);
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(lines), {}, '\n'));
    }

    ScratchFile program{"counting-raider"};
    ScratchFile count{"counting-raider-battles"};
};

// A burst of one query takes the realm's thread, which serves every player, for one battle, not for each request.
// The battle is drawn once: what changes it afterwards, as much as one soldier, does not have it fought again, and
// once the battle is over the same query is another battle.
TEST(RealmRepeats, ABurstOfOneQueryIsFoughtOnceAndAChangedBattleAgain) {
    const CountingRaider raider;
    Options options = realmOptions();
    options.raider = raider.program.path;
    Game game(options);
    const SFSArray run = [&] {
        EXPECT_EQ(game.queryARival().error(), 0);
        return game.hero().battle.run;
    }();
    ASSERT_EQ(raider.fought(), 1);

    for (int burst = 0; burst < 20; ++burst)
        ASSERT_EQ(game.queryARival().error(), 0);
    EXPECT_EQ(raider.fought(), 1);
    EXPECT_TRUE(game.hero().battle.run == run) << "the run the battle had";

    game.hero().troops = {{.line = 0, .soldierType = kFootman, .count = 19}};
    ASSERT_EQ(game.queryARival().error(), 0);
    EXPECT_EQ(raider.fought(), 1);
    EXPECT_TRUE(game.hero().battle.run == run) << "the battle drawn";

    SFSArray submit = run;
    submit.set(0, Long(game.player.kingdomId));
    submit.set(1, Long(game.player.cityId));
    ASSERT_EQ(game.player.send("attack.city.s3", submit).error(), 0);
    ASSERT_EQ(game.queryARival().error(), 0);
    EXPECT_EQ(raider.fought(), 2);
    EXPECT_FALSE(game.hero().battle.run == run);
}

// Where many players share the realm, a query whose run is not known yet is refused for now, changing nothing, and
// asked again once its run was fought away from the thread that serves them. The answer is the one that a run fought
// in place gives, though the clock moved on meanwhile.
TEST(RealmRepeats, AQueryWhoseRunIsFoughtAsideIsAnsweredAsInPlace) {
    Game inPlace;
    Game aside;
    const Reply expected = inPlace.queryARival();
    ASSERT_EQ(expected.error(), 0);

    aside.player.session.fightsAside = true;
    aside.world.world.rivals.front().cities.front().protectedUntil = 0;
    const World before = aside.world.world;
    EXPECT_NE(aside.queryARival().error(), 0);
    ASSERT_TRUE(aside.player.session.runToFight);
    EXPECT_TRUE(aside.world.world == before);

    RunAside run = std::move(*aside.player.session.runToFight);
    fight(run);
    ASSERT_TRUE(run.submit);
    aside.now += 1;
    aside.player.session.foughtAside.push_back(std::move(run));
    const Reply answered = aside.queryARival();
    ASSERT_EQ(answered.error(), 0);
    EXPECT_FALSE(aside.player.session.runToFight);
    EXPECT_TRUE(answered.envelope == expected.envelope);
    EXPECT_TRUE(aside.hero().battle.run == inPlace.hero().battle.run);
}

} // namespace
