#include "realm/Call.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Post.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr Time kDay = Time{24} * 3600;
constexpr int kFootman = 1;

// What is kept of the rivals' raids on a kingdom: its defense reports of them.
std::vector<const Mail*> defenseReportsOf(const Kingdom& kingdom) {
    std::vector<const Mail*> reports;
    for (const Mail& mail : kingdom.mail)
        if (mail.type == mail::DefenseWon || mail.type == mail::DefenseLost)
            reports.push_back(&mail);
    return reports;
}

// The world without what the rivals' own time moves: their stocks, their troops, and when each last regrew.
World withoutRegrowth(World world) {
    for (Kingdom& rival : world.rivals)
        for (City& city : rival.cities) {
            city.resources.clear();
            for (Hero& hero : city.heroes)
                hero.troops.clear();
        }
    world.rivalBook.grownAt = 0;
    world.rivalBook.apart.clear();
    return world;
}

struct RealmRaids : testing::Test {
    RealmRaids() {
        player.logIn();
        player.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    }

    static Options options(std::uint64_t seed) {
        Options options = realmOptions();
        options.seed = seed;
        return options;
    }

    // Away for the days, then back.
    void comeBackAfter(Time days) {
        now += days * kDay;
        player.logIn();
    }

    std::vector<const Mail*> defenseReports() { return defenseReportsOf(player.kingdom()); }

    // The same world in a realm of its own, on a clock of its own, where the player's twin plays; one that fights the
    // raids of a return aside keeps a store and looks only at what each command reached.
    struct Aside {
        explicit Aside(bool fightsAside) : realm(optionsFor(fightsAside)) {
            twin.logIn();
            twin.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        }

        Options optionsFor(bool fightsAside) {
            Options given = options(7);
            given.clock = [this] { return now; };
            if (fightsAside) {
                given.lookAtEverything = false;
                given.saveFile = freshTestFolder() / "realm.db";
            }
            return given;
        }

        Time now = kStart;
        Realm realm;
        Client twin{realm};
    };

    Time now = kStart;
    Realm world = [this] {
        Options given = options(7);
        given.clock = [this] { return now; };
        return Realm(given);
    }();
    Client player{world};
};

TEST_F(RealmRaids, ARulerWhoStaysAwayFindsARaidFoughtByTheEngineWithItsReportAndLog) {
    comeBackAfter(0);
    EXPECT_TRUE(defenseReports().empty()) << "no raid without time away";
    comeBackAfter(2);
    const std::vector<const Mail*> reports = defenseReports();
    ASSERT_FALSE(reports.empty());
    const Mail& report = *reports.front();
    EXPECT_GT(timeOfMail(report.time), kStart);
    EXPECT_LT(timeOfMail(report.time), now);
    const Kingdom* rival = findBy(world.world.rivals, &Kingdom::id, report.senderId);
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(report.revenge, mail::RevengeOffered);
    EXPECT_FALSE(report.log->empty()) << "the engine's battle log";
    const auto copy = std::ranges::find(rival->mail, report.battleKey, &Mail::battleKey);
    ASSERT_NE(copy, rival->mail.end()) << "the rival's own copy";
    EXPECT_EQ(std::ranges::count(rival->mail, report.battleKey, &Mail::battleKey), 1);
    EXPECT_EQ(copy->type, report.type == mail::DefenseLost ? mail::AttackWon : mail::AttackLost);
    EXPECT_EQ(copy->time, report.time);

    const Reply log = player.sendForCity("battle.info.log", {Long(rival->id), Utf(report.time)});
    ASSERT_EQ(log.error(), 0);
    EXPECT_EQ(log.body().getRow(0).size(), static_cast<int>(report.log->size()));
    const Reply revenge =
        player.sendForCity("battle.info.target4", {Long(rival->id), Long(report.id), Int(report.folder), Int(0)});
    EXPECT_EQ(revenge.error(), 0) << "the raid can be avenged";
}

