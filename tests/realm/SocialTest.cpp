/*
 * Plays the practice network's part of the game: registering an account, naming friends, giving
 * gifts and rewarding shares. Network holds a realm, a logged-in client and the clock they run on,
 * and its helpers each send one command, so the tests read as a sequence of requests and replies.
 * Friends and gifts need signIn() first, and a share's reward needs its mission completed. Daily
 * limits are tested by moving the clock on by a day. The restart test builds its realms itself,
 * because it needs two of them, one after the other, on the same save.
 */
#include "realm/Call.h"
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"

#include <gmock/gmock.h>

#include <utility>

#include <unistd.h>

namespace {

using namespace realm;

constexpr Time kDay = 86400;
constexpr std::int64_t kPlayer = 700001; // the practice network's own player
constexpr std::int64_t kElsa = 700011;   // a friend, who rules the zone's first rival
constexpr std::int64_t kTobin = 700012;
constexpr std::int64_t kMaud = 700013;
constexpr std::int64_t kAldo = 700014;
constexpr std::int64_t kStranger = 999999;
// The share's row in B_FacebookShare, which the page test below reads by the same number.
constexpr int kShare = 1;
enum { kJewels = 3 };

// The members are built in the order they are declared, and the realm's clock follows now: a test
// that adds to now moves the realm's time. So now has to stay first, and a Network should stay
// where it was built.
struct Network {
    Time now = 1'772'452'800;
    Realm world{realmOptionsAt(now)};
    Client player{world};

    Network() { player.logIn(); }

