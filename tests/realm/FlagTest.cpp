/*
 * Sends the commands that set a kingdom's and an alliance's flag through a logged-in client, then
 * checks the error codes, the flag and the jewels left. The price goes along with the command and
 * is read from the realm's own tables, since a sum that does not match is refused. Each test
 * starts with a fresh realm, but its steps build on one another: the free first change has to
 * succeed before a later one is paid.
 */
#include "realm/Call.h"
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kNoRight = 2;
constexpr int kStale = 3;
constexpr int kNoFlag = -1;

struct RealmFlags : testing::Test {
    RealmFlags() { player.logIn(); }

    int setting(int id) { return realm.tables["B_Setting"].find(id)["value"]; }
    Reply kingdomFlag(int flag, int jewels) {
        return player.send("country.flag", {Long(player.kingdomId), Int(flag), Int(jewels)});
    }
    Reply allianceFlag(Id alliance, int emblem, int colour, int jewels) {
        return player.send("guild.admin.flag",
                           {Long(player.kingdomId), Long(alliance), Int(emblem), Int(colour), Int(jewels)});
    }
    // Puts the alliance straight into the world with the player as its one member; without manager
    // its leader is 0, so the player holds neither rank.
    Id join(bool manager) {
        return realm.world.allianceBook.alliances
            .emplace_back(Alliance{.id = realm.world.newId(),
                                   .zone = player.kingdom().zone,
                                   .name = "Amber Oath",
                                   .leader = manager ? player.kingdomId : 0,
                                   .members = {{.kingdom = player.kingdomId, .manager = manager}}})
            .id;
    }
    // Looked up afresh: the realm's list of alliances may move as it serves.
    Alliance& own() { return *allianceOf(realm.world, player.kingdomId); }

    // Declared before the client, which is built on it; the constructor's login runs after both.
    Realm realm{realmOptions()};
    Client player{realm};
};

TEST_F(RealmFlags, TheKingdomsFirstFlagIsFreeAndEveryLaterOneCostsTheSetting) {
    const int jewels = player.kingdom().jewels;
    // A refusal does not use up the free change: the same flag at 0 jewels still goes through
    // below.
    EXPECT_EQ(kingdomFlag(3, setting(170)).error(), kStale) << "the first is free";
    EXPECT_EQ(kingdomFlag(500, 0).error(), kGeneralError) << "no such flag";
    const Reply first = kingdomFlag(3, 0);
    ASSERT_EQ(first.error(), 0);
    EXPECT_EQ(first.body().getRow(0).getInt(19), 3) << "the country row flies it";

    EXPECT_EQ(kingdomFlag(5, 0).error(), kStale);
    // One jewel short, so that even the right price is refused; the balance is put back before the
    // paid change.
    player.kingdom().jewels = setting(170) - 1;
    EXPECT_EQ(kingdomFlag(5, setting(170)).error(), kStale) << "too few jewels";
    player.kingdom().jewels = jewels;
    ASSERT_EQ(kingdomFlag(kNoFlag, setting(170)).error(), 0) << "none is a choice too";
    EXPECT_EQ(player.kingdom().flag, kNoFlag);
    EXPECT_EQ(player.kingdom().jewels, jewels - setting(170));
}

TEST_F(RealmFlags, OnlyAManagerChangesTheAlliancesFlag) {
    EXPECT_EQ(allianceFlag(12345, 1, 2, 0).error(), kNoRight) << "without an alliance";
    const Id id = join(false);
    EXPECT_EQ(allianceFlag(id, 1, 2, 0).error(), kNoRight);
    // The leader stays 0, so the manager mark alone gives the right.
    own().members.front().manager = true;
    EXPECT_EQ(allianceFlag(id + 1, 1, 2, 0).error(), kNoRight) << "another alliance";

    const Reply first = allianceFlag(id, 1, 2, 0);
    ASSERT_EQ(first.error(), 0);
    EXPECT_EQ(std::pair(own().flagEmblem, own().flagColour), std::pair(1, 2));
    EXPECT_EQ(allianceFlag(id, 4, 2, 0).error(), kStale) << "a later change is paid";
    const int jewels = player.kingdom().jewels;
    ASSERT_EQ(allianceFlag(id, 4, kNoFlag, setting(171)).error(), 0);
    EXPECT_EQ(std::pair(own().flagEmblem, own().flagColour), std::pair(4, kNoFlag));
    EXPECT_EQ(player.kingdom().jewels, jewels - setting(171));
}

} // namespace