// A rival's raid is a battle between kingdoms like any other: while a competition is on, its winner takes one of
// the competition's items from its loser, and the defender's strikes earn what the kill rules give, as the realm's
// run of it counted.
TEST_F(RealmRaids, ARaidWhileACompetitionIsOnMovesOneOfItsItems) {
    ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(-1)}).error(), 0);
    // Back once the second competition has started, and away again while it runs.
    now = world.world.competitions.competitions.at(1).start;
    player.logIn();
    comeBackAfter(2);
    ASSERT_FALSE(defenseReports().empty());
    std::map<int, int> expected; // by competition
    int moved = 0;
    for (const Mail* report : defenseReports()) {
        constexpr int kType = 3;
        constexpr int kText = 4;
        constexpr int kItemEntry = 70;
        constexpr int kDefender = 1;
        bool itemMoved = false;
        int struck = 0; // what the kingdom's own strikes earned: "side|target|count|rule"
        for (const Row entry : Rows(*report->log)) {
            int side = 0, target = 0, count = 0, rule = 0;
            if (entry.getInt(kType) != kItemEntry ||
                std::sscanf(entry.getUtfString(kText).c_str(), "%d|%d|%d|%d", &side, &target, &count, &rule) != 4)
                continue;
            if (rule < 0)
                itemMoved = true;
            else if (side == kDefender)
                struck += count;
        }
        const Competition* on = nullptr;
        for (const Competition& competition : world.world.competitions.competitions)
            if (isOn(competition, timeOfMail(report->time)))
                on = &competition;
        EXPECT_EQ(itemMoved, on != nullptr) << "an item moves while a competition is on";
        if (on) {
            expected[on->id] += (report->type == mail::DefenseLost ? -1 : 1) + struck;
            ++moved;
        }
    }
    ASSERT_GT(moved, 0) << "a raid fell while a competition was on";
    for (const auto& [id, items] : expected) {
        const Competition* competition = findBy(world.world.competitions.competitions, &Competition::id, id);
        EXPECT_EQ(kingdomProgress(world.world, world.tables, *competition, kPersonalPart, player.kingdomId), items);
    }
}

TEST_F(RealmRaids, OneSeedRaidsAlikeAndWithoutTheRaiderNobodyRaids) {
    comeBackAfter(2);
    Time otherNow = kStart;
    Options same = options(7);
    same.clock = [&] { return otherNow; };
    Realm again(same);
    Client twin{again};
    twin.logIn();
    twin.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    otherNow += 2 * kDay;
    twin.logIn();
    ASSERT_FALSE(defenseReportsOf(twin.kingdom()).empty());
    EXPECT_TRUE(again.world.rivals == world.world.rivals);
    EXPECT_TRUE(twin.kingdom().mail == player.kingdom().mail);

    Time quietNow = kStart;
    Options quiet = options(7);
    quiet.clock = [&] { return quietNow; };
    quiet.raider = std::filesystem::path();
    Realm calm(quiet);
    Client alone{calm};
    alone.logIn();
    quietNow += 2 * kDay;
    alone.logIn();
    EXPECT_TRUE(defenseReportsOf(alone.kingdom()).empty());
}

