/*
 * Plays the time dungeon's training commands against a whole realm run in the test, and judges
 * them by the reply's error code and by what then stands in the city's records. Each fixture logs
 * a client in, and gives its city a dungeon and gold. Time passes only as a test moves the
 * fixture's clock, so a stay of hours is over at once. A stay must be cancelled or completed
 * before the building takes another.
 */
#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "tests/realm/Client.h"

#include <set>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kTimeDungeon = 96;
constexpr int kDungeonId = 900;
constexpr Time kHour = 3600;

struct Fixture {
    Fixture() : now(kStart), world(realmOptionsAt(now)), player(world) {
        player.logIn();
        // Put straight into the city's records, with no building time or cost. The gold is ample,
        // so a start is refused for want of it only where a test empties the store.
        city().buildings.push_back({.id = kDungeonId, .type = kTimeDungeon, .level = 1, .x = 30, .y = 30});
        city().resources[resource::Gold] = 100'000;
    }

    City& city() { return player.city(); }
    // Looked up afresh at each call, as a test may replace the whole world between two commands.
    Hero& hero() { return city().heroes.front(); }
    // Puts the building, its type and the hero before the command's own values: start(4) sends
    // 900, 96, the hero's id, 4, 0.
    Reply send(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Int(kDungeonId), Short(kTimeDungeon), Long(hero().id)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.sendForCity(command, body);
    }
    Reply start(int hours) { return send("hero.train.start", {Int(hours), Int(0)}); }

    // The order matters: members are initialised as declared, the realm needs the time and the
    // client needs the realm.
    Time now;
    Realm world;
    Client player;
};

// What a stay gives is drawn with the realm's key from the hero as he goes in: it differs from one realm to
// another, and in one realm no second of the minute gives more than another, nor does bringing the hero out and
// sending him in again as he was.
TEST(RealmTimeDungeon, AStaysExperienceCannotBeTimed) {
    std::set<int> amounts;
    for (std::uint64_t key = 1; key <= 6; ++key) {
        Fixture game;
        game.world.drawKey = DrawKey::fromSetting(key);
        const World before = game.world.world;
        std::set<int> atEachSecond;
        // The start is a whole multiple of 60, so the nine moments from 0 to 56 fall within one
        // minute.
        for (Time second = 0; second < 60; second += 7) {
            // Puts back the hero as he was and empties the dungeon, without which the second start
            // would be refused. The key belongs to the realm, not to its world, and stays.
            game.world.world = before;
            game.now = kStart + second;
            EXPECT_EQ(game.start(4).error(), 0);
            atEachSecond.insert(game.city().trainings.front().experience);
        }
        EXPECT_EQ(atEachSecond.size(), 1u) << key;
        amounts.insert(*atEachSecond.begin());
    }
    // Not six, since two keys may draw the same amount.
    EXPECT_GT(amounts.size(), 1u) << "the key decides, not the moment";

    Fixture game;
    ASSERT_EQ(game.start(4).error(), 0);
    const int first = game.city().trainings.front().experience;
    game.now += 7;
    ASSERT_EQ(game.send("hero.train.cancel").error(), 0);
    ASSERT_EQ(game.start(4).error(), 0);
    EXPECT_EQ(game.city().trainings.front().experience, first) << "sent in again, the same stay";

    ASSERT_EQ(game.send("hero.train.cancel").error(), 0);
    constexpr int kRaisedAgain = kDungeonId + 1;
    // From here the commands are spelled out, because send() still names the old id.
    findBy(game.city().buildings, &Building::id, kDungeonId)->id = kRaisedAgain;
    ASSERT_EQ(game.player
                  .sendForCity("hero.train.start",
                               {Int(kRaisedAgain), Short(kTimeDungeon), Long(game.hero().id), Int(4), Int(0)})
                  .error(),
              0);
    EXPECT_EQ(game.city().trainings.front().experience, first) << "in a dungeon pulled down and raised again";

    // The realm of a game played by hand draws a new key at each start.
    ASSERT_EQ(
        game.player.sendForCity("hero.train.cancel", {Int(kRaisedAgain), Short(kTimeDungeon), Long(game.hero().id)})
            .error(),
        0);
    // The amount expected is still the one drawn under the former key: a new key must not give an
    // unchanged hero another draw.
    game.world.drawKey = DrawKey::fromSetting(99);
    ASSERT_EQ(game.player
                  .sendForCity("hero.train.start",
                               {Int(kRaisedAgain), Short(kTimeDungeon), Long(game.hero().id), Int(4), Int(0)})
                  .error(),
              0);
    EXPECT_EQ(game.city().trainings.front().experience, first) << "after a restart";
}

