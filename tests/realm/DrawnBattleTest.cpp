// A battle is the realm's once its query draws it. The query's certification names the run's seed, so a client knows
// the outcome before it fights; what it does with that knowledge changes nothing: a battle left unsubmitted counts
// as the realm fought it, and two battles asked for at once earn what they would one after the other.
#include "realm/rules/CityBattles.h"
#include "realm/rules/SixthLandRules.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/HeroFixture.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using namespace realm;

constexpr int kShore = 1; // the isle's first dungeon, of the home city's land group
constexpr int kSecondChart = 5002;
constexpr int kIsleItems = 15; // of an isle battle's submit

Kingdom& rivalOfClass(Realm& realm, int rivalClass) {
    for (Kingdom& rival : realm.world.rivals)
        if (rivalNote(realm.world, rival.id)->rivalClass == rivalClass)
            return rival;
    throw std::logic_error("no rival of the class");
}

int soldiersOf(const Hero& hero) {
    int count = 0;
    for (const TroopLine& line : hero.troops)
        count += line.count;
    return count;
}

int chartsIn(Row run) {
    int charts = 0;
    for (const Row row : run.getRows(kIsleItems))
        if (row.getInt(0) == kSecondChart)
            charts += row.getInt(1);
    return charts;
}

struct RealmDrawnBattles : HeroFixture {
    Reply queryCity(const Hero& attacker, const Kingdom& rival) {
        return player.sendForCity("attack.city.q31",
                                  {Long(attacker.id), Long(rival.id), Long(rival.cities.front().id), Int(0), Int(0)});
    }
    Reply queryShore(const Hero& attacker) {
        return player.sendForCity("attack.c6.q", {Long(attacker.id), Int(kShore)});
    }

    // The submit of a fair client, which fought the realm's own run and tells its outcome.
    Reply submitRun(std::string_view command, const Hero& attacker) {
        SFSArray body = attacker.battle.run;
        body.set(0, Long(player.kingdomId));
        body.set(1, Long(player.cityId));
        return player.send(command, body);
    }

    SixthLandDungeon& shore() { return *findBy(player.kingdom().sixthLand, &SixthLandDungeon::type, kShore); }

    // More heroes in the home city, each leading an army that beats the shore's every line.
    std::vector<Id> heroes(int count) {
        std::vector<Id> ids;
        for (int n = 0; n < count; ++n) {
            Hero& added = n == 0 ? hero() : player.city().heroes.emplace_back(Hero{.id = world.world.newId()});
            added.troops.clear();
            for (int line = 0; line < 4; ++line)
                added.troops.push_back({.line = line, .soldierType = kFootman, .count = 100'000});
            ids.push_back(added.id);
        }
        return ids;
    }
    Hero& heroOf(Id id) { return *findBy(player.city().heroes, &Hero::id, id); }
};

// A client that reads the outcome in the certification leaves a lost battle unsubmitted and asks again with a
// soldier more, until it wins. Each battle it drew counts as the realm fought it: the fallen fall and the report
// arrives at the query; the same query asked again is the same battle, and a query of another battle in between
// does not take it back.
TEST_F(RealmDrawnBattles, ALostCityBattleLeftUnsubmittedCountsAsItWasFought) {
    Kingdom& rival = rivalOfClass(world, 2);
    rival.cities.front().protectedUntil = 0;
    Kingdom& decoy = rivalOfClass(world, 0);
    decoy.cities.front().protectedUntil = 0;
    int lost = 0;
    int lostForNothing = 0;
    for (int query = 0; query < 12; ++query) {
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 57 + query}};
        const std::vector<TroopLine> troops = hero().troops;
        const std::size_t reports = player.kingdom().mail.size();
        ASSERT_EQ(queryCity(hero(), rival).error(), 0) << query;
        if (attackerWon(Row(hero().battle.run).getRow(submit::Header)))
            continue;
        ++lost;
        const bool reported =
            player.kingdom().mail.size() > reports && player.kingdom().mail.back().type == mail::AttackLost;
        if (hero().troops == troops && !reported)
            ++lostForNothing;
        EXPECT_LT(soldiersOf(hero()), 57 + query) << query << ": the fallen of the lost battle";
        EXPECT_TRUE(reported) << query;

        const std::vector<TroopLine> left = hero().troops;
        const Reply again = queryCity(hero(), rival);
        ASSERT_EQ(again.error(), 0);
        EXPECT_TRUE(again.body().at(20) == Utf(hero().battle.certification)) << "the same battle";
        EXPECT_EQ(hero().troops, left) << "fought once";
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
        ASSERT_EQ(queryCity(hero(), decoy).error(), 0) << "another battle in its place";
    }
    EXPECT_GT(lost, 0);
    EXPECT_EQ(lostForNothing, 0);
}