// The raids of a return were fought on the thread that serves every player, one run after another. Where many players
// share the realm they are fought aside, one at a time: the command is refused for now, changing nothing, with the run
// it needs, and asked again with the runs fought so far, until it is answered as it was in place, but for the time it
// tells, which is the time it is answered.
TEST_F(RealmRaids, TheRaidsOfAReturnFoughtAsideComeOutAsInPlace) {
    Aside aside(false);
    now += 2 * kDay;
    aside.now += 2 * kDay;

    // Any command of a ruler back after hours away finds the raids.
    const Reply inPlace = player.send("country.info.general", {Long(-1)});
    ASSERT_EQ(inPlace.error(), 0);
    const int raids = static_cast<int>(defenseReports().size());
    ASSERT_GE(raids, 2) << "a return that needs more than one run";

    aside.twin.session.fightsAside = true;
    const World before = aside.realm.world;
    int runs = 0;
    Reply reply = aside.twin.send("country.info.general", {Long(-1)});
    while (aside.twin.session.runToFight && runs <= raids) {
        EXPECT_NE(reply.error(), 0);
        EXPECT_TRUE(withoutRegrowth(aside.realm.world) == withoutRegrowth(before))
            << "refused for now, with nothing changed but what the rivals' own time did";
        RunAside run = std::move(*aside.twin.session.runToFight);
        fight(run);
        aside.twin.session.foughtAside.push_back(std::move(run));
        ++runs;
        aside.now += 1; // asked again later, and answered as at the time it came
        reply = aside.twin.send("country.info.general", {Long(-1)});
    }
    EXPECT_FALSE(aside.twin.session.runToFight);
    EXPECT_EQ(runs, raids) << "each raid's run fought aside once";
    // The game sets its clock by the answer: it is told the time the answer leaves, however long the runs took.
    EXPECT_EQ(reply.envelope.getUtfString("time"), timeText(aside.now).toUtfString());
    EXPECT_NE(reply.envelope.getUtfString("time"), inPlace.envelope.getUtfString("time"));
    SFSObject answered = reply.envelope;
    SFSObject expected = inPlace.envelope;
    answered.removeElement("time");
    expected.removeElement("time");
    EXPECT_TRUE(answered == expected);
    EXPECT_TRUE(aside.realm.world.rivals == world.world.rivals);
    EXPECT_TRUE(aside.realm.world.rivalBook == world.world.rivalBook) << "the raiders given back have caught up";
    EXPECT_TRUE(aside.twin.kingdom() == player.kingdom());
    EXPECT_EQ(aside.realm.battles.unfought, 0) << "a run waited for is no run missed";
    EXPECT_EQ(world.battles.unfought, 0);
}

// Each time a return is asked again, the raids up to the one still to be fought come again. Where only commands change
// the world and none wrote since the refusal, the world is as the refusal left it: each of those raids finds the run
// it had by the input it had, and its battle is not built again. Once another command has written meanwhile, each
// is built again, and takes its run only where its input is the same. Either way the raids come out as in place.
TEST_F(RealmRaids, ARaidAskedAgainIsBuiltAgainOnlyWhereTheWorldChangedMeanwhile) {
    const Reply inPlace = player.send("country.info.general", {Long(-1)});
    ASSERT_EQ(inPlace.error(), 0);
    now += 2 * kDay;
    ASSERT_EQ(player.send("country.info.general", {Long(-1)}).error(), 0);
    const int raids = static_cast<int>(defenseReports().size());
    ASSERT_GE(raids, 2) << "a return that needs more than one run";

    for (const bool anotherSignsUp : {false, true}) {
        SCOPED_TRACE(anotherSignsUp ? "another signs up after the first refusal" : "nothing else meanwhile");
        Aside aside(true);
        ASSERT_EQ(aside.twin.send("country.info.general", {Long(-1)}).error(), 0) << "the troops are kept";

        aside.now += 2 * kDay;
        aside.twin.session.fightsAside = true;
        const int builtBefore = aside.realm.battles.built;
        int runs = 0;
        Reply reply = aside.twin.send("country.info.general", {Long(-1)});
        while (aside.twin.session.runToFight && runs <= raids) {
            RunAside run = std::move(*aside.twin.session.runToFight);
            fight(run);
            aside.twin.session.foughtAside.push_back(std::move(run));
            if (runs++ == 0 && anotherSignsUp)
                Client{aside.realm, "device-another"}.logIn();
            reply = aside.twin.send("country.info.general", {Long(-1)});
        }
        ASSERT_EQ(reply.error(), 0);
        EXPECT_EQ(runs, raids) << "each raid's run fought aside once";
        // Each raid is built for its run; once the world changed, the one raid met before is built again.
        EXPECT_EQ(aside.realm.battles.built - builtBefore, raids + (anotherSignsUp ? 1 : 0));
        EXPECT_EQ(defenseReportsOf(aside.twin.kingdom()).size(), static_cast<std::size_t>(raids));
        // The new account took ids that the reports would have had, so the sides are compared without their mail.
        EXPECT_TRUE(aside.twin.kingdom().cities == player.kingdom().cities);
        EXPECT_EQ(aside.twin.kingdom().warMedals, player.kingdom().warMedals);
        ASSERT_EQ(aside.realm.world.rivals.size(), world.world.rivals.size());
        for (std::size_t i = 0; i < world.world.rivals.size(); ++i) {
            EXPECT_TRUE(aside.realm.world.rivals[i].cities == world.world.rivals[i].cities)
                << world.world.rivals[i].name;
            EXPECT_EQ(aside.realm.world.rivals[i].warMedals, world.world.rivals[i].warMedals);
        }
        EXPECT_EQ(aside.realm.battles.unfought, 0);
    }
}

