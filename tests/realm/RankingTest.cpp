#include "realm/world/Alliances.h"
#include "realm/world/ZoneKingdoms.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;

struct RealmRankings : testing::Test {
    static Options seeded() {
        Options options = realmOptions();
        options.seed = 7;
        options.clock = [] { return kStart; };
        return options;
    }

    RealmRankings() { player.logIn(); }

    static constexpr int kManyAlliances = 1000;

    // A thousand alliances of three members each in the first zone, their medals spread, which the store takes in.
    void addManyAlliances() {
        constexpr int kMembers = 3;
        World& world = realm.world;
        Id id = 70'000'000; // above the seeded alliances' ids
        for (int number = 0; number < kManyAlliances; ++number) {
            Alliance& alliance = world.allianceBook.alliances.emplace_back(
                Alliance{.id = ++id, .zone = 1, .name = "Band " + std::to_string(number), .founded = number});
            for (int member = 0; member < kMembers; ++member) {
                Account& account = world.accounts.emplace_back(Account{.name = "member" + std::to_string(++id)});
                account.kingdoms.push_back({.id = ++id, .zone = 1, .warMedals = (number * 7 + member) % 500});
                account.kingdoms.back().cities.push_back({.id = ++id});
                alliance.members.push_back({.kingdom = id - 1});
            }
        }
        ASSERT_EQ(player.send("country.info.refresh", {Long(player.kingdomId)}).error(), 0);
    }

    Realm realm{seeded()};
    Client player{realm};
};

TEST_F(RealmRankings, KingdomsRankByWarMedalsAndThePlayerLearnsItsPlace) {
    player.kingdom().warMedals = 1'000'000;
    const Reply reply = player.send("rank.country2", {Long(player.kingdomId)});
    ASSERT_EQ(reply.error(), 0);
    const Rows rows = reply.body().getRows(0);
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows[0].getLong(0), player.kingdomId);
    EXPECT_EQ(reply.body().getInt(1), 1);
    for (int place = 1; place < rows.size(); ++place) {
        EXPECT_EQ(rows[place].getInt(6), place + 1);
        EXPECT_GE(rows[place - 1].getInt(7), rows[place].getInt(7)) << "the most war medals first";
    }

    // Fallen to the bottom, the player still hears its place, beyond the rows shown.
    player.kingdom().warMedals = -1;
    const Reply low = player.send("rank.country2", {Long(player.kingdomId)});
    EXPECT_EQ(low.body().getInt(1), static_cast<int>(realm.world.rivals.size()) + 1);
}

// Among some thousands of kingdoms, many of them level, the player hears the place that counting them all would give,
// wherever its war medals put it, and the first fifty in their order.
TEST_F(RealmRankings, APlaceAmongThousandsIsTheOneThatCountingThemWouldGive) {
    const int zone = player.kingdom().zone;
    for (int number = 0; number < 3'000; ++number)
        addKingdom(realm.world, "ranked" + std::to_string(number), zone, "Ranked " + std::to_string(number),
                   number % 97 * 10);
    for (const int medals : {-1, 0, 5, 10, 480, 481, 960, 970, 1'000'000}) {
        SCOPED_TRACE(medals);
        player.kingdom().warMedals = medals;
        const Reply reply = player.send("rank.country2", {Long(player.kingdomId)});
        ASSERT_EQ(reply.error(), 0);
        const Rankings::KingdomRanking& ranking = rankedKingdoms(realm.world, zone);
        std::vector<Rankings::KingdomStanding> counted;
        counted.reserve(ranking.standings.size());
        for (const auto& [id, standing] : ranking.standings)
            counted.push_back(standing);
        std::sort(counted.begin(), counted.end());
        const auto own = std::ranges::find(counted, player.kingdomId, &Rankings::KingdomStanding::id);
        ASSERT_NE(own, counted.end());
        EXPECT_EQ(reply.body().getInt(1), own - counted.begin() + 1);
        const Rows rows = reply.body().getRows(0);
        ASSERT_EQ(rows.size(), 50);
        for (int place = 0; place < rows.size(); ++place)
            EXPECT_EQ(rows[place].getLong(0), counted[static_cast<std::size_t>(place)].id) << place;
    }
}

TEST_F(RealmRankings, AlliancesRankByTheirMembersMedalsAPageAtATime) {
    const Reply reply = player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(1)});
    ASSERT_EQ(reply.error(), 0);
    const Rows rows = reply.body().getRows(0);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(reply.body().getInt(1), rows.size());
    for (int place = 0; place < rows.size(); ++place)
        EXPECT_EQ(rows[place].getInt(8), place + 1);
    EXPECT_FALSE(reply.body().getRow(2)) << "the player is in no alliance";
    EXPECT_TRUE(player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(2)}).body().getRows(0).empty());
}

