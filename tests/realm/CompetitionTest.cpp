#include "realm/rules/CityBattles.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Referee.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "realm/world/Raids.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace {

using namespace realm;

constexpr Time kHour = 3600;
constexpr int kFootman = 1;
constexpr int kFirstDungeon = 1;
constexpr int kAlreadyTaken = 2;
constexpr int kNotAManager = 2;
enum ProgressCol { Id_, Personal, Alliance_, PersonalClaimed, AllianceClaimed };

// A layer of the first dungeon as a client submits it: the first, or the one after the layer fought. It claims that
// the battle earned 99 competition items for each target, which the realm never believes.
SFSArray layerSubmit(const Hero& hero, int fought = 0) {
    SFSArray header;
    while (header.size() < 16)
        header.addInt(0);
    SFSArray body{Long(hero.id), Int(kFirstDungeon)};
    if (fought > 0)
        body.addInt(fought);
    for (const SFSDataWrapper& value : {Int(1), Int(0), SFSDataWrapper(Utf("20270115080000"))})
        body.add(value);
    body.add(header);
    body.add(SFSArray{Long(hero.id), Utf("Aldric"), Byte(1), Byte(1)});
    body.add(SFSArray{Nested(SFSArray{Long(hero.id), Byte(0), Byte(kFootman), Int(20), Int(0), Int(0)})});
    for (int n = 0; n < 6; ++n)
        body.add(Null());
    body.add(SFSArray{});
    body.addInt(0);
    body.add(Utf(hero.battle.certification));
    for (int n = 0; n < 3; ++n) // the certification arrays
        body.add(SFSArray{});
    body.addInt(99);
    body.addInt(99);
    return body;
}

struct RealmCompetitions : testing::Test {
    RealmCompetitions() {
        world.options.clock = [this] { return now; };
        player.logIn();
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
        player.city().resources[resource::Gold] = 1'000'000;
    }

    Hero& hero() { return player.city().heroes.front(); }
    Id ownAlliance() { return allianceIdOf(world.world, player.kingdomId); }

    Reply info() { return player.send("comp.info", {Long(player.kingdomId), Long(ownAlliance())}); }
    int progress(int column) {
        const Reply reply = player.send("comp.refresh", {Long(player.kingdomId), Long(ownAlliance())});
        return reply.body().getRow(0).getInt(column);
    }
    Id enemy(int slot) {
        const Reply reply = info();
        return reply.body().getRows(2)[slot].getLong(0);
    }

    // A dungeon's first layer, which the realm's own run of it wins; the realm counts what it took in.
    Reply winALayer() {
        hero().troops = {{.line = 0, .soldierType = kFootman, .count = 20}}; // whatever raids took from them
        EXPECT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
        Reply reply = player.sendForCity("attack.dungeon.e.s3", layerSubmit(hero()));
        player.sendForCity("attack.dungeon.exit", {Long(hero().id)});
        return reply;
    }

    // An attack on the rival's capital with so many footmen in each of the lines. The submit claims fifty items for
    // the attacker and takes fifty from the defender, which the realm never believes.
    Reply attack(Kingdom& rival, int footmen, int lines = 4) {
        City& target = rival.cities.front();
        target.protectedUntil = 0;
        hero().troops.clear();
        for (int line = 0; line < lines; ++line)
            hero().troops.push_back({.line = line, .soldierType = kFootman, .count = footmen});
        const Reply query =
            player.sendForCity("attack.city.q31", {Long(hero().id), Long(rival.id), Long(target.id), Int(0), Int(0)});
        EXPECT_EQ(query.error(), 0);
        run = hero().battle.run;
        SFSArray body{Long(hero().id), Long(rival.id), Long(target.id), Long(-1)};
        while (body.size() < submit::Certification - 2)
            body.addInt(0);
        body.add(Utf(hero().battle.certification));
        while (body.size() < submit::CompetitionItems - 2)
            body.addInt(0);
        for (int claimed : {50, 50, -50, -50})
            body.addInt(claimed);
        return player.sendForCity("attack.city.s3", body);
    }
    // A rival of the strongest class, whose defenders beat a lone footman.
    Kingdom& neighbour() {
        for (Kingdom& rival : world.world.rivals)
            if (rivalNote(world.world, rival.id)->rivalClass == 9)
                return rival;
        throw std::logic_error("no rival of the last class");
    }
    bool attackerWon() { return realm::attackerWon(Row(run).getRow(submit::Header)); }
    // The texts of the competition item entries of the realm's run.
    std::vector<std::string> itemEntries() {
        constexpr int kType = 3;
        constexpr int kText = 4;
        constexpr int kItemEntry = 70;
        std::vector<std::string> texts;
        for (const Row entry : Row(run).getRows(submit::Log))
            if (entry.getInt(kType) == kItemEntry)
                texts.push_back(entry.getUtfString(kText));
        return texts;
    }
    // The entries of the winner's move, whose last field is minus the mode; the kill rules' name their rule.
    std::vector<std::string> movedEntries() {
        std::vector<std::string> moved;
        std::ranges::copy_if(itemEntries(), std::back_inserter(moved),
                             [](const std::string& text) { return text.ends_with("|-1") || text.ends_with("|-2"); });
        return moved;
    }
    // What the kill rules gave one side in the realm's run: "side|target|count|rule".
    int killItems(int side) {
        int items = 0;
        for (const std::string& text : itemEntries()) {
            int entrySide = 0, target = 0, count = 0, rule = 0;
            if (std::sscanf(text.c_str(), "%d|%d|%d|%d", &entrySide, &target, &count, &rule) == 4 && rule > 0 &&
                entrySide == side)
                items += count;
        }
        return items;
    }
    int progressOf(const Kingdom& kingdom, int part = kPersonalPart) {
        return kingdomProgress(world.world, world.tables, first(), part, kingdom.id);
    }