// A return refused for now, for a raid's run, keeps what the rivals' own time did meanwhile, on disk: the rivals that
// no raid reached have regrown to the raid's hour, and are not given back to be regrown again. The raider's own
// regrowth goes back with its raid, and comes again with it.
TEST_F(RealmRaids, AReturnRefusedForARunKeepsTheRivalsRegrowth) {
    Aside aside(true);
    const RivalBook before = aside.realm.world.rivalBook;

    aside.now += 2 * kDay;
    aside.twin.session.fightsAside = true;
    ASSERT_NE(aside.twin.send("country.info.general", {Long(-1)}).error(), 0);
    ASSERT_TRUE(aside.twin.session.runToFight) << "refused for the first raid's run";
    std::size_t regrown = 0;
    for (const Kingdom& rival : aside.realm.world.rivals)
        regrown += aside.realm.world.rivalBook.grownAtOf(rival.id) > before.grownAtOf(rival.id) ? 1 : 0;
    EXPECT_GE(regrown + 1, aside.realm.world.rivals.size()) << "every rival but the raid's own";
    EXPECT_LT(regrown, aside.realm.world.rivals.size()) << "the raider's regrowth went back with its raid";
    const std::optional<World> kept = Store::read(aside.realm.options.saveFile);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->rivals == aside.realm.world.rivals);
    EXPECT_TRUE(kept->rivalBook == aside.realm.world.rivalBook);
}

// Where the rivals' own time changed none of them but the raid's own (all at their full stocks and troops), it moved
// their clock alone: a return refused for a raid's run then writes nothing at all, and its regrowth goes back with the
// rest. Asked again, the return comes to what it comes to where the run was fought in place.
TEST_F(RealmRaids, AReturnRefusedForARunWritesNothingWhereTheRivalsTimeChangedNoneOfThem) {
    struct Served {
        Time now = kStart;
        std::unique_ptr<Realm> realm;
        std::unique_ptr<Client> ruler;
    };
    const auto withFullRivals = [](Served& served) {
        Options given = options(7);
        given.clock = [&served] { return served.now; };
        given.lookAtEverything = false;
        given.saveFile = freshTestFolder() / "realm.db";
        served.realm = std::make_unique<Realm>(given);
        served.ruler = std::make_unique<Client>(*served.realm);
        Client& ruler = *served.ruler;
        ruler.logIn();
        ruler.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        // Kept from raids while the rivals regrow to the full.
        ruler.city().protectedUntil = served.now + 30 * kDay;
        EXPECT_EQ(ruler.send("country.info.general", {Long(-1)}).error(), 0);
        served.now += 20 * kDay;
        EXPECT_EQ(ruler.send("country.info.general", {Long(-1)}).error(), 0);
        ruler.city().protectedUntil = 0;
        EXPECT_EQ(ruler.send("country.info.general", {Long(-1)}).error(), 0);
        served.now += 2 * kDay;
    };
    Served inPlace;
    withFullRivals(inPlace);
    ASSERT_EQ(inPlace.ruler->send("country.info.general", {Long(-1)}).error(), 0);
    ASSERT_FALSE(defenseReportsOf(inPlace.ruler->kingdom()).empty()) << "a return that the rivals raided";

    Served aside;
    withFullRivals(aside);
    Client& twin = *aside.ruler;
    twin.session.fightsAside = true;
    const std::uint64_t writes = aside.realm->writes();
    Reply reply = twin.send("country.info.general", {Long(-1)});
    ASSERT_TRUE(twin.session.runToFight) << "refused for the first raid's run";
    EXPECT_EQ(aside.realm->writes(), writes) << "no rival regrew but the raid's own";
    const std::optional<World> kept = Store::read(aside.realm->options.saveFile);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->rivals == aside.realm->world.rivals);
    EXPECT_TRUE(kept->rivalBook == aside.realm->world.rivalBook);

    for (int runs = 0; twin.session.runToFight && runs < 10; ++runs) {
        RunAside run = std::move(*twin.session.runToFight);
        fight(run);
        twin.session.foughtAside.push_back(std::move(run));
        reply = twin.send("country.info.general", {Long(-1)});
    }
    ASSERT_EQ(reply.error(), 0);
    const Kingdom& ruler = inPlace.ruler->kingdom();
    EXPECT_EQ(defenseReportsOf(twin.kingdom()).size(), defenseReportsOf(ruler).size());
    EXPECT_TRUE(twin.kingdom().cities == ruler.cities);
    EXPECT_TRUE(aside.realm->world.rivals == inPlace.realm->world.rivals);
    EXPECT_TRUE(aside.realm->world.rivalBook == inPlace.realm->world.rivalBook);
    EXPECT_EQ(aside.realm->battles.unfought, 0);
}