TEST_F(RealmRankings, ACallerAsksOnlyForItsOwnKingdomAndTheRealmsPageSize) {
    EXPECT_NE(player.send("rank.country2", {Long(player.kingdomId + 1)}).error(), 0);
    EXPECT_EQ(player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(1)}).error(), 0);
    EXPECT_NE(player.send("rank.guild", {Long(player.kingdomId), Int(500), Int(1)}).error(), 0);
    EXPECT_NE(player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(0)}).error(), 0);
}

// Each rank once weighed every other alliance by points found by walking every account: hundreds of alliances took
// the realm seconds a page, as it summed every alliance's points once for each. A page of a thousand sums each about
// once.
TEST_F(RealmRankings, ManyAlliancesAreRankedWithoutWeighingEachAgainstAll) {
    ASSERT_NO_FATAL_FAILURE(addManyAlliances());
    World& world = realm.world;
    const std::uint64_t summed = world.rankings.alliancesSummed;
    const Reply reply = player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(1)});
    ASSERT_EQ(reply.error(), 0);
    const Rows rows = reply.body().getRows(0);
    ASSERT_EQ(rows.size(), 20);
    for (int place = 0; place < rows.size(); ++place)
        EXPECT_EQ(rows[place].getInt(8), place + 1);
    EXPECT_GT(reply.body().getInt(1), kManyAlliances);
    EXPECT_LE(world.rankings.alliancesSummed - summed, 3 * world.allianceBook.alliances.size())
        << "each alliance's points summed a few times, not once for every other";
}

// The ranking is made once and read by the requests after it; a change to what it ranks on is seen at once.
TEST_F(RealmRankings, TheKingdomRankingIsMadeOnceAndAgainAfterAChange) {
    const auto ownRank = [&] { return player.send("rank.country2", {Long(player.kingdomId)}).body().getInt(1); };
    player.kingdom().warMedals = 1'000'000;
    ASSERT_EQ(ownRank(), 1);
    const std::uint64_t rankedAt = realm.world.rankings.kingdomRankings.at(player.kingdom().zone).rankedAt;
    for (int request = 0; request < 20; ++request)
        ASSERT_EQ(ownRank(), 1);
    EXPECT_EQ(realm.world.rankings.kingdomRankings.at(player.kingdom().zone).rankedAt, rankedAt)
        << "requests that change nothing read the ranking already made";

    // A rival's score passes the player's by a building raised, its medals equal.
    Kingdom& rival = realm.world.rivals.front();
    ASSERT_EQ(rival.zone, player.kingdom().zone);
    ASSERT_FALSE(rival.cities.empty());
    rival.warMedals = 1'000'000;
    player.kingdom().warMedals = 1'000'000;
    rival.cities.front().buildings.push_back({.level = 1'000, .size = 2});
    EXPECT_EQ(ownRank(), 2);
    const Reply reply = player.send("rank.country2", {Long(player.kingdomId)});
    const Rows rows = reply.body().getRows(0);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].getLong(0), rival.id);
    EXPECT_EQ(rows[1].getLong(0), player.kingdomId);
}

