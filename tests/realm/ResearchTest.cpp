/*
 * Runs the realm's research requests through a signed-in client against a whole in-memory world,
 * and checks the error code of each reply together with the state left behind. Time passes only
 * when a test adds to the fixture's clock, so waits are exact to the second. A research goes
 * through a start, a wait that jewels or an item may cut, and a completion; its level counts only
 * after the last of these.
 */
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kResearchCentre = 97;
constexpr int kCentreId = 900;

struct RealmResearch : testing::Test {
    RealmResearch() {
        // The lambda reads the member at each call, so adding to it moves the realm's time at
        // once. It is set before the login, which thus already runs on this clock.
        world.options.clock = [this] { return now; };
        player.logIn();
        player.city().buildings.push_back({.id = kCentreId, .type = kResearchCentre, .level = 3, .x = 40, .y = 40});
        player.city().resources = {{0, 1'000'000}, {2, 1'000'000}, {3, 1'000'000}, {4, 1'000'000}};
    }

    // The level sent is the one already reached, not the one wanted: start(0, 0) asks for level 1
    // and is charged by that level's row.
    Reply start(int id, int level, int jewels = 0) {
        return player.sendForCity("research.start",
                                  {Int(kCentreId), Short(kResearchCentre), Short(id), Byte(level), Int(jewels)});
    }
    Reply complete(int id) {
        return player.sendForCity("research.complete", {Int(kCentreId), Short(kResearchCentre), Short(id)});
    }
    content::Record level(int id, int level) {
        return world.tables["B_ResearchLevel"].find({{"id", id}, {"level", level}});
    }
    Research* record(int id) { return findBy(player.kingdom().research, &Research::id, id); }

    // Members are built in this order: the client needs a finished realm.
    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmResearch, ALevelIsChargedRunsItsTimeAndCountsOnceCompleted) {
    const int gold = player.city().resources[0];
    const Reply started = start(0, 0);
    ASSERT_EQ(started.error(), 0);
    EXPECT_EQ(player.city().resources[0], gold - level(0, 1)["gold"]);
    EXPECT_EQ(started.body().getRow(0).getInt(2), 1) << "running";

    EXPECT_EQ(complete(0).error(), 1) << "too early";
    // Exactly the level's seconds, not one more: a research may be completed in the very second it
    // ends.
    now += level(0, 1)["seconds"];
    const Reply completed = complete(0);
    ASSERT_EQ(completed.error(), 0);
    EXPECT_EQ(completed.body().getRow(0).getInt(1), 1);
    EXPECT_EQ(completed.body().getRow(0).getInt(2), 0);
    EXPECT_EQ(complete(0).error(), 1) << "nothing left to complete";

    const Reply list = player.send("country.info.research", {Long(player.kingdomId)});
    const Rows listed = list.body().getRows(0);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].getInt(1), 1);
}

TEST_F(RealmResearch, ARefusedStartLeavesNoTrace) {
    // Research 3 stands at level 1, so claiming 0 for it is refused, while the start with 1 after
    // the loop succeeds.
    player.kingdom().research = {{.id = 4, .level = 1}, {.id = 3, .level = 1}, {.id = 15, .level = 1}};
    const struct {
        const char* why;
        int id, level, error;
    } cases[] = {
        {"the level claimed is not the one reached", 3, 0, 1},
        {"past the highest level", 15, 1, 1},
        {"a prerequisite is missing", 2, 0, 1},
        {"the other of a pair", 5, 0, 1},
        {"no such research", 250, 0, 1},
        {"the prerequisite is too low", 1, 0, 1},
    };
    // A full copy, compared by value after each refusal; since nothing changes, the cases can
    // share one world.
    const World before = world.world;
    for (const auto& c : cases) {
        EXPECT_EQ(start(c.id, c.level).error(), c.error) << c.why;
        EXPECT_TRUE(world.world == before) << c.why;
    }

    ASSERT_EQ(start(3, 1).error(), 0);
    EXPECT_EQ(start(0, 0).error(), 1) << "one level at a time in a centre";
}

TEST_F(RealmResearch, ACentreTooLowOrShortOfCostsRefuses) {
    findBy(player.city().buildings, &Building::id, kCentreId)->level = 1;
    player.kingdom().research = {{.id = 0, .level = 3}};
    EXPECT_EQ(start(0, 3).error(), 1) << "level 4 wants a centre of level 3";

    // With the level restored, only the costs can refuse, which has its own code, 3.
    findBy(player.city().buildings, &Building::id, kCentreId)->level = 3;
    player.city().resources = {};
    player.kingdom().jewels = 0;
    EXPECT_EQ(start(0, 3).error(), 3);
    // The jewels named in the request count for nothing unless the kingdom owns them.
    EXPECT_EQ(start(0, 3, 1'000'000).error(), 3) << "no jewels to buy with";
}

TEST_F(RealmResearch, JewelsEndTheWaitOnlyAtTheirPrice) {
    ASSERT_EQ(start(0, 0).error(), 0);
    player.kingdom().jewels = 1000;
    const auto hurry = [&](int jewels) {
        return player.sendForCity("research.speed",
                                  {Int(kCentreId), Short(kResearchCentre), Short(0), Int(jewels), Int(kCentreId)});
    };
    EXPECT_EQ(hurry(0).error(), 2);
    EXPECT_EQ(player.kingdom().jewels, 1000);
    ASSERT_EQ(hurry(1000).error(), 0);
    EXPECT_LT(player.kingdom().jewels, 1000);
    // The clock has not moved: the jewels alone ended the wait, yet the level still has to be
    // collected.
    EXPECT_EQ(complete(0).error(), 0);
    EXPECT_EQ(record(0)->level, 1);
}

TEST_F(RealmResearch, ASpeedUpItemShortensTheWait) {
    player.kingdom().research = {{.id = 1, .level = 5}};
    player.kingdom().items.clear();
    findBy(player.city().buildings, &Building::id, kCentreId)->level = 4;
    ASSERT_EQ(start(2, 0).error(), 0);
    // Copied before the item is used, as the record's own end then moves 60 seconds earlier.
    const Time end = record(2)->end;
    const auto useItem = [&](int item) {
        return player.sendForCity("research.speed.item", {Int(kCentreId), Short(kResearchCentre), Short(2), Int(item),
                                                          Int(0), Int(1), Int(0)});
    };
    EXPECT_EQ(useItem(76).error(), 2) << "none owned";
    EXPECT_EQ(useItem(6).error(), 2) << "not a speed-up";
    player.kingdom().items[76] = 1;
    ASSERT_EQ(useItem(76).error(), 0);
    EXPECT_EQ(record(2)->end, end - 60);
    EXPECT_EQ(player.kingdom().items[76], 0);
}

} // namespace