// The world's seed is no secret, and the game is told when its ruler left: the raids must not follow from them alone.
TEST_F(RealmRaids, AnotherKeyRaidsOtherwiseOnTheSameSeed) {
    comeBackAfter(2);
    ASSERT_FALSE(defenseReports().empty());
    Time otherNow = kStart;
    Options other = options(7);
    other.drawKey = *other.drawKey + 1;
    other.clock = [&] { return otherNow; };
    Realm elsewhere(other);
    Client twin{elsewhere};
    twin.logIn();
    twin.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    otherNow += 2 * kDay;
    twin.logIn();
    ASSERT_TRUE(elsewhere.world.rivals.front().name == world.world.rivals.front().name) << "one seed, one world";
    EXPECT_FALSE(twin.kingdom().mail == player.kingdom().mail);
}

// Every commit and every give-back reads the world's own row, so it must not grow with the days the realm runs: a raid
// is kept by its reports alone, which give way as any mail does (here a folder of four). While the ruler's report
// stays, the battle's log is read from it and its revenge is offered; once the report has given way, neither is.
TEST_F(RealmRaids, ARaidIsKeptByItsReportsAndTheWorldsOwnRowDoesNotGrowWithThem) {
    world.world.mailBoxSizes.at(mail::Reports) = 4;
    const auto worldRow = [&] { return toWire(world.world, Form::Row).object()->toBinary().length(); };
    while (defenseReports().empty() && now < kStart + 10 * kDay)
        comeBackAfter(1);
    ASSERT_FALSE(defenseReports().empty());
    const Mail first = *defenseReports().front();
    const std::size_t rowAtTheFirstRaid = worldRow();

    int raids = static_cast<int>(defenseReports().size());
    const auto kept = [&](const Mail& report) { return findBy(player.kingdom().mail, &Mail::id, report.id); };
    while (kept(first) && now < kStart + 30 * kDay) {
        const Id newest = player.kingdom().mail.back().id;
        comeBackAfter(1);
        raids += static_cast<int>(
            std::ranges::count_if(defenseReports(), [&](const Mail* report) { return report->id > newest; }));
    }
    ASSERT_EQ(kept(first), nullptr) << "the first report gave way after " << raids << " raids";
    EXPECT_EQ(worldRow(), rowAtTheFirstRaid) << "after " << raids << " raids";

    const auto log = [&](const Mail& report) {
        return player.sendForCity("battle.info.log", {Long(report.senderId), Utf(report.time)}).error();
    };
    const auto revenge = [&](const Mail& report) {
        return player
            .sendForCity("battle.info.target4", {Long(report.senderId), Long(report.id), Int(report.folder), Int(0)})
            .error();
    };
    const Mail newest = *defenseReports().back();
    EXPECT_EQ(log(newest), 0);
    EXPECT_EQ(revenge(newest), 0);
    EXPECT_EQ(log(first), kGeneralError) << "its report gave way";
    EXPECT_EQ(revenge(first), kGeneralError);
}