// Alliances of equal points stand by age, and those of one age by id; each zone ranks its own. Every reader of a
// rank, row by row or list by list, finds the same places, and a read sees a change made since the last command.
TEST_F(RealmRankings, EveryReaderFindsTheSamePlacesAmongTiesAndSeesAChangeAtOnce) {
    World& world = realm.world;
    const int zone = player.kingdom().zone;
    world.allianceBook.alliances.clear();
    Id id = 80'000'000;
    const auto found = [&](int allianceZone, std::int64_t founded, const std::vector<int>& medals) -> Id {
        Alliance& alliance = world.allianceBook.alliances.emplace_back(
            Alliance{.id = ++id, .zone = allianceZone, .name = "Band " + std::to_string(id), .founded = founded});
        for (const int each : medals) {
            Account& account = world.accounts.emplace_back(Account{.name = "member" + std::to_string(++id)});
            account.kingdoms.push_back({.id = ++id, .zone = allianceZone, .warMedals = each});
            account.kingdoms.back().cities.push_back({.id = ++id});
            alliance.members.push_back({.kingdom = id - 1});
        }
        return alliance.id;
    };
    const Id fifty = found(zone, 10, {20, 30});
    const Id olderFifty = found(zone, 5, {50});
    const Id olderFiftyLater = found(zone, 5, {50});
    const Id eighty = found(zone, 20, {80});
    const Id empty = found(zone, 1, {});
    const Id elsewhere = found(zone + 1, 10, {50});
    const std::vector<std::pair<Id, int>> expected{{eighty, 1}, {olderFifty, 2}, {olderFiftyLater, 3},
                                                   {fifty, 4},  {empty, 5},      {elsewhere, 1}};
    player.kingdom().warMedals = 0;
    ASSERT_EQ(player.send("country.info.refresh", {Long(player.kingdomId)}).error(), 0); // the store takes them in

    const auto candidates = [&] {
        const Reply reply = player.send("guild.info.list3", {Long(player.kingdomId), Int(20)});
        EXPECT_EQ(reply.error(), 0);
        std::vector<std::pair<Id, int>> listed;
        const Rows rows = reply.body().getRows(1);
        listed.reserve(rows.size());
        for (int at = 0; at < rows.size(); ++at)
            listed.emplace_back(rows[at].getLong(0), rows[at].getInt(8));
        return listed;
    };
    EXPECT_EQ(candidates(), std::vector(expected.begin(), expected.end() - 1)) << "the zone's own, first first";
    const std::uint64_t rankedAt = world.rankings.alliancesRankedAt;
    EXPECT_NE(rankedAt, Rankings::kNever) << "the candidates are read from the kept ranking";
    EXPECT_EQ(candidates(), std::vector(expected.begin(), expected.end() - 1));
    EXPECT_EQ(world.rankings.alliancesRankedAt, rankedAt) << "a second list reads the same ranking";
    for (const auto& [alliance, rank] : expected) {
        SCOPED_TRACE(alliance);
        EXPECT_EQ(rankOf(world, *findAlliance(world, alliance)), rank);
        EXPECT_EQ(keptRankOf(world, alliance), rank);
    }

    // The player joins the alliance of fifty points in fourth place, bringing none, and its rows say so.
    const auto ownRank = [&] {
        const Reply reply = player.send("country.info.refresh", {Long(player.kingdomId)});
        EXPECT_EQ(reply.error(), 0);
        return reply.body().getRow(0).getInt(5);
    };
    findAlliance(world, fifty)->members.push_back({.kingdom = player.kingdomId});
    EXPECT_EQ(ownRank(), 4);

    // Its medals lift it to the top: a read in the same command, before anything is kept, sees it.
    player.kingdom().warMedals = 31;
    EXPECT_EQ(rankOf(world, *findAlliance(world, fifty)), 1);
    EXPECT_EQ(ownRank(), 1);
    EXPECT_EQ(candidates(),
              (std::vector<std::pair<Id, int>>{{eighty, 2}, {olderFifty, 3}, {olderFiftyLater, 4}, {empty, 5}}));
}