    Alliance& found() { return addAlliance(world.world, player, "Amber Oath"); }

    const Competition& first() { return world.world.competitions.competitions.front(); }

    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
    SFSArray run; // the realm's own run of the last attack
};

TEST_F(RealmCompetitions, ANewRealmRunsOneCompetitionAndAnnouncesTheNextBeforeTheFirstEnds) {
    const Reply running = info();
    ASSERT_EQ(running.error(), 0);
    ASSERT_EQ(running.body().getRows(0).size(), 2) << "the running one and the next";
    const Row shown = running.body().getRows(0)[0];
    EXPECT_EQ(shown.getUtfString(3), "20270115080000") << "it starts when the realm first runs";
    EXPECT_EQ(shown.getUtfString(4), "20270115140000");
    EXPECT_EQ(running.body().getRows(0)[1].getUtfString(3), "20270116140000")
        << "the next starts once the first one's prizes are gone";
    EXPECT_EQ(running.body().getRow(1).getInt(Id_), shown.getInt(0));
    EXPECT_EQ(running.body().getRows(2).size(), 2) << "two empty enemy slots";

    now = first().end;
    const Reply ended = info();
    EXPECT_EQ(ended.body().getRow(1).getInt(Id_), first().id) << "in its reward phase";

    const int next = world.world.competitions.competitions.at(1).id;
    now = first().displayEnd;
    EXPECT_EQ(progress(Id_), next) << "the next starts as the first one's rewards go";
}

TEST_F(RealmCompetitions, WonLayersCountWhileTheCompetitionIsOnAndTheSubmitTellsTheNewStanding) {
    info();
    const Reply won = winALayer();
    ASSERT_EQ(won.error(), 0);
    EXPECT_EQ(won.body().getRow(5).getInt(Personal), 1);
    winALayer();
    EXPECT_EQ(progress(Personal), 2);

    now = first().end;
    info(); // the rivals raid a kingdom that was away, before anything else
    winALayer();
    EXPECT_EQ(progress(Personal), 2) << "an ended competition counts nothing more";
}

TEST_F(RealmCompetitions, ThePersonalPrizeIsTheRealmsOwnAndIsTakenOnceAfterTheEnd) {
    info();
    winALayer();
    const auto claim = [&](int shown) {
        return player.sendForCity("comp.reward.country", {Int(first().id), Int(shown)});
    };
    EXPECT_NE(claim(1).error(), 0) << "still running";
    now = first().end + kHour;
    EXPECT_NE(claim(9).error(), 0) << "a progress that is not the realm's";
    EXPECT_EQ(progress(PersonalClaimed), 0);
    const int gold = player.city().resources[resource::Gold]; // after the raids of the days away

    const Reply taken = claim(1);
    ASSERT_EQ(taken.error(), 0);
    EXPECT_EQ(player.city().resources[resource::Gold], gold + 5000) << "10 % of the goal: the first prize";
    ASSERT_EQ(taken.body().getRows(4).size(), 1);
    EXPECT_EQ(taken.body().getRows(4)[0].getInt(2), 5000);
    EXPECT_EQ(progress(PersonalClaimed), 1);

    const Reply again = claim(1);
    EXPECT_EQ(again.error(), kAlreadyTaken);
    EXPECT_EQ(player.city().resources[resource::Gold], gold + 5000);
}

// Every commit and every give-back reads the world's own row, so it keeps of the competitions only what can still be
// shown or claimed: the one running or in its reward phase and the next, however many have run, and the ids go on from
// the last. A kingdom keeps its part in them in its own row.
TEST_F(RealmCompetitions, TheWorldsOwnRowKeepsNoCompetitionPastItsRewards) {
    const auto worldRow = [&] { return toWire(world.world, Form::Row).object()->toBinary().length(); };
    std::vector<std::size_t> rows;
    for (int round = 1; round <= 12; ++round) {
        info();
        const Competition* running = currentCompetition(world.world, now);
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->id, round);
        if (partOf(world.tables, *running, kPersonalPart).target == target::DungeonLayer)
            ASSERT_EQ(winALayer().error(), 0);
        EXPECT_EQ(world.world.competitions.competitions.size(), 2u) << "in round " << round;
        // A kingdom's part in a competition that is past goes once it enters the next.
        EXPECT_LE(player.kingdom().competitions.size(), 2U) << "in round " << round;
        rows.push_back(worldRow());
        now = running->displayEnd;
    }
    // The same design runs every other round.
    EXPECT_LE(rows.back(), rows[1] + 64) << "bytes of the world's own row after 12 competitions, against 2";
}

