#include "realm/state/SaveFile.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"

#include <set>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;

Options seeded(std::uint64_t seed, const std::filesystem::path& saveFile = {}) {
    Options options = realmOptions(saveFile);
    options.seed = seed;
    options.clock = [] { return kStart; };
    return options;
}

TEST(RealmAlliances, TheRivalsKeepAFewAlliancesGrownFromTheSeed) {
    const Realm first(seeded(7));
    const Realm again(seeded(7));
    const Realm other(seeded(8));
    EXPECT_TRUE(first.world.allianceBook == again.world.allianceBook);
    EXPECT_FALSE(first.world.allianceBook == other.world.allianceBook);

    const auto& alliances = first.world.allianceBook.alliances;
    ASSERT_EQ(alliances.size(), first.tables["R_Alliance"].records().size());
    std::set<Id> members;
    std::set<std::string> names;
    for (const Alliance& alliance : alliances) {
        names.insert(alliance.name);
        ASSERT_FALSE(alliance.members.empty());
        EXPECT_EQ(alliance.members.front().kingdom, alliance.leader);
        EXPECT_TRUE(alliance.members.front().manager) << "the leader manages";
        for (const AllianceMember& member : alliance.members) {
            EXPECT_TRUE(members.insert(member.kingdom).second) << "no kingdom in two alliances";
            ASSERT_NE(findRival(const_cast<World&>(first.world), member.kingdom), nullptr);
            EXPECT_EQ(allianceIdOf(first.world, member.kingdom), alliance.id);
        }
    }
    EXPECT_EQ(names.size(), alliances.size()) << "no two share a name";
}

TEST(RealmAlliances, ASavedWorldKeepsItsAlliancesAndAnOlderSaveGrowsThem) {
    const auto file = std::filesystem::path(testing::TempDir()) / "alliances-save";
    std::filesystem::remove(file);
    AllianceBook book;
    {
        Realm realm(seeded(7, file));
        book = realm.world.allianceBook;
        realm.world.allianceBook.alliances.front().description = "Ours";
        book.alliances.front().description = "Ours";
        ASSERT_TRUE(saveWorld(file, realm.world));
    }
    EXPECT_TRUE(Realm(seeded(99, file)).world.allianceBook == book) << "whatever the seed";

    World older = loadWorld(file);
    older.allianceBook = {};
    ASSERT_TRUE(saveWorld(file, older));
    const Realm grown(seeded(99, file));
    EXPECT_TRUE(grown.world.allianceBook == Realm(seeded(7)).world.allianceBook) << "from the rivals' seed";
    EXPECT_TRUE(loadWorld(file).allianceBook.seeded) << "and saved at once";
}

// The player stands in the first seeded alliance, beside its rivals.
class RealmAlliance : public testing::Test {
protected:
    RealmAlliance() { player.logIn(); }

    Alliance& first() { return realm.world.allianceBook.alliances.front(); }
    void join(Alliance& alliance) { alliance.members.push_back({.kingdom = player.kingdomId, .joined = kStart}); }
    Reply ownAlliance(Id believed) {
        return player.send("country.info.guild", {Long(player.kingdomId), Long(believed)});
    }

    Realm realm{seeded(7)};
    Client player{realm};
};

TEST_F(RealmAlliance, TheKingdomsOwnAllianceIsToldWithItsDetail) {
    const Reply none = ownAlliance(-1);
    ASSERT_EQ(none.error(), 0);
    EXPECT_FALSE(none.body().getRow(0)) << "no alliance";

    join(first());
    const Reply own = ownAlliance(first().id);
    ASSERT_EQ(own.error(), 0);
    const Row membership = own.body().getRow(0);
    EXPECT_EQ(membership.getLong(0), first().id);
    EXPECT_EQ(membership.getLong(1), player.kingdomId);
    EXPECT_EQ(membership.getInt(2), 0) << "not the leader";
    EXPECT_EQ(membership.getInt(3), 0) << "nor a manager";
    const Row detail = own.body().getRow(1);
    EXPECT_EQ(detail.getUtfString(1), first().name);
    EXPECT_EQ(detail.getInt(7), static_cast<int>(first().members.size()));
    EXPECT_EQ(detail.getLong(8), first().leader);
    EXPECT_EQ(detail.getUtfString(9), findRival(realm.world, first().leader)->name);
    EXPECT_EQ(detail.getInt(10), rankOf(realm.world, first()));

    const Reply stale = ownAlliance(-1);
    EXPECT_EQ(stale.error(), 1) << "the game believed it had none";
    EXPECT_EQ(stale.body().getRow(0).getLong(0), first().id) << "the true membership all the same";
}

TEST_F(RealmAlliance, TheKingdomsRowsCarryItsAlliance) {
    const auto general = [&] { return player.send("country.info.general", {Long(-1)}); };
    const auto refresh = [&] { return player.send("country.info.refresh", {Long(player.kingdomId)}); };
    EXPECT_EQ(general().body().getRow(0).getLong(12), -1);
    EXPECT_EQ(refresh().body().getRow(0).getLong(4), -1);

    join(first());
    const Reply country = general();
    const Row row = country.body().getRow(0);
    EXPECT_EQ(row.getLong(12), first().id);
    EXPECT_EQ(row.getUtfString(13), first().name);
    EXPECT_EQ(row.getInt(14), pointsOf(realm.world, first()));
    EXPECT_EQ(row.getInt(17), rankOf(realm.world, first()));
    const Reply refreshed = refresh();
    EXPECT_EQ(refreshed.body().getRow(0).getLong(4), first().id) << "a refresh keeps the game's alliance";
    EXPECT_EQ(refreshed.body().getRow(0).getInt(5), rankOf(realm.world, first()));
}

TEST_F(RealmAlliance, TheRankingGoesByTheMembersWarMedals) {
    auto& alliances = realm.world.allianceBook.alliances;
    std::vector<int> ranks;
    for (const Alliance& alliance : alliances)
        ranks.push_back(rankOf(realm.world, alliance));
    std::ranges::sort(ranks);
    for (int n = 0; n < std::ssize(ranks); ++n)
        EXPECT_EQ(ranks[n], n + 1) << "one rank each";

    Alliance& last = *std::ranges::max_element(alliances, {},
                                               [&](const Alliance& alliance) { return rankOf(realm.world, alliance); });
    join(last);
    player.kingdom().warMedals = 1'000'000;
    EXPECT_EQ(rankOf(realm.world, last), 1);
}

TEST_F(RealmAlliance, PresentsAndTrapsGoOnlyToAnAlly) {
    const Id ally = first().members.back().kingdom;
    const Id stranger = realm.world.allianceBook.alliances.back().members.back().kingdom;
    const auto give = [&](std::string_view command, Id to) {
        return player.send(command, {Long(player.kingdomId), Long(to)}).error();
    };
    EXPECT_EQ(give("present.give", ally), 1) << "not yet an ally";
    join(first());
    EXPECT_EQ(give("present.give", ally), 0);
    EXPECT_EQ(findRival(realm.world, ally)->presents.back().giver, player.kingdomId);
    EXPECT_EQ(give("present.give", stranger), 1);
    EXPECT_EQ(give("trap.give", stranger), 1);
    EXPECT_NE(give("trap.give", ally), 1) << "an ally, whose office decides";
}

} // namespace