// The rivals are a living world: a raider whose lines all fell regrows them, so a ruler who comes back each day is
// still raided weeks later by the same few rivals nearest to him.
TEST_F(RealmRaids, TheNearestRivalsStillRaidAfterAMonthOfDailyReturns) {
    std::map<Time, int> raidsOnDay;
    std::set<Id> raiders;
    for (Time day = 1; day <= 30; ++day) {
        const Id newest = player.kingdom().mail.empty() ? 0 : player.kingdom().mail.back().id;
        comeBackAfter(1);
        for (const Mail* report : defenseReports())
            if (report->id > newest) {
                ++raidsOnDay[day];
                raiders.insert(report->senderId);
            }
    }
    int late = 0;
    for (const auto& [day, raids] : raidsOnDay)
        late += day > 20 ? raids : 0;
    EXPECT_GT(late, 0) << "raids on days 21-30, from " << raiders.size() << " raiders";
}

// A save from before kept every raid in the world's own row. It loads, and the realm's start writes that row again
// without them, so that no give-back reads them.
TEST(RealmRaidsSaved, AnOlderSavesRaidsGoAtTheStart) {
    const ScratchFile file("older-raids");
    Time now = kStart;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    Id kingdom = 0;
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        kingdom = player.kingdomId;
    }
    const auto worldRow = [&] {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT body FROM world", -1, &select, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(select), SQLITE_ROW);
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 0));
        Bytes body(bytes, bytes + sqlite3_column_bytes(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(db);
        return body;
    };
    {
        Bytes body = worldRow();
        SFSObject form = SFSObject::newFromBinaryData(std::span<const std::uint8_t>(body).subspan(kDigestLength));
        SFSArray raids;
        for (Id id = 1; id <= 3; ++id)
            raids.add(SFSObject{{"id", Long(id)},
                                {"attacker", Long(kingdom + 1)},
                                {"defender", Long(kingdom)},
                                {"time", Long(now)},
                                {"log", SFSArray{Utf("1|The battle begins")}}});
        form.put("raids", raids);
        const NSData wire = form.toBinary();
        const std::string digest = digestOf(wire.bytes());
        body.assign(digest.begin(), digest.end());
        body.insert(body.end(), wire.bytes().begin(), wire.bytes().end());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE world SET body = ?", -1, &update, nullptr), SQLITE_OK);
        sqlite3_bind_blob(update, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }

    Realm again(options);
    const Bytes body = worldRow();
    EXPECT_FALSE(
        SFSObject::newFromBinaryData(std::span<const std::uint8_t>(body).subspan(kDigestLength)).containsKey("raids"));
    Client player(again);
    player.logIn();
    EXPECT_EQ(player.kingdomId, kingdom) << "the save's kingdom came back";
}

// A program that fights no battle and never answers: the realm gives it up after its time limit, kills it, and goes
// on serving, the battle unfought and the raid dropped, and counts each run it did not get.
TEST(RealmStalledBattles, ABattleThatTakesTooLongIsGivenUpAndTheRealmGoesOn) {
    const std::filesystem::path stalled =
        std::filesystem::path(testing::TempDir()) / ("stalled-raider-" + std::to_string(::getpid()));
    {
        std::ofstream script(stalled);
        script << "#!/bin/sh\nexec sleep 60\n";
    }
    std::filesystem::permissions(stalled, std::filesystem::perms::owner_all);
    Time now = kStart;
    Options options = realmOptionsAt(now);
    options.raider = stalled;
    options.battleTimeLimit = std::chrono::milliseconds(300);
    Realm world(options);
    Client player{world};
    player.logIn();
    Hero& hero = player.city().heroes.front();
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = 20}};

    const auto started = std::chrono::steady_clock::now();
    const Reply query = player.sendForCity("attack.dungeon.e.q3", {Long(hero.id), Int(1)});
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_NE(query.error(), 0) << "no battle, nothing to submit";
    // Deadlines well short of the minute the program would take, which a machine loaded far past its cores keeps; how
    // many runs the realm gave up is counted apart.
    EXPECT_LT(waited, std::chrono::seconds(30));
    EXPECT_FALSE(player.city().heroes.front().battle.open);
    EXPECT_EQ(world.battles.unfought, 1);

    now += 2 * kDay;
    const auto back = std::chrono::steady_clock::now();
    player.logIn();
    EXPECT_TRUE(defenseReportsOf(player.kingdom()).empty()) << "the raids were dropped";
    EXPECT_EQ(world.battles.unfought, 2) << "the first raid's, and none after it";
    EXPECT_LT(std::chrono::steady_clock::now() - back, std::chrono::seconds(30));
    EXPECT_EQ(player.send("country.info.general", {Long(-1)}).error(), 0) << "the realm goes on";
    std::filesystem::remove(stalled);
}

