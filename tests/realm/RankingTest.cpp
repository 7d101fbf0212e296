#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;

class RealmRankings : public testing::Test {
protected:
    static Options seeded() {
        Options options = realmOptions();
        options.seed = 7;
        options.clock = [] { return kStart; };
        return options;
    }

    RealmRankings() { player.logIn(); }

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
// the realm seconds a page. A thousand of them are ranked in well under a second, even in a build without
// optimisation; weighing each against all took over two.
TEST_F(RealmRankings, ManyAlliancesAreRankedWithoutWeighingEachAgainstAll) {
    constexpr int kAlliances = 1000;
    constexpr int kMembers = 3;
    World& world = realm.world;
    Id id = 70'000'000; // above the seeded alliances' ids
    for (int number = 0; number < kAlliances; ++number) {
        Alliance& alliance = world.allianceBook.alliances.emplace_back(
            Alliance{.id = ++id, .zone = 1, .name = "Band " + std::to_string(number), .founded = number});
        for (int member = 0; member < kMembers; ++member) {
            Account& account = world.accounts.emplace_back(Account{.name = "member" + std::to_string(++id)});
            account.kingdoms.push_back({.id = ++id, .zone = 1, .warMedals = (number * 7 + member) % 500});
            account.kingdoms.back().cities.push_back({.id = ++id});
            alliance.members.push_back({.kingdom = id - 1});
        }
    }
    ASSERT_EQ(player.send("country.info.refresh", {Long(player.kingdomId)}).error(), 0); // the store takes them in
    const auto started = std::chrono::steady_clock::now();
    const Reply reply = player.send("rank.guild", {Long(player.kingdomId), Int(20), Int(1)});
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(reply.error(), 0);
    const Rows rows = reply.body().getRows(0);
    ASSERT_EQ(rows.size(), 20);
    for (int place = 0; place < rows.size(); ++place)
        EXPECT_EQ(rows[place].getInt(8), place + 1);
    EXPECT_GT(reply.body().getInt(1), kAlliances);
    EXPECT_LT(took, std::chrono::seconds(1));
}

// The ranking is drawn up once and read by the requests after it; a change to what it ranks on is seen at once.
TEST_F(RealmRankings, TheKingdomRankingIsDrawnOnceAndDrawnAgainAfterAChange) {
    const auto ownRank = [&] { return player.send("rank.country2", {Long(player.kingdomId)}).body().getInt(1); };
    player.kingdom().warMedals = 1'000'000;
    ASSERT_EQ(ownRank(), 1);
    const std::uint64_t drawnAt = realm.world.drawings.kingdomRankings.at(player.kingdom().zone).drawnAt;
    for (int request = 0; request < 20; ++request)
        ASSERT_EQ(ownRank(), 1);
    EXPECT_EQ(realm.world.drawings.kingdomRankings.at(player.kingdom().zone).drawnAt, drawnAt)
        << "requests that change nothing read the ranking already drawn";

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

} // namespace

// The alliance list reads the ranking drawn up for the world as it is, and the order follows a change at once.
TEST_F(RealmRankings, TheAllianceListReadsTheDrawnRankingAndFollowsAChangeAtOnce) {
    const int size = realm.tables.setting(71);
    const auto listed = [&] {
        const Reply reply = player.send("guild.info.list", {Long(player.kingdomId), Int(size), Int(1)});
        EXPECT_EQ(reply.error(), 0);
        std::vector<Id> ids;
        const Rows rows = reply.body().getRows(1);
        for (int at = 0; at < rows.size(); ++at)
            ids.push_back(rows[at].getLong(0));
        return ids;
    };
    const std::vector<Id> before = listed();
    ASSERT_GE(before.size(), 2);
    const std::uint64_t drawnAt = realm.world.drawings.allianceRanksDrawnAt;
    ASSERT_NE(drawnAt, Drawings::kNever) << "the list is drawn from the ranking";
    for (int request = 0; request < 5; ++request)
        ASSERT_EQ(listed(), before);
    EXPECT_EQ(realm.world.drawings.allianceRanksDrawnAt, drawnAt) << "lists that change nothing read the drawing";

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
    EXPECT_NE(realm.world.drawings.allianceRanksDrawnAt, drawnAt) << "drawn again after the change";
}