    Reply signIn(std::int64_t id = kPlayer) {
        return player.send("fb2.e.register", {Long(player.kingdomId), Long(id)});
    }
    Reply registration() { return player.send("fb2.i.register", {Long(player.kingdomId)}); }
    // The ids travel as one nested array, so a list of any length, even an empty one, fills a
    // single field of the command.
    Reply friends(SFSArray ids) {
        return player.send("fb2.i.friends", {Long(player.kingdomId), Nested(std::move(ids))});
    }
    // The kingdom the realm names for a friend, -1 for none.
    std::int64_t kingdomOf(std::int64_t friendId) {
        const Reply reply = friends({Long(friendId)});
        EXPECT_EQ(reply.error(), 0);
        const Rows rows = reply.body().getRows(0);
        return rows.size() == 1 ? rows[0].getLong(1) : -1;
    }
    // The friend is named twice, by kingdom and by account, and the two must belong together. The
    // sender's account can be changed to try a gift from an account that is not registered here.
    Reply gift(std::int64_t friendKingdom, std::int64_t friendId, std::int64_t from = kPlayer) {
        return player.send("fb2.e.gift", {Long(player.kingdomId), Long(from), Utf("Rowan Ashdown"), Long(friendKingdom),
                                          Long(friendId)});
    }
    // The share's mission asks the kingdom to join an alliance, which offers the share.
    void completeTheSharesMission() {
        // The membership is written straight into the first alliance, without the join command.
        // The world must have an alliance already, since front() has no meaning on an empty list.
        Alliance& alliance = world.world.allianceBook.alliances.front();
        alliance.members.push_back({.kingdom = player.kingdomId, .joined = now});
    }
    // The client names the reward it expects, and the realm pays only when kind, id and amount fit
    // the share's row.
    Reply shareReward(int kind, int id, int amount, int share = kShare) {
        return player.sendForCity("fb.share.reward", {Int(share), Int(kind), Int(id), Int(amount), Int(1)});
    }
};

TEST(RealmSocial, OnlyTheNetworksPlayerRegistersAndOnlyItsFriendsAreNamed) {
    Network network;
    EXPECT_EQ(network.kingdomOf(kElsa), -1) << "before the account is registered";
    EXPECT_EQ(network.signIn(kStranger).error(), kGeneralError) << "an id that the network did not sign in";
    EXPECT_EQ(network.registration().body().getInt(0), 0);

    ASSERT_EQ(network.signIn().error(), 0);
    // The id -1 is accepted but replaces nothing, as the registration read next still names the
    // player.
    EXPECT_EQ(network.signIn(-1).error(), 0) << "an id not known yet, which keeps the registration";
    const Reply reply = network.registration();
    const Row registered = reply.body();
    EXPECT_EQ(registered.getInt(0), 1);
    EXPECT_EQ(registered.getLong(1), kPlayer);
    EXPECT_EQ(registered.getRows(4).size(), 1) << "what a gift gives";
    EXPECT_EQ(registered.getRows(5)[0].getUtfString(0), "https://www.orrimund.example/practice-network");

    // Four ids go in and two rows come out, in the order asked: Elsa first, then Tobin.
    const Reply named = network.friends({Long(kElsa), Long(kStranger), Long(kTobin), Long(kPlayer)});
    ASSERT_EQ(named.error(), 0);
    const Rows rows = named.body().getRows(0);
    ASSERT_EQ(rows.size(), 2) << "a stranger and the player are no friends";
    EXPECT_EQ(rows[0].getLong(0), kElsa);
    const Kingdom* elsas = findKingdom(network.world.world, rows[0].getLong(1));
    ASSERT_NE(elsas, nullptr);
    EXPECT_EQ(elsas->zone, network.player.kingdom().zone);
    EXPECT_EQ(rows[0].getUtfString(2), elsas->name);
    // Two friends must not be given the same kingdom, or a gift could not tell them apart.
    EXPECT_NE(rows[1].getLong(1), rows[0].getLong(1));

    SFSArray tooMany;
    // The loop includes 50, so it sends 51 ids. Repeating one friend shows that the length of the
    // list is what counts.
    for (int index = 0; index <= 50; ++index)
        tooMany.addLong(kElsa);
    EXPECT_EQ(network.friends(tooMany).error(), kGeneralError);
    EXPECT_EQ(network.player.send("fb2.i.friends", {Long(network.player.kingdomId + 1), Nested(SFSArray{})}).error(),
              kGeneralError)
        << "another kingdom's friends";
}

TEST(RealmSocial, AGiftGoesOnceADayToAListedFriendAndNoMoreThanTheSettingAllows) {
    Network network;
    ASSERT_EQ(network.signIn().error(), 0);
    const std::int64_t elsa = network.kingdomOf(kElsa);
    const std::int64_t tobin = network.kingdomOf(kTobin);
    ASSERT_NE(elsa, -1);

    // Both halves are valid on their own, a friend's kingdom and a friend's account, but they
    // belong to different friends.
    EXPECT_EQ(network.gift(tobin, kElsa).error(), kGeneralError) << "a friend named with another's kingdom";
    EXPECT_EQ(network.gift(elsa, kStranger).error(), kGeneralError) << "no friend";
    EXPECT_EQ(network.gift(network.player.kingdomId, kPlayer).error(), kGeneralError) << "the player";
    EXPECT_EQ(network.gift(elsa, kElsa, kStranger).error(), kGeneralError) << "from another account";

    // The four refusals above must not use up any of the day's gifts: Elsa, Tobin and Maud can all
    // still be given one.
    const Reply given = network.gift(elsa, kElsa);
    ASSERT_EQ(given.error(), 0);
    ASSERT_EQ(given.body().getRows(0).size(), 1);
    EXPECT_EQ(given.body().getRows(0)[0].getLong(0), elsa);
    EXPECT_EQ(network.gift(elsa, kElsa).error(), kGeneralError) << "twice in a day";
    ASSERT_EQ(network.gift(tobin, kTobin).error(), 0);
    ASSERT_EQ(network.gift(network.kingdomOf(kMaud), kMaud).error(), 0);
    // Aldo has had nothing today, so the refusal comes from the limit of three and not from the
    // rule of one gift a day for each friend.
    EXPECT_EQ(network.gift(network.kingdomOf(kAldo), kAldo).error(), kGeneralError) << "three a day";
    EXPECT_EQ(network.registration().body().getRows(3).size(), 3);

    // The list of gifts covers the current day only, so it is empty again, and both the daily
    // limit and the rule for Elsa start anew.
    network.now += kDay;
    EXPECT_EQ(network.registration().body().getRows(3).size(), 0);
    EXPECT_EQ(network.gift(elsa, kElsa).error(), 0) << "a new day";
}

TEST(RealmSocial, AShareIsRewardedOnceAsItsRowSays) {
    Network network;
    // The balance to compare with throughout: refused rewards must leave it alone, and the
    // accepted one adds exactly 5.
    const int jewels = network.player.kingdom().jewels;
    EXPECT_EQ(network.shareReward(kJewels, 0, 5).error(), kGeneralError) << "before its mission offered it";
    EXPECT_EQ(network.player.kingdom().jewels, jewels);
    network.completeTheSharesMission();
    EXPECT_EQ(network.shareReward(kJewels, 0, 500).error(), kGeneralError) << "more than the row gives";
    EXPECT_EQ(network.shareReward(0, 0, 5).error(), kGeneralError) << "another reward";
    EXPECT_EQ(network.shareReward(kJewels, 0, 5, 99).error(), kGeneralError) << "no such share";

    const Reply rewarded = network.shareReward(kJewels, 0, 5);
    ASSERT_EQ(rewarded.error(), 0);
    EXPECT_EQ(network.player.kingdom().jewels, jewels + 5);
    ASSERT_EQ(rewarded.body().getRows(4).size(), 1);
    EXPECT_EQ(rewarded.body().getRows(4)[0].getInt(0), kShare);

    // This refusal has a code of its own and still carries the history, unlike the checks above,
    // which look for the general error.
    const Reply again = network.shareReward(kJewels, 0, 5);
    EXPECT_EQ(again.error(), 3) << "rewarded already, with the history to keep";
    EXPECT_EQ(again.body().getRows(4).size(), 1);
    EXPECT_EQ(network.player.kingdom().jewels, jewels + 5);
    EXPECT_EQ(network.player.send("fb.share.history", {Long(network.player.kingdomId)}).body().getRows(0).size(), 1);
}

// The page that a shared moment shows is the realm's own, in the web view that opens only the realm's site.
TEST(RealmSocial, ASharedMomentsPageIsOneOfTheRealmsOwn) {
    Options options = realmOptions();
    // The addresses and folders have to be in the options before the realm is built, since the
    // share's address in its tables starts with this web address.
    options.webAddress = "http://127.0.0.1:4321/";
    options.siteFolder = sourceDir() + "/content/site";
    options.picturesFolder = resourceDir();
    const Realm world{options};
    const std::string address = world.tables["B_FacebookShare"].find(1).text("address");
    ASSERT_EQ(address, "http://127.0.0.1:4321/moments/0/alliance.html");
    // The address ends in a slash that must stay as the first character of the path. It has 22
    // characters, so the cut is at 21 and leaves "/moments/0/alliance.html".
    const std::optional<std::string> page = world.page(address.substr(options.webAddress.size() - 1));
    ASSERT_TRUE(page);
    EXPECT_THAT(*page, testing::HasSubstr("/pictures/"));
}

TEST(RealmSocial, NoMoreSharesADayAreRewardedThanTheSettingAllows) {
    Network network;
    const content::Table& shares = network.world.tables["B_FacebookShare"];
    // A copy of the rows, to which a second share is added.
    SFSArray rows = shares.rows();
    // The new share hangs on the same mission as the first, so joining one alliance offers both,
    // and only the daily limit stands between them.
    const int mission = shares.find(1)["mission"];
    rows.add(
        SFSArray{Int(2), Int(kJewels), Int(0), Int(7), Int(mission), Utf("https://www.orrimund.example/moments/b")});
    // The name, columns and header come from the old table through shares, which refers to the
    // table being replaced and is not used after this.
    network.world.tables.put(content::Table(shares.name(), shares.columns(), rows, shares.header()));
    network.completeTheSharesMission();

    ASSERT_EQ(network.shareReward(kJewels, 0, 5).error(), 0);
    // The second share has never been rewarded, so the daily limit is what refuses it. The same
    // request succeeds a day later.
    EXPECT_EQ(network.shareReward(kJewels, 0, 7, 2).error(), kGeneralError) << "one a day";
    network.now += kDay;
    EXPECT_EQ(network.shareReward(kJewels, 0, 7, 2).error(), 0) << "the next day";
}

TEST(RealmSocial, TheAccountAndTodaysGiftsOutliveARestart) {
    // A file of this run's own: the machine's temporary folder is shared by every run on it.
    const std::filesystem::path save =
        std::filesystem::path(testing::TempDir()) / ("social-restart-" + std::to_string(::getpid()) + ".save");
    // Process numbers come round again, and a save left by an earlier run would give the first
    // realm a past.
    std::filesystem::remove(save);
    Time now = 1'772'452'800;
    // Both clients use this device, which is how the second login finds the account that the first
    // one made.
    std::string device = "device-social-restart";
    {
        // The inner block ends the first realm before the second opens the same save, as a restart
        // would.
        Options options = realmOptions(save);
        options.clock = [&now] { return now; };
        Realm world(options);
        Client player(world, device);
        player.logIn();
        ASSERT_EQ(player.send("fb2.e.register", {Long(player.kingdomId), Long(kPlayer)}).error(), 0);
        const Reply named = player.send("fb2.i.friends", {Long(player.kingdomId), Nested(SFSArray{Long(kElsa)})});
        const Rows friends = named.body().getRows(0);
        ASSERT_EQ(friends.size(), 1);
        ASSERT_EQ(player
                      .send("fb2.e.gift", {Long(player.kingdomId), Long(kPlayer), Utf("Rowan Ashdown"),
                                           Long(friends[0].getLong(1)), Long(kElsa)})
                      .error(),
                  0);
    }
    Options options = realmOptions(save);
    // The clock has not moved, so the gift still belongs to today and must be listed after the
    // restart.
    options.clock = [&now] { return now; };
    Realm world(options);
    Client player(world, device);
    player.logIn();
    const Reply reply = player.send("fb2.i.register", {Long(player.kingdomId)});
    const Row registered = reply.body();
    EXPECT_EQ(registered.getLong(1), kPlayer);
    EXPECT_EQ(registered.getRows(3).size(), 1);
}

} // namespace