// Every kingdom's part in the competition under way was a list in the world's own row, which every commit looked at
// and every command that took a new id wrote whole; and a list in that row is counted in 16 bits, so that past 32,767
// entries the command that entered the next kingdom could not be kept, and was refused. Each kingdom keeps its own.
TEST_F(RealmCompetitions, ACompetitionOfFortyThousandKingdomsIsKept) {
    info();
    const auto worldRow = [&] { return toWire(world.world, Form::Row).object()->toBinary().length(); };
    const std::size_t alone = worldRow();
    // The zone's other kingdoms, made from outside with a name alone, each entered as a layer won enters it.
    constexpr int kOthers = 40'000;
    const int zone = player.kingdom().zone;
    Id last = 0;
    for (int n = 0; n < kOthers; ++n) {
        Account& account = world.world.accounts.emplace_back(Account{.name = "entrant-" + std::to_string(n)});
        last = world.world.newId();
        Kingdom& kingdom =
            account.kingdoms.emplace_back(Kingdom{.id = last, .zone = zone, .name = "Entrant " + std::to_string(n)});
        countForCompetition(world.world, world.tables, kingdom, target::DungeonLayer, now);
    }
    ASSERT_EQ(winALayer().error(), 0) << "the 40,001st entrant";
    EXPECT_EQ(progress(Personal), 1);
    EXPECT_EQ(progressOf(*findKingdom(std::as_const(world.world), last)), 1);
    EXPECT_LE(worldRow(), alone + 64) << "bytes of the world's own row, against none entered";
}