// Two members near the largest count lead their zone: their medals are summed in full, and shown as the largest.
TEST_F(RealmRankings, MembersNearTheLargestCountLeadTheirZoneAndShowTheLargest) {
    World& world = realm.world;
    Alliance& alliance = world.allianceBook.alliances.emplace_back(
        Alliance{.id = 90'000'000, .zone = player.kingdom().zone, .name = "Hoarders", .founded = 1'000'000'000});
    Id id = 90'000'000;
    for (int member = 0; member < 2; ++member) {
        Account& account = world.accounts.emplace_back(Account{.name = "hoarder" + std::to_string(++id)});
        account.kingdoms.push_back({.id = ++id, .zone = alliance.zone, .warMedals = INT_MAX - member});
        account.kingdoms.back().cities.push_back({.id = ++id});
        alliance.members.push_back({.kingdom = id - 1});
    }
    const Reply reply = player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(1)});
    ASSERT_EQ(reply.error(), 0);
    const Row first = reply.body().getRows(0)[0];
    EXPECT_EQ(first.getLong(0), alliance.id);
    EXPECT_EQ(first.getInt(3), INT_MAX);
    EXPECT_EQ(first.getInt(8), 1);
    EXPECT_EQ(rankOf(world, world.allianceBook.alliances.back()), 1);
}

// A thousand alliances, each one's rank read on its own as the rows of a thousand answers read them: weighing each
// against all summed a million alliances' points and took seconds; a ranking made once sums each about twice, once
// for the ranking and once to see that it still stands as ranked.
TEST_F(RealmRankings, ManyAlliancesRanksReadOneByOneDoNotWeighEachAgainstAll) {
    ASSERT_NO_FATAL_FAILURE(addManyAlliances());
    World& world = realm.world;
    const std::uint64_t summed = world.rankings.alliancesSummed;
    std::vector<int> ranks;
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (alliance.zone == 1)
            ranks.push_back(rankOf(world, alliance));
    std::ranges::sort(ranks);
    for (std::size_t at = 0; at < ranks.size(); ++at)
        ASSERT_EQ(ranks[at], static_cast<int>(at) + 1) << "one place each";
    EXPECT_GT(ranks.size(), kManyAlliances);
    EXPECT_LE(world.rankings.alliancesSummed - summed, 3 * world.allianceBook.alliances.size())
        << "each alliance's points summed a few times, not once for every other";
}

} // namespace

// The alliance list reads the ranking kept for the world as it is, and the order follows a change at once.
TEST_F(RealmRankings, TheAllianceListReadsTheKeptRankingAndFollowsAChangeAtOnce) {
    const int size = realm.tables.setting(71);
    const auto listed = [&] {
        const Reply reply = player.send("guild.info.list", {Long(player.kingdomId), Int(size), Int(1)});
        EXPECT_EQ(reply.error(), 0);
        std::vector<Id> ids;
        const Rows rows = reply.body().getRows(1);
        ids.reserve(rows.size());
        for (int at = 0; at < rows.size(); ++at)
            ids.push_back(rows[at].getLong(0));
        return ids;
    };
    const std::vector<Id> before = listed();
    ASSERT_GE(before.size(), 2);
    const std::uint64_t rankedAt = realm.world.rankings.alliancesRankedAt;
    ASSERT_NE(rankedAt, Rankings::kNever) << "the list is read from the kept ranking";
    for (int request = 0; request < 5; ++request)
        ASSERT_EQ(listed(), before);
    EXPECT_EQ(realm.world.rankings.alliancesRankedAt, rankedAt) << "lists that change nothing read the kept ranking";

    // The last alliance's member wins medals enough to lead the zone.
    const Alliance* last = findAlliance(realm.world, before.back());
    ASSERT_TRUE(last && !last->members.empty());
    Kingdom* member = findKingdom(realm.world, last->members.front().kingdom);
    ASSERT_TRUE(member);
    member->warMedals = 1'000'000;
    const std::vector<Id> after = listed();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front(), before.back());
    EXPECT_TRUE(std::equal(after.begin() + 1, after.end(), before.begin())) << "the others keep their order";
    EXPECT_NE(realm.world.rankings.alliancesRankedAt, rankedAt) << "ranked again after the change";
}

