/*
 * Sends tower-defense commands through a logged-in client to a realm held in memory, then checks
 * both the reply's error code and the state left behind. The fixture gives every test the same
 * city and a fixed clock. Tests write stock straight into the city or kingdom and send commands in
 * an order that matters, since later expectations build on what earlier accepted commands changed.
 * Several refusals are also compared with a snapshot of the whole world, to show that a refused
 * command changes nothing.
 */
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kTowerId = 901;
constexpr int kTower = 11;
constexpr int kScout = 5;

struct RealmDefense : testing::Test {
    RealmDefense() {
        // Set before the login so that the login already runs on the fixed time. The lambda reads
        // the member on each call, so a test that assigns now moves the realm's clock.
        world.options.clock = [this] { return now; };
        player.logIn();
        player.city().buildings.push_back({.id = kTowerId, .type = kTower, .level = 4, .x = 40, .y = 40});
        player.city().soldiers[kScout] = 30;
        player.city().resources[0] = 5000;
        // Item counts below are checked exactly, so nothing held after login may remain.
        player.kingdom().items.clear();
    }

    // Puts the tower's id and type in front of the command's own arguments.
    Reply forTower(std::string_view command, const SFSArray& rest) {
        SFSArray body{Int(kTowerId), Short(kTower)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.sendForCity(command, body);
    }
    // Both counts are totals on the tower, not a difference: before is what the sender believes is
    // posted, after is what it wants.
    Reply postScouts(int before, int after) { return forTower("def.scout.troop", {Int(before), Int(after)}); }
    Reply raiseCapacity(int before, int after, int gold, int items) {
        return forTower("def.scout.max", {Int(before), Int(after), Int(gold), Int(items)});
    }

    Time now = 1'800'000'000;
    // Must stay above player, which is built from it and has to be destroyed first.
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmDefense, ScoutsMoveBetweenTheCityAndTheTowerWithinItsCapacity) {
    // The tower's first level holds 10 scouts.
    ASSERT_EQ(postScouts(0, 8).error(), 0);
    EXPECT_EQ(player.city().scouts.assigned, 8);
    EXPECT_EQ(player.city().soldiers[kScout], 22);

    const World before = world.world;
    EXPECT_EQ(postScouts(0, 5).error(), 2) << "the count it started from is out of date";
    EXPECT_EQ(postScouts(8, 11).error(), 3) << "over the capacity";
    EXPECT_EQ(postScouts(8, -1).error(), 3);
    EXPECT_TRUE(world.world == before);

    // Lowering from 8 to 2 sends 6 scouts home, so 22 standing become 28.
    const Reply lowered = postScouts(8, 2);
    ASSERT_EQ(lowered.error(), 0);
    EXPECT_EQ(player.city().soldiers[kScout], 28);
    EXPECT_EQ(lowered.body().getRow(0).getInt(18), 2) << "the city row carries the scouts on the tower";
}

TEST_F(RealmDefense, TooFewStandingScoutsRefuses) {
    player.city().soldiers[kScout] = 3;
    EXPECT_EQ(postScouts(0, 4).error(), 3);
    // Using up the last standing scout is allowed. The starting count is still 0 because the
    // refusal posted nobody.
    EXPECT_EQ(postScouts(0, 3).error(), 0);
}

TEST_F(RealmDefense, CapacityIsBoughtInStepsWithGoldOrItemsUpToTheTowersLevel) {
    // Steps of 10; a step costs 1000 gold or 3 items of id 6; a tower of level 4 holds 40.
    player.kingdom().items[6] = 3;
    // Every row runs against capacity 10 and 3 items. The fourth row's price does fit its four
    // steps, 1000 gold for one and 9 items for three, so the level's limit of 40 is what refuses
    // it. The last row's price fits too, but 6 items are not there, hence the different error.
    const struct {
        const char* why;
        int before, after, gold, items, error;
    } refused[] = {
        {"a claimed capacity out of date", 20, 30, 1000, 0, 3},
        {"not a whole step", 10, 15, 1000, 0, 3},
        {"a price that does not fit the steps", 10, 30, 1000, 0, 3},
        {"past the tower's level", 10, 50, 1000, 9, 3},
        {"short of items", 10, 30, 0, 6, 2},
    };
    const World before = world.world;
    for (const auto& c : refused) {
        EXPECT_EQ(raiseCapacity(c.before, c.after, c.gold, c.items).error(), c.error) << c.why;
        EXPECT_TRUE(world.world == before) << c.why;
    }

    // Gold and items can be mixed: 20 more places are two steps, one paid with 1000 gold and one
    // with 3 items.
    ASSERT_EQ(raiseCapacity(10, 30, 1000, 3).error(), 0);
    EXPECT_EQ(player.city().scouts.capacity, 30);
    EXPECT_EQ(player.city().resources[0], 4000);
    EXPECT_EQ(player.kingdom().items[6], 0);
    EXPECT_EQ(postScouts(0, 30).error(), 0);
}

// Only a soldier type of a flyer class is posted, no more than the tower holds, and they go home when none is chosen.
TEST_F(RealmDefense, MagicDefenseIsRaisedLevelByLevelAndPostsOnlyOpenFlyerTypes) {
    constexpr int kFlyer = 61;
    constexpr int kBattleMage = 51;
    player.city().soldiers[kFlyer] = 50;
    const auto post = [&](int type, int count) { return forTower("def.magic.troop", {Byte(type), Int(count)}); };

    player.kingdom().items[6] = 10;
    EXPECT_EQ(forTower("def.magic.capa", {Int(1)}).error(), 3) << "the level is out of date";
    // The argument is the level the sender believes the tower has. The first level uses up all 10
    // items.
    ASSERT_EQ(forTower("def.magic.capa", {Int(0)}).error(), 0);
    EXPECT_EQ(player.kingdom().items[6], 0);
    EXPECT_EQ(forTower("def.magic.capa", {Int(1)}).error(), 2) << "the next level costs 20 items";

    // Enough mages are standing that only their type can be the reason for the refusal.
    player.city().soldiers[kBattleMage] = 50;
    EXPECT_EQ(post(kScout, 5).error(), 255) << "scouts do not fly";
    EXPECT_EQ(post(kBattleMage, 5).error(), 255) << "a battle mage is no flyer";
    EXPECT_EQ(post(kFlyer, 21).error(), 255) << "more than the first level holds";
    EXPECT_EQ(post(MagicFlyers::kNone, 3).error(), 255) << "no type, no count";
    ASSERT_EQ(post(kFlyer, 20).error(), 0);
    EXPECT_EQ(player.city().soldiers[kFlyer], 30);
    // Choosing no type with a count of 0 brings the 20 posted flyers back, 30 + 20 = 50.
    ASSERT_EQ(post(MagicFlyers::kNone, 0).error(), 0);
    EXPECT_EQ(player.city().soldiers[kFlyer], 50);

    const Reply info = forTower("def.magic.info", {});
    EXPECT_EQ(info.body().getRow(0).getInt(0), 1);
    EXPECT_EQ(info.body().getRow(0).getUnsignedByte(1), MagicFlyers::kNone);
}

TEST_F(RealmDefense, TrapsFillTheTowersSlotsFromStockOrForJewels) {
    // A tower of level 4 has two slots; trap 201 costs 10 jewels.
    player.kingdom().items[201] = 1;
    player.kingdom().jewels = 15;
    // A pay of 0 takes the trap from stock, 1 buys it with jewels, and 2 asks for the sale price.
    const auto lay = [&](int item, int pay) {
        return player.sendForCity("def.lay.trap", {Int(item), Int(pay), Int(0), Int(0)});
    };
    EXPECT_EQ(lay(76, 0).error(), 1) << "not a trap";
    ASSERT_EQ(lay(201, 0).error(), 0);
    EXPECT_EQ(lay(201, 0).error(), 2) << "none left";
    EXPECT_EQ(lay(201, 2).error(), 1) << "no sale runs on the first day";
    EXPECT_EQ(lay(204, 1).error(), 3) << "too few jewels";
    ASSERT_EQ(lay(201, 1).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, 5);
    // The 5 jewels left would not buy another trap either, yet the error is 1 and not 3: full
    // slots are reported ahead of the price.
    EXPECT_EQ(lay(201, 1).error(), 1) << "every slot is taken";

    const Reply installed = player.sendForCity("def.info.trap");
    EXPECT_EQ(installed.body().getRows(0).size(), 2);
}

TEST_F(RealmDefense, AReceivedTrapBoxOpensOnceAndGivingNeedsAnAlly) {
    // The box is opened by its giver's id, and grade 3 yields one item 203.
    player.kingdom().traps.received = {{.giver = 77, .giverName = "Ally", .grade = 3}};
    EXPECT_EQ(player.sendForCity("trap.open", {Long(78)}).error(), 2) << "no box from that giver";
    ASSERT_EQ(player.sendForCity("trap.open", {Long(77)}).error(), 0);
    EXPECT_EQ(player.kingdom().items[203], 1);

    // Opened again, the box is refused with the lists as they are now, which the game takes in without an
    // announcement, and nothing more is given.
    const Reply again = player.sendForCity("trap.open", {Long(77)});
    EXPECT_EQ(again.error(), 2);
    ASSERT_EQ(again.body().size(), 3);
    EXPECT_NE(again.body().getRow(0).getInt(0), 2) << "no item announced";
    EXPECT_EQ(again.body().getRows(1).size(), 1) << "the item the box gave";
    EXPECT_EQ(again.body().getRows(2).size(), 0);
    EXPECT_EQ(player.kingdom().items[203], 1);

    EXPECT_EQ(player.send("trap.give", {Long(player.kingdomId), Long(player.kingdomId)}).error(), 1)
        << "not to oneself";
    const Reply received = player.send("country.info.trap", {Long(player.kingdomId)});
    EXPECT_EQ(received.body().getRows(0).size(), 0);
}

} // namespace