// A refused command gives back what it counted: the kingdom's part, and its share of its alliance's standing.
TEST_F(RealmCompetitions, ARefusedWinCountsForNoOne) {
    found();
    info();
    // What all share grows past what the store can write, so that the commit of the battle's query, which takes in
    // the realm's run of it, fails and it is given back.
    world.world.competitions.entries.resize(40'000);
    EXPECT_NE(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
    EXPECT_TRUE(world.world.competitions.entries.empty()) << "given back with the rest";
    EXPECT_EQ(progressOf(player.kingdom()), 0);
    EXPECT_EQ(allianceProgress(world.world, world.tables, first(), *allianceOf(world.world, player.kingdomId)), 0);
    ASSERT_EQ(winALayer().error(), 0);
    EXPECT_EQ(progress(Personal), 1);
    EXPECT_EQ(progress(Alliance_), 1);
}

TEST_F(RealmCompetitions, AManagerChoosesTwoOtherAlliancesOfTheZoneAsEnemies) {
    const auto set = [&](Id first, Id second) {
        return player.send("guild.admin.enemy",
                           {Long(player.kingdomId), Long(ownAlliance()), Long(first), Long(second)});
    };
    EXPECT_NE(set(-1, -1).error(), 0) << "without an alliance";
    const Id own = found().id;
    const Reply listed = player.send("guild.info.list3", {Long(player.kingdomId), Int(20)});
    const Rows candidates = listed.body().getRows(1);
    ASSERT_GE(candidates.size(), 2);
    for (Row row : candidates)
        EXPECT_NE(row.getLong(0), own);
    const Id a = candidates[0].getLong(0);
    const Id b = candidates[1].getLong(0);

    EXPECT_NE(set(own, -1).error(), 0) << "not its own";
    EXPECT_NE(set(a, a).error(), 0) << "not one twice";
    EXPECT_NE(set(a + 999'999, -1).error(), 0) << "no such alliance";
    const Reply chosen = set(a, b);
    ASSERT_EQ(chosen.error(), 0);
    EXPECT_EQ(chosen.body().getRows(0)[1].getLong(0), b);
    EXPECT_EQ(enemy(0), a);

    allianceOf(world.world, player.kingdomId)->members.front().manager = false;
    EXPECT_EQ(set(-1, -1).error(), kNotAManager);
    EXPECT_EQ(enemy(1), b);
}

// An alliance that ends, however many were founded and ended before it, leaves nothing of its enemies behind; one
// that lives keeps them. Each keeps them in its own row: the world's own row, one entry an alliance there, grew with
// the alliances that chose enemies.
TEST_F(RealmCompetitions, AnAllianceThatEndsTakesItsEnemiesWithIt) {
    const auto worldRow = [&] { return toWire(world.world, Form::Row).object()->toBinary().length(); };
    const std::size_t before = worldRow();
    std::vector<Id> zone;
    for (const Alliance& alliance : world.world.allianceBook.alliances)
        if (alliance.zone == player.kingdom().zone)
            zone.push_back(alliance.id);
    ASSERT_GE(zone.size(), 2U);
    const auto setEnemies = [&](Client& manager, Id own) {
        return manager.send("guild.admin.enemy", {Long(manager.kingdomId), Long(own), Long(zone[0]), Long(zone[1])});
    };
    Client other(world, "device-of-the-other-0042");
    other.logIn();
    const Id living = addAlliance(world.world, other, "Amber Oath").id;
    ASSERT_EQ(setEnemies(other, living).error(), 0);

    for (char n = 'A'; n < 'A' + 6; ++n) {
        player.city().resources[resource::Gold] = 1'000'000;
        ASSERT_EQ(
            player.send("guild.create", {Long(player.kingdomId), Utf(std::string("Oath of ") + n), Utf(" ")}).error(),
            0);
        const Id own = ownAlliance();
        ASSERT_EQ(setEnemies(player, own).error(), 0);
        findAlliance(world.world, own)->sharedPrizes.push_back(1);
        ASSERT_EQ(player.send("guild.leave", {Long(player.kingdomId), Long(own)}).error(), 0);
        ASSERT_EQ(findAlliance(world.world, own), nullptr);
    }
    EXPECT_LT(worldRow(), before + 32) << "bytes of the world's own row, against no enemies chosen";
    const Reply info = other.send("comp.info", {Long(other.kingdomId), Long(living)});
    ASSERT_EQ(info.error(), 0);
    EXPECT_EQ(info.body().getRows(2)[0].getLong(0), zone[0]);
    EXPECT_EQ(info.body().getRows(2)[1].getLong(0), zone[1]);
}

TEST_F(RealmCompetitions, TheLeaderSharesAllOfTheAlliancePrizeAmongItsMembersAsGifts) {
    const Id own = found().id;
    info();
    for (int layer = 0; layer < 3; ++layer)
        winALayer();
    ASSERT_EQ(progress(Alliance_), 3);
    const Reply members = player.send("comp.guild", {Long(player.kingdomId), Long(own), Int(1)});
    ASSERT_EQ(members.error(), 0);
    EXPECT_EQ(members.body().getRows(1)[0].getInt(8), 3);

    now = first().end;
    const auto share = [&](Id member, int count, int progress = 3) {
        SFSArray shares;
        shares.add(SFSArray{Long(member), Int(0), Int(0), Int(count)});
        return player.send("comp.reward.guild",
                           {Long(player.kingdomId), Long(own), Int(first().id), Int(progress), shares});
    };
    EXPECT_NE(share(player.kingdomId, 19'999).error(), 0) << "less than the whole prize";
    EXPECT_NE(share(player.kingdomId, 20'000, 4).error(), 0) << "another progress";
    EXPECT_NE(share(own, 20'000).error(), 0) << "not a member";
    const std::size_t gifts = world.world.accounts.front().gifts.size();
    ASSERT_EQ(share(player.kingdomId, 20'000).error(), 0);
    ASSERT_EQ(world.world.accounts.front().gifts.size(), gifts + 1);
    EXPECT_EQ(world.world.accounts.front().gifts.back().amount, 20'000);
    EXPECT_EQ(share(player.kingdomId, 20'000).error(), kAlreadyTaken);
    EXPECT_EQ(progress(AllianceClaimed), 1);
}

// Founding again after the prize was shared used to bring the same standing to each new alliance, for a new prize.
TEST_F(RealmCompetitions, AWinnersStandingCountsForTheAllianceItWonInAndItTakesOneShare) {
    const Id own = found().id;
    info();
    for (int layer = 0; layer < 3; ++layer)
        winALayer();
    now = first().end;
    const auto share = [&](Client& leader, Id alliance, std::initializer_list<std::pair<Id, int>> given) {
        SFSArray shares;
        for (const auto& [member, count] : given)
            shares.add(SFSArray{Long(member), Int(0), Int(0), Int(count)});
        return leader.send(
            "comp.reward.guild",
            {Long(leader.kingdomId), Long(alliance), Int(first().id),
             Int(allianceProgress(world.world, world.tables, first(), *findAlliance(world.world, alliance))), shares});
    };
    ASSERT_EQ(share(player, own, {{player.kingdomId, 20'000}}).error(), 0);
    ASSERT_EQ(player.send("guild.leave", {Long(player.kingdomId), Long(own)}).error(), 0);

    const auto create = [&] {
        const SFSObject request{{"body", SFSArray{Long(player.kingdomId), Utf("Second Oath"), Utf(" ")}},
                                {"ps", SFSArray{Int(2), Int(-1), Int(49), Long(player.cityId)}}};
        return Reply{
            SFSObject::newFromBinaryData(world.answer(player.session, "guild.create", request.toBinary().bytes()))};
    };
    ASSERT_EQ(create().error(), 0) << "founding again at once";
    EXPECT_EQ(progress(Alliance_), 0) << "the layers were won for the alliance that is gone";
    EXPECT_NE(share(player, ownAlliance(), {{player.kingdomId, 20'000}}).error(), 0) << "and the share is taken";

    // Another alliance's leader, whose members won while they were in it, shares its prize with the newcomer too.
    ASSERT_EQ(player.send("guild.leave", {Long(player.kingdomId), Long(ownAlliance())}).error(), 0);
    Client other(world, "device-of-another-leader-77");
    other.logIn();
    Alliance& theirs = world.world.allianceBook.alliances.emplace_back(
        Alliance{.id = world.world.newId(),
                 .zone = player.kingdom().zone,
                 .name = "Iron Vow",
                 .leader = other.kingdomId,
                 .members = {{.kingdom = other.kingdomId, .manager = true}, {.kingdom = player.kingdomId}}});
    entryOf(world.world, first(), other.kingdom()).forAlliances = {{.alliance = theirs.id, .count = 3}};
    const Id theirsId = theirs.id;
    EXPECT_EQ(share(other, theirsId, {{other.kingdomId, 10'000}, {player.kingdomId, 10'000}}).error(), kAlreadyTaken);
    EXPECT_EQ(share(other, theirsId, {{other.kingdomId, 20'000}}).error(), 0);
}

TEST_F(RealmCompetitions, TheDungeonsOfTheLandCountWhileTheCompetitionOfTheirLayersIsOn) {
    constexpr int kBoth = 3;
    const auto land = [&] { return player.sendForCity("comp.info.dungeon1", {Int(0)}); };
    const Reply running = land();
    ASSERT_EQ(running.error(), 0);
    ASSERT_EQ(running.body().getRows(0).size(), 8) << "the eight dungeons of the first land";
    EXPECT_EQ(running.body().getRows(0)[0].getInt(0), 1);
    EXPECT_EQ(running.body().getRows(0)[0].getInt(1), kBoth) << "both parts count dungeon layers";
    EXPECT_NE(player.sendForCity("comp.info.dungeon1", {Int(1)}).error(), 0) << "another land than the city's";

    const Reply one = player.sendForCity("comp.info.dungeon2", {Int(3)});
    ASSERT_EQ(one.error(), 0);
    EXPECT_EQ(one.body().getRow(0).getInt(0), 3);

    // Each layer won takes one from the dungeon's stock for the competition, whoever won it.
    enum StockCol { Total = 2, Step = 4, Cap = 5, Left = 7 };
    const auto stock = [&](int dungeon) { return player.sendForCity("comp.info.dungeon2", {Int(dungeon)}); };
    const Reply full = stock(kFirstDungeon);
    const content::Record design = world.tables["R_CompetitionDungeon"].find(kFirstDungeon);
    ASSERT_GT(design["stock"], 1);
    EXPECT_EQ(full.body().getRow(0).getInt(Total), design["stock"]);
    EXPECT_EQ(full.body().getRow(0).getInt(Left), design["stock"]);
    EXPECT_EQ(full.body().getRow(0).getInt(Step), design["stepPercent"]);
    EXPECT_EQ(full.body().getRow(0).getInt(Cap), design["capPercent"]);
    ASSERT_EQ(winALayer().error(), 0);
    EXPECT_EQ(stock(kFirstDungeon).body().getRow(0).getInt(Left), design["stock"] - 1);
    EXPECT_EQ(stock(3).body().getRow(0).getInt(Left), world.tables["R_CompetitionDungeon"].find(3)["stock"])
        << "another dungeon's stock is its own";
    EXPECT_NE(player.sendForCity("comp.info.dungeon2", {Int(13)}).error(), 0) << "a dungeon of another land";

    now = first().end;
    EXPECT_EQ(land().body().getRows(0).size(), 0) << "ended, none counts";
    EXPECT_NE(player.sendForCity("comp.info.dungeon2", {Int(3)}).error(), 0);
}

} // namespace

namespace {

// The first competition counts dungeon layers in both parts; a battle between kingdoms moves one of its items.
TEST_F(RealmCompetitions, ABattleBetweenKingdomsMovesOneItemFromItsLoserToItsWinner) {
    info();
    Kingdom& rival = neighbour();
    const Id allianceId = found().id;
    ASSERT_EQ(attack(rival, 100'000).error(), 0);
    ASSERT_TRUE(attackerWon());
    EXPECT_EQ(movedEntries(), std::vector<std::string>{"0|2|1|-2"}) << "the winner took one of target 2";
    int won = 1 + killItems(0);
    EXPECT_EQ(progress(Personal), won) << "the run's, whatever the submit claimed";
    EXPECT_EQ(progress(Alliance_), won);
    EXPECT_EQ(progressOf(rival), -1 + killItems(1)) << "a loser without items falls below none";

    const int rivalBefore = progressOf(rival);
    ASSERT_EQ(attack(rival, 1, 1).error(), 0);
    ASSERT_FALSE(attackerWon());
    EXPECT_EQ(movedEntries(), std::vector<std::string>{"1|2|1|-2"});
    won += killItems(0) - 1;
    EXPECT_EQ(progress(Personal), won) << "the rival took it back";
    EXPECT_EQ(progressOf(rival), rivalBefore + 1 + killItems(1));
    EXPECT_EQ(winsFor(world.world, world.tables, first(), allianceId, player.kingdomId), won);
}

// The shipped kill rules pay for strikes in battles between kingdoms: a strong army's wipe out whole lines, its own
// soldiers of the first city beat those of later ones, and the realm counts what its own run of the battle paid.
TEST_F(RealmCompetitions, TheKillRulesPayTheStrikesOfTheRealmsRunWhateverTheSubmitClaims) {
    info();
    Kingdom& rival = neighbour();
    std::set<int> rules;
    for (int battle = 0; battle < 3 && rules.size() < 2; ++battle) {
        // Each battle from no standing, so that no goal reached ends the earning.
        player.kingdom().competitions.clear();
        ASSERT_EQ(attack(rival, 100'000).error(), 0);
        ASSERT_TRUE(attackerWon());
        for (const std::string& text : itemEntries())
            if (int side = 0, target = 0, count = 0, rule = 0;
                std::sscanf(text.c_str(), "%d|%d|%d|%d", &side, &target, &count, &rule) == 4 && rule > 0) {
                EXPECT_EQ(side, 0) << text << ": the rival's lines strike nobody down";
                EXPECT_EQ(target, target::DungeonLayer) << text;
                EXPECT_TRUE(count == 1 || count == 2) << text << ": a row's own items";
                rules.insert(rule);
            }
        EXPECT_EQ(progress(Personal), 1 + killItems(0)) << "the battle's move and kill items, never the claimed fifty";
    }
    EXPECT_EQ(rules, (std::set<int>{10, 20})) << "both kinds of kill rule";
}

TEST_F(RealmCompetitions, AWinnerAtItsGoalOrACompetitionThatHasEndedMovesNoItems) {
    info();
    Kingdom& rival = neighbour();
    const int goal = partOf(world.tables, first(), kPersonalPart).goal;
    entryOf(world.world, first(), player.kingdom()).counts[target::DungeonLayer] = goal;
    ASSERT_EQ(attack(rival, 100'000).error(), 0);
    ASSERT_TRUE(attackerWon());
    EXPECT_TRUE(itemEntries().empty());
    EXPECT_EQ(progress(Personal), goal) << "at 100 % of its goal a kingdom takes no more";
    EXPECT_EQ(progressOf(rival), 0) << "and its loser keeps what it has";

    // The same battle asked again after the end: none is on, and the realm's run moves nothing.
    now = first().end;
    ASSERT_EQ(attack(rival, 100'000).error(), 0);
    ASSERT_TRUE(attackerWon());
    EXPECT_TRUE(itemEntries().empty());
    EXPECT_EQ(progressOf(rival), 0);
}

TEST_F(RealmCompetitions, ARepeatedSubmitMovesNoFurtherItem) {
    info();
    Kingdom& rival = neighbour();
    ASSERT_EQ(attack(rival, 100'000).error(), 0);
    const int won = progress(Personal);
    const int lost = progressOf(rival);
    SFSArray again{Long(hero().id), Long(rival.id), Long(rival.cities.front().id), Long(-1)};
    while (again.size() < submit::Certification - 2)
        again.addInt(0);
    again.add(Utf(std::string(kCertification)));
    EXPECT_NE(player.sendForCity("attack.city.s3", again).error(), 0);
    EXPECT_EQ(progress(Personal), won);
    EXPECT_EQ(progressOf(rival), lost);
}

// What the realm hands its run of a battle as the attacker's competition may come damaged from a store: the battle
// is fought all the same, and moves no item.
TEST_F(RealmCompetitions, ADamagedCompetitionIsFoughtAsNone) {
    info();
    Kingdom& rival = neighbour();
    City& target = rival.cities.front();
    hero().troops = {{.line = 0, .soldierType = kFootman, .count = 100'000}};
    const SFSDataWrapper sound = battleCompetition(world.world, world.tables, now, player.kingdom());
    ASSERT_FALSE(sound.isNull());
    const Referee referee{.program = defaultRaider(), .tablesFolder = world.options.tablesFolder};
    const auto fight = [&](SFSDataWrapper competition) {
        return fightBattle(referee, {.query = "attack.city.q31",
                                     .seed = 7,
                                     .hero = hero().id,
                                     .answer = cityQueryBody(world.world, world.tables, now, player.kingdom(),
                                                             player.city(), hero(), rival, target),
                                     .city = player.cityId,
                                     .cityName = player.city().name,
                                     .competition = std::move(competition)});
    };
    const std::optional<SFSArray> fair = fight(sound);
    ASSERT_TRUE(fair.has_value());
    ASSERT_GE(Row(*fair).getInt(submit::CompetitionItems), 1) << "the sound one moves its item";
    for (const SFSDataWrapper& damaged :
         {SFSDataWrapper(Utf("on")), SFSDataWrapper(SFSArray{Int(1)}),
          SFSDataWrapper(SFSArray{Byte(1), Utf("row"), Null(), Utf("x")}),
          SFSDataWrapper(SFSArray{Byte(1), SFSArray{Int(1), Utf("20270115080000")}, SFSArray{}, Int(0), Int(0)})}) {
        const std::optional<SFSArray> fought = fight(damaged);
        ASSERT_TRUE(fought.has_value());
        for (int element = submit::CompetitionItems; element < submit::CompetitionItems + 4; ++element)
            EXPECT_EQ(Row(*fought).getInt(element), 0);
    }
}

// The shipped rules pay for the last layer of a dungeon whose layers the competition counts: rule 30 for a hero whose
// front lines hold the first city's soldiers, rule 31 for one who leads any of its four kinds, each at least its base.
TEST_F(RealmCompetitions, TheLastLayerOfADungeonEarnsTheShippedRulesItems) {
    info();
    const auto entriesOf = [&](const SFSArray& run) {
        constexpr int kLog = 17; // of a later layer's submit
        constexpr int kType = 3;
        constexpr int kText = 4;
        constexpr int kItemEntry = 70;
        std::vector<std::string> texts;
        for (const Row entry : Row(run).getRows(kLog))
            if (entry.getInt(kType) == kItemEntry)
                texts.push_back(entry.getUtfString(kText));
        return texts;
    };
    hero().troops.clear();
    for (int line = 0; line < 4; ++line)
        hero().troops.push_back({.line = line, .soldierType = kFootman, .count = 10'000});
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero().id), Int(kFirstDungeon)}).error(), 0);
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.s3", layerSubmit(hero())).error(), 0);
    const int layers = world.tables["B_DungeonType"].find(kFirstDungeon)["stages"];
    int items = 0;
    for (int fought = 1; fought < layers; ++fought) {
        ASSERT_EQ(player.sendForCity("attack.dungeon.n.q3", {Long(hero().id), Int(kFirstDungeon), Int(fought)}).error(),
                  0);
        const std::vector<std::string> entries = entriesOf(hero().battle.run);
        if (fought + 1 < layers) {
            EXPECT_TRUE(entries.empty()) << "only the last layer earns";
        } else {
            std::set<int> rules;
            for (const std::string& text : entries) {
                int side = 0, target = 0, count = 0, rule = 0;
                ASSERT_EQ(std::sscanf(text.c_str(), "%d|%d|%d|%d", &side, &target, &count, &rule), 4) << text;
                EXPECT_EQ(side, 0) << text;
                EXPECT_GE(count, rule == 30 ? 2 : 1) << text << ": at least the row's base";
                rules.insert(rule);
                items += count;
            }
            EXPECT_EQ(rules, (std::set<int>{30, 31}));
        }
        ASSERT_EQ(player.sendForCity("attack.dungeon.n.s3", layerSubmit(hero(), fought)).error(), 0);
    }
    EXPECT_EQ(progress(Personal), layers + items) << "each layer, and the last one's items, never the claimed 99s";
}

// A realm that was stopped while its competitions went past starts with the last one announced alone, and goes on
// from it.
TEST(RealmCompetitionsSaved, ThoseThatWentPastWhileTheRealmWasStoppedGoAtTheStart) {
    const ScratchFile file("past-competitions");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(-1)}).error(), 0);
        ASSERT_EQ(realm.world.competitions.competitions.size(), 2u);
    }
    now += Time{10} * 24 * kHour;
    Realm again(options);
    ASSERT_EQ(again.world.competitions.competitions.size(), 1u);
    EXPECT_EQ(again.world.competitions.competitions.front().id, 2);
    Client player(again);
    player.logIn();
    const Reply info = player.send("comp.info", {Long(player.kingdomId), Long(-1)});
    ASSERT_EQ(info.error(), 0);
    EXPECT_EQ(info.body().getRow(1).getInt(Id_), 3) << "the ids go on from the last";
}

// Where only commands change the world, as orrimund-realm serves it, an alliance's standing is summed from the kingdoms
// that won for it, found once rather than by a walk through every kingdom at each read: a member's wins stay its
// alliance's after it leaves, and a win that a refusal gave back counts for no one.
TEST(RealmCompetitionsServed, AnAlliancesStandingComesFromItsWinnersThroughAGiveBack) {
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.changedFromOutside = false;
    Realm realm(options);
    Client leader(realm, "device-of-the-leader-0001");
    Client member(realm, "device-of-the-member-0002");
    for (Client* one : {&leader, &member}) {
        one->logIn();
        one->city().resources[resource::Gold] = 1'000'000;
    }
    const auto standing = [&](Client& one, Id alliance, int column) {
        return one.send("comp.refresh", {Long(one.kingdomId), Long(alliance)}).body().getRow(0).getInt(column);
    };
    // Unkept: what all share grows past what the store can write, so that the commit of the first query, which takes
    // in the realm's run of the battle, fails and it is given back.
    const auto winALayer = [&](Client& one, bool unkept = false) {
        const auto armed = [&]() -> Hero& {
            Hero& hero = one.city().heroes.front();
            hero.troops = {{.line = 0, .soldierType = kFootman, .count = 20}};
            return hero;
        };
        if (unkept) {
            realm.world.competitions.entries.resize(40'000);
            EXPECT_NE(one.sendForCity("attack.dungeon.e.q3", {Long(armed().id), Int(kFirstDungeon)}).error(), 0);
            const Competition& running = *currentCompetition(realm.world, now);
            EXPECT_EQ(kingdomProgress(realm.world, realm.tables, running, kPersonalPart, one.kingdomId), 0);
            EXPECT_EQ(allianceProgress(realm.world, realm.tables, running, *allianceOf(realm.world, one.kingdomId)),
                      standing(leader, allianceIdOf(realm.world, one.kingdomId), Alliance_))
                << "the win given back counts for no one";
        }
        Hero& hero = armed();
        EXPECT_EQ(one.sendForCity("attack.dungeon.e.q3", {Long(hero.id), Int(kFirstDungeon)}).error(), 0);
        const int error = one.sendForCity("attack.dungeon.e.s3", layerSubmit(hero)).error();
        one.sendForCity("attack.dungeon.exit", {Long(hero.id)});
        return error;
    };

    const Reply founded = leader.send("guild.create", {Long(leader.kingdomId), Utf("Our Own"), Utf(" ")});
    ASSERT_EQ(founded.error(), 0);
    const Id oath = founded.body().getRow(0).getLong(0);
    ASSERT_EQ(leader.send("guild.admin.invite", {Long(leader.kingdomId), Long(oath), Long(member.kingdomId)}).error(),
              0);
    ASSERT_EQ(member.send("guild.join", {Long(member.kingdomId), Long(oath)}).error(), 0);
    ASSERT_EQ(winALayer(leader), 0);
    ASSERT_EQ(standing(leader, oath, Alliance_), 1);

    ASSERT_EQ(winALayer(member, true), 0) << "the member's first win, given back once";
    ASSERT_EQ(winALayer(member), 0);
    EXPECT_EQ(standing(leader, oath, Alliance_), 3);
    ASSERT_EQ(member.send("guild.leave", {Long(member.kingdomId), Long(oath)}).error(), 0);
    EXPECT_EQ(standing(leader, oath, Alliance_), 3) << "what it won while a member";
    EXPECT_EQ(standing(member, -1, Personal), 2);
    EXPECT_EQ(realm.world.competitionWinners.builds, 1U) << "found once";
}

// A world saved when every kingdom's part in the competitions was a list in the world's own row: at the start each part
// goes to its kingdom, and the row keeps only that of a kingdom that is not there, until its competition is past.
TEST(RealmCompetitionsSaved, EntriesInAnOlderSaveGoToTheirKingdoms) {
    const ScratchFile file("competition-entries");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    constexpr Id kAway = 900'000; // no kingdom bears it, as when a kingdom's row is set aside
    Id ruler = 0;
    Time past = 0;
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        ruler = player.kingdomId;
        ASSERT_EQ(player.send("comp.info", {Long(ruler), Long(-1)}).error(), 0);
        const int running = currentCompetition(realm.world, now)->id;
        past = currentCompetition(realm.world, now)->displayEnd;
        realm.world.competitions.entries = {
            {.kingdom = kAway, .competition = running, .counts = {{target::DungeonLayer, 5}}},
            {.kingdom = ruler, .competition = running, .counts = {{target::DungeonLayer, 3}}, .claimed = true}};
        ASSERT_EQ(player.send("comp.refresh", {Long(ruler), Long(-1)}).error(), 0);
    }
    {
        Realm again(options);
        ASSERT_EQ(again.world.competitions.entries.size(), 1U);
        EXPECT_EQ(again.world.competitions.entries.front().kingdom, kAway) << "it waits for its kingdom";
        Client player(again);
        player.logIn();
        const Reply standing = player.send("comp.refresh", {Long(ruler), Long(-1)});
        ASSERT_EQ(standing.error(), 0);
        EXPECT_EQ(standing.body().getRow(0).getInt(Personal), 3);
        EXPECT_EQ(standing.body().getRow(0).getInt(PersonalClaimed), 1);
    }
    const std::optional<World> saved = Store::read(file);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->competitions.entries.size(), 1U) << "the world's own row as written";
    ASSERT_EQ(saved->accounts.size(), 1U);
    ASSERT_EQ(saved->accounts.front().kingdoms.front().competitions.size(), 1U) << "the kingdom's";
    now = past;
    const Realm later(options);
    EXPECT_TRUE(later.world.competitions.entries.empty()) << "until its competition is past";
}

// A world saved when the alliances kept their enemies and shared prizes in the world's own row: at the start those of
// an alliance that lives go to its row, and those of one that ended go.
TEST(RealmCompetitionsSaved, TheEnemiesOfAnAllianceThatEndedGoAtTheStart) {
    const ScratchFile file("ended-rivalries");
    const Time now = 1'800'000'000; // the clock reads it
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    AllianceRivalry living;
    Id ended = 0;
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        const auto& alliances = realm.world.allianceBook.alliances;
        ASSERT_GE(alliances.size(), 2U);
        ended = realm.world.newId();
        living = {.alliance = alliances[0].id, .enemies = {alliances[1].id, kNoAlliance}, .shared = {1}};
        realm.world.competitions.rivalries = {{.alliance = ended, .enemies = {alliances[0].id, kNoAlliance}}, living};
        ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(-1)}).error(), 0);
    }
    const Realm again(options);
    EXPECT_TRUE(again.world.competitions.rivalries.empty()) << "of alliance " << ended;
    const Alliance* kept = findAlliance(again.world, living.alliance);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->enemies, living.enemies) << "the living alliance's, in its own row";
    EXPECT_EQ(kept->sharedPrizes, living.shared);
}

// A realm whose rules give four items for the last layer of a dungeon that counts for the competition counts them as
// its own run earned them, beside the layers won.
TEST(RealmCompetitionDungeons, ALastLayerEarnsTheItemsOfTheRealmsRun) {
    const std::filesystem::path tables =
        std::filesystem::path(testing::TempDir()) / ("competition-rules-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tables);
    std::filesystem::copy(sourceDir() + "/content/tables", tables, std::filesystem::copy_options::recursive);
    {
        // Rule 30 of the dungeons' set for dungeons of both parts: four items to a hero of any level, every time.
        std::ofstream rules(tables / "B_CompetitionRule.tsv");
        rules << "id:int";
        for (int column = 1; column <= 20; ++column)
            rules << "\tc" << column << ":int";
        rules << "\n1";
        for (int value : {30, 3, 2, 1, 0, 4, 0, 0, 99, 0, 1, 0, 9, 100, 0, 0, 0, 0, 0, 0})
            rules << '\t' << value;
        rules << '\n';
    }
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.tablesFolder = tables;
    Realm world(options);
    Client player{world};
    player.logIn();
    Hero& hero = player.city().heroes.front();
    hero.troops.clear();
    for (int line = 0; line < 4; ++line)
        hero.troops.push_back({.line = line, .soldierType = kFootman, .count = 10'000});
    player.city().resources[resource::Gold] = 1'000'000;
    ASSERT_EQ(player.send("comp.info", {Long(player.kingdomId), Long(-1)}).error(), 0);

    const auto itemEntries = [&] {
        constexpr int kLog = 17; // of a later layer's submit
        constexpr int kType = 3;
        constexpr int kText = 4;
        constexpr int kItemEntry = 70;
        std::vector<std::string> texts;
        for (const Row entry : Row(hero.battle.run).getRows(kLog))
            if (entry.getInt(kType) == kItemEntry)
                texts.push_back(entry.getUtfString(kText));
        return texts;
    };
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.q3", {Long(hero.id), Int(kFirstDungeon)}).error(), 0);
    ASSERT_EQ(player.sendForCity("attack.dungeon.e.s3", layerSubmit(hero)).error(), 0);
    const int layers = world.tables["B_DungeonType"].find(kFirstDungeon)["stages"];
    for (int fought = 1; fought < layers; ++fought) {
        ASSERT_EQ(player.sendForCity("attack.dungeon.n.q3", {Long(hero.id), Int(kFirstDungeon), Int(fought)}).error(),
                  0);
        const std::vector<std::string> earned =
            fought + 1 < layers ? std::vector<std::string>{} : std::vector<std::string>{"0|2|4|30"};
        EXPECT_EQ(itemEntries(), earned) << "only the last layer earns, for both targets alike";
        ASSERT_EQ(player.sendForCity("attack.dungeon.n.s3", layerSubmit(hero, fought)).error(), 0);
    }
    const Reply standing = player.send("comp.refresh", {Long(player.kingdomId), Long(-1)});
    EXPECT_EQ(standing.body().getRow(0).getInt(Personal), layers + 4) << "each layer, and the last one's four items";
    std::filesystem::remove_all(tables);
}

} // namespace