namespace {

// A realm whose clock the test moves, with so many alliances of the player's zone added from outside, each with
// members of its own whose medals the test sets; and the zone's ranking as a full sort of its alliances finds it.
struct RankedZone {
    explicit RankedZone(int alliances) {
        player.logIn();
        for (int number = 0; number < alliances; ++number)
            add(1 + number % 3, number % 7);
        EXPECT_EQ(refresh(), 0); // the store takes them in
    }

    int refresh() { return player.send("country.info.refresh", {Long(player.kingdomId)}).error(); }

    Kingdom& newMember(Alliance& alliance, int medals) {
        World& world = realm.world;
        Account& account = world.accounts.emplace_back(Account{.name = "member" + std::to_string(world.newId())});
        Kingdom& kingdom =
            account.kingdoms.emplace_back(Kingdom{.id = world.newId(), .zone = zone(), .warMedals = medals});
        kingdom.cities.push_back({.id = world.newId()});
        alliance.members.push_back({.kingdom = kingdom.id});
        return kingdom;
    }
    Alliance& add(int members, int medals) {
        World& world = realm.world;
        const Id id = world.newId();
        // Some founded at one moment, so that the older-first rule and the ids break ties.
        Alliance& alliance = world.allianceBook.alliances.emplace_back(
            Alliance{.id = id, .zone = zone(), .name = "Band " + std::to_string(id), .founded = kStart - id % 5});
        for (int member = 0; member < members; ++member)
            newMember(alliance, (medals * 13 + member * 7) % 40);
        return world.allianceBook.alliances.back();
    }
    int zone() { return player.kingdom().zone; }

    // The zone's alliances as a sort of all of them finds them, the first first.
    std::vector<Id> sorted() {
        const World& world = realm.world;
        std::vector<std::tuple<std::int64_t, std::int64_t, Id>> standings;
        for (const Alliance& alliance : world.allianceBook.alliances) {
            if (alliance.zone != zone())
                continue;
            std::int64_t points = 0;
            for (const AllianceMember& member : alliance.members)
                if (const Kingdom* kingdom = findKingdom(world, member.kingdom))
                    points += kingdom->warMedals;
            standings.emplace_back(-points, alliance.founded, alliance.id);
        }
        std::ranges::sort(standings);
        std::vector<Id> ids;
        ids.reserve(standings.size());
        for (const auto& standing : standings)
            ids.push_back(std::get<2>(standing));
        return ids;
    }
    // Every page of the alliance ranking, each row's rank checked against its place.
    std::vector<Id> paged() {
        const int size = realm.tables.setting(83);
        std::vector<Id> ids;
        for (int page = 1;; ++page) {
            const Reply reply = player.send("rank.guild", {Long(player.kingdomId), Int(size), Int(page)});
            EXPECT_EQ(reply.error(), 0);
            const Rows rows = reply.body().getRows(0);
            for (int at = 0; at < rows.size(); ++at) {
                ids.push_back(rows[at].getLong(0));
                EXPECT_EQ(rows[at].getInt(8), static_cast<int>(ids.size()));
            }
            if (rows.size() < size) {
                EXPECT_EQ(reply.body().getInt(1), static_cast<int>(ids.size())) << "the count of all";
                return ids;
            }
        }
    }