// A rival that a regrowth found at its full stocks and troops is passed by the next ones without a look at its cities:
// through days of returns that the rivals raid, fought aside, each refused and given back and asked again, every rival
// so passed is at full, as the same world regrown with none passed shows.
TEST_F(RealmRaids, EveryRivalPassedAsFullIsFullThroughReturnsFoughtAside) {
    Time at = kStart;
    Options given = options(7);
    given.clock = [&at] { return at; };
    given.lookAtEverything = false;
    given.saveFile = freshTestFolder() / "realm.db";
    Realm realm(given);
    Client ruler(realm);
    ruler.logIn();
    ruler.city().heroes.front().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
    EXPECT_EQ(ruler.send("country.info.general", {Long(-1)}).error(), 0);
    ruler.session.fightsAside = true;
    int refusals = 0;
    std::size_t passed = 0;
    const auto returnFightingAside = [&](std::string_view command, const SFSArray& body) {
        Reply reply = ruler.send(command, body);
        for (int runs = 0; ruler.session.runToFight && runs < 10; ++runs, ++refusals) {
            RunAside run = std::move(*ruler.session.runToFight);
            fight(run);
            ruler.session.foughtAside.push_back(std::move(run));
            reply = ruler.send(command, body);
        }
        ruler.session.foughtAside.clear();
        return reply.error();
    };
    for (int day = 0; day < 12; ++day) {
        at += kDay;
        // Every other day the first command names a city the ruler has not, and is refused once its raids are fought
        // in place: all that it did goes back, the rivals' regrowth with it.
        if (day % 2 == 1) {
            ruler.session.fightsAside = false;
            EXPECT_NE(ruler.send("city.info.refresh", {Long(ruler.kingdom().id), Long(-5)}).error(), 0);
            ruler.session.fightsAside = true;
        }
        ASSERT_EQ(returnFightingAside("country.info.general", {Long(-1)}), 0);
        World unpassed = realm.world;
        unpassed.rivalsAtFull.forgetAll();
        unpassed.reached = {};
        regrowRivals(unpassed, realm.tables, at + 3600);
        for (std::size_t place = 0; place < realm.world.rivals.size(); ++place)
            if (realm.world.rivalsAtFull.at(place)) {
                ++passed;
                EXPECT_TRUE(unpassed.rivals[place] == realm.world.rivals[place])
                    << "day " << day << ": " << realm.world.rivals[place].name << " is not at full";
            }
    }
    EXPECT_GT(refusals, 3) << "returns that the rivals raided";
    EXPECT_GT(passed, 0U);
    EXPECT_EQ(realm.battles.unfought, 0);
}

} // namespace