// A revenge is spent by the submit that names the report it avenges, which then marks the avenger's report of the
// battle, taken at the query, as a revenge too.
TEST_F(RealmDrawnBattles, ASubmitThatAvengesMarksTheBattlesReport) {
    Kingdom& rival = rivalOfClass(world, 2);
    rival.cities.front().protectedUntil = 0;
    player.kingdom().mail.push_back({.id = 77,
                                     .time = mailTime(now - 3600),
                                     .senderId = rival.id,
                                     .type = mail::DefenseLost,
                                     .folder = mail::Reports,
                                     .revenge = mail::RevengeOffered});
    ASSERT_EQ(queryCity(hero(), rival).error(), 0);
    const Mail& report = player.kingdom().mail.back();
    ASSERT_EQ(report.senderId, rival.id);
    EXPECT_EQ(report.revenge, mail::NoRevenge) << "no revenge is named yet";
    const Id key = report.battleKey;

    SFSArray body = hero().battle.run;
    body.set(0, Long(player.kingdomId));
    body.set(1, Long(player.cityId));
    body.set(submit::RevengeMail, Long(77));
    ASSERT_EQ(player.send("attack.city.s3", body).error(), 0);
    EXPECT_EQ(findBy(player.kingdom().mail, &Mail::id, Id{77})->revenge, mail::RevengeTaken);
    EXPECT_EQ(findBy(player.kingdom().mail, &Mail::battleKey, key)->revenge, mail::RevengeOver);
}

// On the isle, a client that submits only the runs that win the next land group's chart, and gives up the others
// for another battle: every run it leaves takes the dungeon's strength and rest as well, and its report arrives.
TEST_F(RealmDrawnBattles, AnIsleRunWithoutAChartCountsUnsubmitted) {
    ASSERT_EQ(player.send("c6.unlock", {Long(player.kingdomId), Int(0)}).error(), 0);
    Kingdom& decoy = rivalOfClass(world, 0);
    decoy.cities.front().protectedUntil = 0;
    for (int type = 0; type < 8; ++type) // for every entry
        player.city().resources[type] = 10'000'000;
    int chartless = 0;
    int chartlessForNothing = 0;
    int charted = 0;
    for (int query = 0; query < 33; ++query) {
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20 + query}};
        shore().restUntil = now - 1; // the rest ended with jewels
        const SixthLandDungeon before = shore();
        const std::vector<TroopLine> troops = hero().troops;
        const std::size_t reports = player.kingdom().mail.size();
        ASSERT_EQ(queryShore(hero()).error(), 0) << query;
        if (chartsIn(hero().battle.run) > 0) {
            ++charted;
            ASSERT_EQ(submitRun("attack.c6.s", hero()).error(), 0);
            continue;
        }
        ++chartless;
        if (shore() == before && hero().troops == troops && player.kingdom().mail.size() == reports)
            ++chartlessForNothing;
        EXPECT_TRUE(isResting(shore(), now)) << query;
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 1}};
        ASSERT_EQ(queryCity(hero(), decoy).error(), 0) << "another battle in its place";
    }
    EXPECT_GT(chartless, 0);
    EXPECT_GT(charted, 0);
    EXPECT_EQ(chartlessForNothing, 0);
}

// Four heroes who all ask for the shore before any submits: the first one's battle leaves it resting, and the others
// are refused until its rest is over.
TEST_F(RealmDrawnBattles, OneIsleDungeonIsFoughtByOneHeroUntilItsRestIsOver) {
    constexpr int kResting = 2;
    ASSERT_EQ(player.send("c6.unlock", {Long(player.kingdomId), Int(0)}).error(), 0);
    const std::vector<Id> four = heroes(4);
    int answered = 0;
    int resting = 0;
    int submitted = 0;
    for (int round = 0; round < 3; ++round) {
        shore().restUntil = now - 1;
        std::vector<Id> asked;
        for (const Id id : four) {
            const Reply reply = queryShore(heroOf(id));
            if (reply.error() == 0) {
                ++answered;
                asked.push_back(id);
            } else {
                EXPECT_EQ(reply.error(), kResting);
                ++resting;
            }
        }
        for (const Id id : asked)
            submitted += submitRun("attack.c6.s", heroOf(id)).error() == 0 ? 1 : 0;
    }
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(resting, 9);
    EXPECT_EQ(submitted, 3);
    const auto charts = player.kingdom().items.find(kSecondChart);
    ASSERT_NE(charts, player.kingdom().items.end());
    EXPECT_LE(charts->second, 3 * 4) << "three battles' charts at most";
}