    Time now = kStart;
    Realm realm{realmOptionsAt(now)};
    Client player{realm};
};

// A pass of the alliances' time, a member's gold, an alliance's description: changes that move no alliance's points
// move none in the ranking, which is not sorted again; a member's medals move its alliance alone.
TEST(AllianceRankingOrder, AChangeThatMovesNoStandingMovesNothing) {
    RankedZone zone(300);
    const std::vector<Id> before = zone.paged();
    ASSERT_EQ(before, zone.sorted());
    const Rankings& rankings = zone.realm.world.rankings;
    const std::uint64_t placed = rankings.alliancesPlaced;

    zone.now += 1;
    ASSERT_EQ(zone.refresh(), 0);
    Alliance& some = *findAlliance(zone.realm.world, before[100]);
    findKingdom(zone.realm.world, some.members.front().kingdom)->cities.front().resources[resource::Gold] += 5;
    findAlliance(zone.realm.world, before[200])->description = "Of the marshes";
    ASSERT_EQ(zone.refresh(), 0);
    EXPECT_EQ(zone.paged(), before);
    EXPECT_EQ(rankings.alliancesPlaced, placed) << "no standing moved";

    findKingdom(zone.realm.world, some.members.front().kingdom)->warMedals += 1'000'000;
    const std::vector<Id> after = zone.paged();
    EXPECT_EQ(after.front(), some.id);
    EXPECT_EQ(after, zone.sorted());
    EXPECT_EQ(rankings.alliancesPlaced, placed + 1) << "one alliance moved";
}

// The ranking kept in order agrees with a sort of every alliance after each of many random changes: medals won and
// lost, members moving between alliances, alliances founded and ended, many at once, and commands refused between.
TEST(AllianceRankingOrder, TheKeptOrderAgreesWithAFullSortAfterRandomChanges) {
    RankedZone zone(80);
    World& world = zone.realm.world;
    std::mt19937 random(76);
    const auto any = [&](std::size_t count) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
    };
    const auto anyAdded = [&]() -> Alliance& {
        auto& alliances = world.allianceBook.alliances;
        return alliances[alliances.size() - 1 - any(std::min<std::size_t>(alliances.size(), 80))];
    };
    const auto anyMember = [&]() -> Kingdom* {
        const Alliance& alliance = anyAdded();
        return alliance.members.empty() ? nullptr
                                        : findKingdom(world, alliance.members[any(alliance.members.size())].kingdom);
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const int changes = round % 10 == 9 ? 200 : 1 + static_cast<int>(any(3));
        for (int change = 0; change < changes; ++change)
            switch (any(5)) {
            case 0:
            case 1:
                if (Kingdom* member = anyMember())
                    member->warMedals = static_cast<int>(any(60));
                break;
            case 2: { // a member moves to another alliance
                Alliance& from = anyAdded();
                Alliance& to = anyAdded();
                if (&from != &to && from.members.size() > 1) {
                    to.members.push_back(from.members.back());
                    from.members.pop_back();
                }
                break;
            }
            case 3: zone.add(1 + static_cast<int>(any(3)), static_cast<int>(any(7))); break;
            case 4: {
                const Id ended = anyAdded().id;
                erase_if(world.allianceBook.alliances, [&](const Alliance& one) { return one.id == ended; });
                break;
            }
            }
        ASSERT_EQ(zone.refresh(), 0);
        if (round % 7 == 6) // which gives back all that the store holds, to be ranked anew
            EXPECT_NE(zone.player.send("rank.guild", {Long(zone.player.kingdomId), Int(20), Int(0)}).error(), 0);
        const std::vector<Id> expected = zone.sorted();
        ASSERT_EQ(zone.paged(), expected);
        for (int sample = 0; sample < 5; ++sample) {
            const std::size_t at = any(expected.size());
            EXPECT_EQ(rankOf(world, *findAlliance(world, expected[at])), static_cast<int>(at) + 1);
        }
    }
}

} // namespace