TEST(RealmTimeDungeon, AStayCostsGoldRunsItsHoursAndRaisesTheHeroByWhatItGave) {
    Fixture game;
    const int gold = game.city().resources[resource::Gold];
    ASSERT_EQ(game.start(4).error(), 0);
    ASSERT_EQ(game.city().trainings.size(), 1u);
    // A copy, as completing the stay removes the record and its experience is compared afterwards.
    const Training training = game.city().trainings.front();
    EXPECT_EQ(training.end, kStart + 4 * kHour);
    EXPECT_LT(game.city().resources[resource::Gold], gold);
    EXPECT_GT(training.experience, 0);
    EXPECT_EQ(game.start(1).error(), 2) << "one stay to a building";

    EXPECT_EQ(game.send("hero.train.complete").error(), 2) << "not over yet";
    // Exactly the end, 14,400 seconds after the start: a stay is over at that second, not one
    // later.
    game.now += 4 * kHour;
    const Reply done = game.send("hero.train.complete");
    ASSERT_EQ(done.error(), 0);
    EXPECT_TRUE(game.city().trainings.empty());
    EXPECT_GT(game.hero().level, 1) << "a first-level hero rises with hundreds of experience";
    EXPECT_EQ(done.body().getRow(1).getLong(0), game.hero().id);
    EXPECT_EQ(done.body().getRow(0).getLong(2), -1) << "the building is empty again";
    EXPECT_EQ(done.body().getRow(0).getInt(7), training.experience) << "and the row tells what the stay gave";
}

TEST(RealmTimeDungeon, AStayIsCancelledOrFinishedForTheJewelsTheRealmReckons) {
    Fixture game;
    ASSERT_EQ(game.start(8).error(), 0);
    game.now += kHour;
    ASSERT_EQ(game.send("hero.train.cancel").error(), 0);
    EXPECT_TRUE(game.city().trainings.empty());

    ASSERT_EQ(game.start(1).error(), 0);
    // Read before the refused offers, so the final count also shows that they took nothing.
    const int jewels = game.player.kingdom().jewels;
    EXPECT_EQ(game.send("hero.train.speed", {Int(0), Int(0)}).error(), 2) << "not the price";
    // Half an hour left: 14 jewels less the 20 % discount, 11; and the one-hour stay's own extra jewel.
    game.now += 1800;
    // One jewel too many is refused as well: the price must match exactly, 11 being 14 less a
    // fifth, 11.2, without its fraction.
    EXPECT_EQ(game.send("hero.train.speed", {Int(12), Int(1)}).error(), 2) << "not the price";
    EXPECT_EQ(game.send("hero.train.speed", {Int(11), Int(0)}).error(), 2) << "the extra is the stay's";
    ASSERT_EQ(game.send("hero.train.speed", {Int(11), Int(1)}).error(), 0);
    EXPECT_EQ(game.player.kingdom().jewels, jewels - 12);
    // Paying only ends the stay; completing it is still a command of its own, here half an hour
    // before the first end.
    EXPECT_EQ(game.send("hero.train.complete").error(), 0) << "finished at once";
}

TEST(RealmTimeDungeon, RefusalsForTheWrongBuildingHeroOrLevel) {
    Fixture game;
    EXPECT_EQ(
        game.player.sendForCity("hero.train.start", {Int(1), Short(kTimeDungeon), Long(game.hero().id), Int(1), Int(0)})
            .error(),
        1)
        << "not a time dungeon";
    EXPECT_EQ(game.start(3).error(), 2) << "no such stay";
    game.hero().managedBuilding = game.city().buildings.front().id;
    EXPECT_EQ(game.start(1).error(), 3) << "a supervisor stays at his post";
    // Each cause is undone before the next is tried, so that every code answers to one cause
    // alone.
    game.hero().managedBuilding = -1;
    game.hero().level = 20;
    EXPECT_EQ(game.start(1).error(), 4) << "above the dungeon's levels";
    game.hero().level = 1;
    game.city().resources[resource::Gold] = 0;
    EXPECT_EQ(game.start(1).error(), 5) << "no gold, and no jewels agreed";
    // No refusal may leave a stay behind.
    EXPECT_TRUE(game.city().trainings.empty());
}

} // namespace