// What a city pays two heroes who attack it at once, all the loot and the bonus, is what it pays them one after the
// other.
TEST(RealmDrawnCityBattles, TwoHeroesAtOnceEarnWhatTheyWouldInTurn) {
    struct Game {
        Game() {
            player.logIn();
            Kingdom& rival = rivalOfClass(world, 9);
            rival.cities.front().protectedUntil = 0;
            rivalId = rival.id;
            for (int n = 0; n < 2; ++n) {
                Hero& added = n == 0
                                  ? player.city().heroes.front()
                                  : player.city().heroes.emplace_back(Hero{.id = world.world.newId(), .name = "Brand"});
                added.troops.clear();
                for (int line = 0; line < 4; ++line)
                    added.troops.push_back({.line = line, .soldierType = kFootman, .count = 100'000});
                ids.push_back(added.id);
            }
        }
        Hero& hero(int n) { return *findBy(player.city().heroes, &Hero::id, ids[n]); }
        Kingdom& rival() { return *findKingdom(world.world, rivalId); }
        Reply query(int n) {
            return player.sendForCity("attack.city.q31",
                                      {Long(ids[n]), Long(rivalId), Long(rival().cities.front().id), Int(0), Int(0)});
        }
        // What the submit's answer says was paid, of every type, the loot and the bonus.
        std::map<int, int> submit(int n) {
            SFSArray body = hero(n).battle.run;
            body.set(0, Long(player.kingdomId));
            body.set(1, Long(player.cityId));
            const Reply reply = player.send("attack.city.s3", body);
            EXPECT_EQ(reply.error(), 0);
            std::map<int, int> paid;
            for (const int rows : {8, 10})
                for (const Row row : reply.body().getRows(rows))
                    paid[rows * 100 + row.getUnsignedByte(0)] += row.getInt(1);
            return paid;
        }

        Time now = 1'800'000'000;
        Realm world{realmOptionsAt(now)};
        Client player{world};
        Id rivalId = -1;
        std::vector<Id> ids;
    };
    const auto total = [](const std::map<int, int>& paid, int rows) {
        int sum = 0;
        for (const auto& [key, amount] : paid)
            sum += key / 100 == rows ? amount : 0;
        return sum;
    };

    Game atOnce;
    ASSERT_EQ(atOnce.query(0).error(), 0);
    ASSERT_EQ(atOnce.query(1).error(), 0);
    std::map<int, int> paidAtOnce = atOnce.submit(0);
    for (const auto& [key, amount] : atOnce.submit(1))
        paidAtOnce[key] += amount;

    Game inTurn;
    ASSERT_EQ(inTurn.query(0).error(), 0);
    std::map<int, int> paidInTurn = inTurn.submit(0);
    ASSERT_EQ(inTurn.query(1).error(), 0);
    for (const auto& [key, amount] : inTurn.submit(1))
        paidInTurn[key] += amount;

    constexpr int kLooted = 8;
    constexpr int kBonus = 10;
    EXPECT_GT(total(paidInTurn, kBonus), 0) << "the battles earn a bonus";
    EXPECT_EQ(total(paidAtOnce, kLooted), total(paidInTurn, kLooted));
    EXPECT_EQ(total(paidAtOnce, kBonus), total(paidInTurn, kBonus));
    EXPECT_EQ(atOnce.player.city().resources, inTurn.player.city().resources);
}

// A city that holds less than a won battle's run carried off pays the loot it holds, and the bonus on that loot: the
// run's bonus of each type by the share of its loot that the city still held.
TEST_F(RealmDrawnBattles, ABonusIsBoundedAsItsLootIs) {
    Kingdom& rival = rivalOfClass(world, 9);
    City& target = rival.cities.front();
    target.protectedUntil = 0;
    heroes(1);
    ASSERT_EQ(queryCity(hero(), rival).error(), 0);
    const SFSArray run = hero().battle.run;
    ASSERT_TRUE(attackerWon(Row(run).getRow(submit::Header)));
    std::map<int, int> carried;
    std::map<int, int> bonus;
    for (const Row row : Row(run).getRows(submit::Looted))
        carried[row.getUnsignedByte(0)] += row.getInt(1);
    for (const Row row : Row(run).getRows(submit::Bonus))
        bonus[row.getUnsignedByte(0)] += row.getInt(1);
    ASSERT_GT(carried[resource::Gold], 1) << "the run loots gold";
    ASSERT_GT(bonus[resource::Gold], 1) << "and earns a bonus on it";

    // The same run taken once more, as from a city that holds half of that gold and none of the rest.
    target.resources.clear();
    target.resources[resource::Gold] = carried[resource::Gold] / 2;
    const Amounts before = player.city().resources;
    const std::optional<TakenBattle> taken = takeCityBattle({.world = world.world,
                                                             .tables = world.tables,
                                                             .now = now,
                                                             .attacker = player.kingdom(),
                                                             .city = player.city(),
                                                             .hero = hero(),
                                                             .defender = rival,
                                                             .target = target},
                                                            run);
    ASSERT_TRUE(taken);
    std::map<int, int> looted;
    std::map<int, int> paid;
    for (const Row row : Rows(taken->looted))
        looted[row.getUnsignedByte(0)] += row.getInt(1);
    for (const Row row : Rows(taken->bonus))
        paid[row.getUnsignedByte(0)] += row.getInt(1);
    EXPECT_LE(looted[resource::Gold], carried[resource::Gold] / 2);
    EXPECT_EQ(paid[resource::Gold],
              static_cast<int>(std::int64_t{bonus[resource::Gold]} * looted[resource::Gold] / carried[resource::Gold]));
    for (const auto& [type, amount] : carried)
        if (type != resource::Gold && amount > 0)
            EXPECT_EQ(paid[type], 0) << "nothing of type " << type << " was there to loot";
    EXPECT_EQ(player.city().resources[resource::Gold] - before.at(resource::Gold),
              looted[resource::Gold] + paid[resource::Gold]);
}

// A run taken again at its time into sides that came out of it as they did makes the same mails, as a return refused
// for a raid's run and asked again takes that raid again: they are delivered as they stand, nothing of them built or
// fingerprinted again. Sides that came out otherwise, another time or another run have theirs made anew, as a take
// with none made before makes them.
TEST_F(RealmDrawnBattles, ARunTakenAgainIntoTheSameSidesDeliversTheMailsItMadeAsTheyStand) {
    rivalOfClass(world, 9).cities.front().protectedUntil = 0;
    heroes(1);
    ASSERT_EQ(queryCity(hero(), rivalOfClass(world, 9)).error(), 0);
    const SharedSubmit run = std::make_shared<const SFSArray>(hero().battle.run);
    const World before = world.world;
    TakenMails made;
    // The world after the take, and the report of the attacker's mail.
    const auto take = [&](const SharedSubmit& submit, Time at, TakenMails* mails) {
        Kingdom& rival = rivalOfClass(world, 9);
        const CityBattle battle{.world = world.world,
                                .tables = world.tables,
                                .now = at,
                                .attacker = player.kingdom(),
                                .city = player.city(),
                                .hero = hero(),
                                .defender = rival,
                                .target = rival.cities.front()};
        EXPECT_TRUE(mails ? takeCityBattle(battle, submit, *mails) : takeCityBattle(battle, Row(*submit)));
        return std::pair{world.world, &*std::as_const(player.kingdom()).mail.back().report};
    };
    const auto [first, report] = take(run, now, &made);
    ASSERT_EQ(std::as_const(player.kingdom()).mail.back().battleKey,
              std::as_const(rivalOfClass(world, 9)).mail.back().battleKey);

    world.world = before;
    const std::uint64_t lists = Fingerprint::listsSoFar();
    const auto [again, reportAgain] = take(run, now, &made);
    EXPECT_EQ(Fingerprint::listsSoFar(), lists) << "the mails were sealed again";
    EXPECT_EQ(reportAgain, report) << "the report was built again";
    EXPECT_TRUE(again == first);

    const struct {
        const char* what;
        std::function<void()> change;
        SharedSubmit run;
        Time at;
    } otherwise[] = {
        {"the defender's medals", [&] { rivalOfClass(world, 9).warMedals += 7; }, run, now},
        {"the defender's stock, which the run loots", [&] { rivalOfClass(world, 9).cities.front().resources.clear(); },
         run, now},
        {"another time", [] {}, run, now + 60},
        {"another run of the same submit", [] {}, std::make_shared<const SFSArray>(*run), now},
    };
    for (const auto& [what, change, other, at] : otherwise) {
        world.world = before;
        change();
        const World changed = world.world;
        const auto [fresh, freshReport] = take(other, at, nullptr);
        world.world = changed;
        const auto [taken, takenReport] = take(other, at, &made);
        EXPECT_NE(takenReport, report) << what;
        EXPECT_TRUE(taken == fresh) << what;
    }
}

} // namespace
