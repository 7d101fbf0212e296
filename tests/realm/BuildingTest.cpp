/*
 * Sends building, hero and production commands from a logged-in test client to a realm in the same
 * process, and checks the error code, the reply's rows and the state left behind. The fixture
 * holds the clock, the realm and the client: a test moves time by adding to the clock and prepares
 * a case by writing straight into the player's city or kingdom, then sends a command. Where a
 * refusal must change nothing, the whole world is copied before the command and compared after it.
 * Prices, storage and factors are mostly read from the realm's own tables, so that the checks
 * follow the content and not fixed figures.
 */
#include "realm/Call.h"
#include "realm/rules/Bonuses.h"
#include "realm/rules/Settings.h"
#include "tests/realm/Client.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

namespace {

using namespace realm;

constexpr int kFreeTile = 29; // in the empty quarter of a new city, clear of its blacksmith

struct RealmBuildings : testing::Test {
    RealmBuildings() {
        // The lambda reads the member at each call, so adding to now in a test is seen by the next
        // command. It is set before the login so that the login already runs on test time.
        world.options.clock = [this] { return now; };
        player.logIn();
    }

    // Of the twelve columns, the eighth is the time cut that the client claims, sent as 0 here,
    // and the last is the number of jewels it agrees to pay for missing resources.
    Reply construct(int type, int x, int y, int jewels = 0) {
        return player.sendForCity("bldg.construct2", {Short(type), Int(x), Int(y), Int(0), Int(0), Byte(0), Null(),
                                                      Int(0), Int(0), Int(0), Int(0), Int(jewels)});
    }
    // Claims a time cut of 0, which the realm accepts only while the castle's supervisors give
    // none; a test with such a supervisor must send the reckoned cut itself.
    Reply upgrade(int type) { return player.sendForCity("bldg.upgrade2", {Int(first(type).id), Int(0)}); }
    // Dereferences the search result unchecked, so the city must hold a building of that type.
    // Fetch it anew after anything that adds or removes buildings, and use an id where one
    // building of several is meant.
    Building& first(int type) { return *findBy(player.city().buildings, &Building::type, type); }
    // The level is the one being reached: a new building is charged the row of level 1.
    content::Record costOf(int type, int level) {
        return world.tables["B_BuildingLevelCost"].find({{"type", type}, {"level", level}, {"cityType", 0}});
    }

    // Declaration order matters here: the clock's value exists before the realm, and the realm
    // before the client that is built on it.
    Time now = 1'800'000'000;
    Realm world{realmOptions()};
    Client player{world};
};

TEST_F(RealmBuildings, AFirstCityKeepsItsBuildingsAndHeroesUntilItsCastleIsRaised) {
    // Both ids are taken before anything is sent, since the farm and the hero are gone by the last
    // checks.
    const int farm = first(building::Farm).id;
    const Id hero = player.city().heroes.front().id;
    const auto demolish = [&] { return player.sendForCity("bldg.destruct", {Int(farm)}).error(); };
    const auto fire = [&] { return player.sendForCity("hero.fire", {Long(hero)}).error(); };
    first(building::Castle).level = 1; // as a kingdom that plays the first tutorial starts
    EXPECT_EQ(demolish(), 2);
    EXPECT_EQ(fire(), kGeneralError);
    // Only the castle's level changes between the two rounds, so the level alone turns both
    // refusals into successes.
    first(building::Castle).level = 2;
    EXPECT_EQ(demolish(), 0);
    EXPECT_EQ(fire(), 0);
    // Searched by id and not by type, because another farm in the city would otherwise hide
    // whether this one went.
    EXPECT_EQ(findBy(player.city().buildings, &Building::id, farm), nullptr);
    EXPECT_TRUE(player.city().heroes.empty());
}

TEST_F(RealmBuildings, AConstructionIsChargedAndTakesItsTime) {
    const int wood = player.city().resources[resource::Wood];
    const content::Record cost = costOf(building::Hospital, 1);
    // The first column of the reply's first row is the id of the new building, which the later
    // commands need.
    const int id = construct(building::Hospital, kFreeTile, kFreeTile).body().getRow(0).getInt(0);
    EXPECT_EQ(player.city().resources[resource::Wood], wood - cost["wood"]);

    // Sent in the second the job began, so it is refused with 3; the same code answers below once
    // the job is over and nothing is left to complete.
    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).error(), 3);
    EXPECT_EQ(upgrade(building::Farm).error(), 5) << "the one builder is busy";
    // Moves the clock by exactly the listed seconds, so the job must count as done in its end
    // second and not one second later.
    now += cost["seconds"];
    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).body().getRow(0).getInt(2), 1);
    EXPECT_EQ(player.sendForCity("bldg.complete", {Int(id)}).error(), 3);
}

TEST_F(RealmBuildings, ARefusedConstructionLeavesNoTrace) {
    // Code 3 stands for a place that cannot be built on, 2 for a type that may not be raised and 4
    // for a castle below the needed level. Adding a footprint to INT32_MAX would overflow an int,
    // so the far case also holds the bounds check to the extremes of the type.
    const struct {
        const char* why;
        int type, x, y, error;
    } cases[] = {
        {"on the castle", building::Farm, first(building::Castle).x, first(building::Castle).y, 3},
        {"over the edge", building::Farm, 35, kFreeTile, 3},
        {"far outside", building::Farm, INT32_MAX, INT32_MIN, 3},
        {"a second castle", building::Castle, 30, 30, 2},
        {"no such type", 250, kFreeTile, kFreeTile, 2},
        {"the castle is too low", building::Academy, kFreeTile, kFreeTile, 4},
    };
    // One copy serves all the cases, because none of them may change the world. If one did, the
    // cases after it would fail the comparison too.
    const World before = world.world;
    for (const auto& c : cases) {
        EXPECT_EQ(construct(c.type, c.x, c.y).error(), c.error) << c.why;
        EXPECT_TRUE(world.world == before) << c.why;
    }
}

TEST_F(RealmBuildings, WhatIsMissingIsBoughtOnlyAtAnAgreedPrice) {
    // One wood short of the price, so exactly one unit has to be bought, and that costs one jewel.
    player.city().resources[resource::Wood] = costOf(building::Farm, 1)["wood"] - 1;
    const int jewels = player.kingdom().jewels;

    EXPECT_EQ(construct(building::Farm, kFreeTile, kFreeTile).error(), 6);
    // The 50 jewels are a ceiling and not the price: the order goes through and only one jewel is
    // taken. The order before it agreed to 0 and was refused with 6.
    EXPECT_EQ(construct(building::Farm, kFreeTile, kFreeTile, 50).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - 1);
    // All the wood held was used and the single missing unit was bought, so nothing is left over.
    EXPECT_EQ(player.city().resources[resource::Wood], 0);
}

TEST_F(RealmBuildings, ABuildingMovedOntoPathsReplacesThem) {
    // Counts afresh at each call, so the same lambda serves before and after the move.
    const auto paths = [&] {
        return std::ranges::count(player.city().buildings, building::CobbledPath, &Building::type);
    };
    const auto before = paths();
    // The last column asks for the building to be flipped, which the final check reads back.
    const SFSArray ontoTheStreet{Int(first(building::Village).id), Int(kFreeTile), Int(27), Int(0), Int(0), Byte(1)};
    EXPECT_EQ(player.sendForCity("bldg.move", ontoTheStreet).error(), 0);
    // The street lies under as many of the village's tiles as its size, and one path goes for each
    // of them; the other paths of the city stay.
    EXPECT_EQ(paths(), before - first(building::Village).size);
    EXPECT_TRUE(first(building::Village).flipped);
}

// A path tap sent again before its answer came cleared the path it had laid and laid another, paid again, whose id
// the game did not know.
TEST_F(RealmBuildings, APathLaidAgainWhereItLiesIsThatPathAndUnpaid) {
    // Counts on the one tile only, since a new city already has paths elsewhere.
    const auto pathsOnTheTile = [&] {
        return std::ranges::count_if(player.city().buildings, [](const Building& building) {
            return building.type == building::CobbledPath && building.x == kFreeTile && building.y == kFreeTile;
        });
    };
    const int gold = player.city().resources[resource::Gold];
    const int price = costOf(building::CobbledPath, 1)["gold"];
    // With a price of 0 the gold check at the end could not tell one charge from two.
    ASSERT_GT(price, 0);
    // Both orders are sent before anything is checked, as a repeated tap would send them, with no
    // time passing between.
    const Reply laid = construct(building::CobbledPath, kFreeTile, kFreeTile);
    const Reply again = construct(building::CobbledPath, kFreeTile, kFreeTile);
    ASSERT_EQ(laid.error(), 0);
    ASSERT_EQ(again.error(), 0);
    EXPECT_EQ(again.body().getRow(0).getInt(0), laid.body().getRow(0).getInt(0)) << "the path the game was told of";
    EXPECT_EQ(pathsOnTheTile(), 1);
    // The price is taken once, although both orders were answered with success.
    EXPECT_EQ(player.city().resources[resource::Gold], gold - price);
}

TEST_F(RealmBuildings, ItemsAndJewelsHurryAJob) {
    constexpr int kMinuteGlass = 76;
    ASSERT_EQ(upgrade(building::Farm).error(), 0);
    const int id = first(building::Farm).id;
    // The upgrade starts a real job, and its end is then set by hand so that the sums below do not
    // hang on the farm's listed time.
    first(building::Farm).jobEnd = now + 200;
    // A copy and not a reference, because the commands below change the kingdom it is compared
    // with.
    const Kingdom before = player.kingdom();

    EXPECT_EQ(player.sendForCity("bldg.speed.item", {Int(id), Int(kMinuteGlass), Int(0)}).error(), 0);
    // The glass takes 60 seconds off: 200 left become 140.
    EXPECT_EQ(first(building::Farm).jobEnd, now + 140);
    EXPECT_EQ(player.kingdom().items[kMinuteGlass], before.items.at(kMinuteGlass) - 1);

    // An offer below the price is refused and takes nothing: the jewel count checked below is down
    // by two, not three.
    EXPECT_EQ(player.sendForCity("bldg.speed", {Int(id), Int(1)}).error(), 2) << "140 seconds cost two jewels";
    EXPECT_EQ(player.sendForCity("bldg.speed", {Int(id), Int(2)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, before.jewels - 2);
    // Paying for the rest finishes the job at once; no complete command is sent, yet the level has
    // risen.
    EXPECT_EQ(first(building::Farm).level, 2);
}

TEST_F(RealmBuildings, WhatTheWarehouseCannotTakeStaysInTheBuilding) {
    // The amount collected is the second column of the reply's second row. The Short is the
    // production bonus claimed, which is 0 while no supervisor gives one.
    const auto collect = [&] {
        return player.sendForCity("product.get2", {Int(first(building::LumberMill).id), Short(0)})
            .body()
            .getRow(1)
            .getInt(1);
    };
    first(building::LumberMill).producingSince = now - 120; // sixty a minute
    int& wood = player.city().resources[resource::Wood];
    // Leaves room for 50 of the 120 wood made. The first collection takes 50, the second finds the
    // warehouse full and takes 0, and once the wood is set to 0 the remaining 70 come out. The
    // clock stands still, so nothing is made in between.
    wood = storageOf(world.tables, player.city(), StorageGroup::Common) - 50;

    EXPECT_EQ(collect(), 50);
    EXPECT_EQ(collect(), 0);
    wood = 0;
    EXPECT_EQ(collect(), 70);
}

// While storage is not kept per resource, a collection fills the one warehouse that the game reckons with; it was
// stopped at the warehouse of the resource's group.
TEST_F(RealmBuildings, WithoutStorageByResourceACollectionFillsTheOneWarehouse) {
    changeSettings(world, {{setting::PerResourceStorage, 0}});
    const int shared = sharedStorageOf(world.tables, player.city());
    // Makes sure that a stock of shared - 50 already lies above the storage of the resource's
    // group. A limit taken from the group would then yield 0 and not 50, so the two rules cannot
    // be confused.
    ASSERT_GT(shared, storageOf(world.tables, player.city(), StorageGroup::Common) + 200);
    first(building::LumberMill).producingSince = now - 120;
    // Of the 120 wood made only 50 fit, which brings the stock exactly to the shared limit.
    player.city().resources[resource::Wood] = shared - 50;
    const Reply reply = player.sendForCity("product.get2", {Int(first(building::LumberMill).id), Short(0)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRow(1).getInt(1), 50);
    EXPECT_EQ(player.city().resources[resource::Wood], shared);
}

// The castle's supervisors cut the builders' time and raise what a collection yields, by their skills and by the sum
// of their politics. The client sends what it makes of them; the realm reckons them itself and refuses another
// figure, as one that tells the client to look again.
TEST_F(RealmBuildings, ATimeCutOrABonusThatIsNotTheRealmsIsRefused) {
    constexpr int kConstructionTimeSkill = 40;
    constexpr int kProductionSkill = 2;
    constexpr int kFirstPoliticsCategory = 3; // its steps add to politics
    const auto hero = [&]() -> Hero& { return player.city().heroes.front(); };
    // The hero's skills and politics count toward the cut and the bonus through his post at the
    // castle, so he is placed there first.
    hero().managedBuilding = first(building::Castle).id;
    // The cut is in percent and the production skill is later multiplied by ten, as the bonus is
    // in thousandths.
    hero().skills = {{.type = kConstructionTimeSkill, .value = 5}, {.type = kProductionSkill, .value = 3}};
    // The fifth value, 12, is the politics that goes into the sum below.
    hero().stats = {10, 0, 0, 0, 12, 0};
    // A piece of politics worn at its third step: its type's politics and six more bring the sum to a band of its own.
    int pieceType = -1;
    // Takes the first equipment type of the politics category, whichever the tables list; the
    // check against -1 keeps later matches from replacing it.
    for (const content::Record& type : world.tables["B_EquipmentType"].records())
        if (type["category"] == kFirstPoliticsCategory && pieceType == -1)
            pieceType = type["type"];
    ASSERT_NE(pieceType, -1);
    // Everything worn is taken off first, so that the piece added next is the only one that can
    // raise the sum.
    for (Piece& piece : player.city().equipment)
        piece.wearer = kNotWorn;
    player.city().equipment.push_back({.id = 9001, .type = pieceType, .wearer = hero().id, .step = 3});
    // The hero's own 12, the politics of the piece's type, and six for its third step.
    const int politics = 12 + world.tables["B_EquipmentType"].find(pieceType)["pol"] + 6;
    int factor = 0;
    for (const int kind : {0, 1})
        for (const content::Record& band : world.tables["B_HeroStatFactor"].records({{"kind", kind}}))
            if (band["low"] <= politics && politics <= band["high"])
                factor = band["factor"]; // the same bands for both kinds
    // A factor of 1 would also come out if the piece were ignored, and the test would then prove
    // nothing about equipment.
    ASSERT_GT(factor, 1) << "the piece lifts the sum past the first band";
    // With a factor of 2, for example, the cut is 5 + 2 = 7 percent and the bonus (3 + 2) * 10 =
    // 50 thousandths.
    const int cut = 5 + factor;
    const int bonus = (3 + factor) * 10;

    first(building::LumberMill).producingSince = now - 120; // 120 wood made
    // A command, how to send it with a claimed figure, the figure the realm accepts, and the code
    // that answers any of the wrong claims tried.
    struct Case {
        const char* command;
        std::function<Reply(int)> send;
        int reckoned;
        int staleCode;
    };
    const Case cases[] = {
        {"bldg.construct2",
         [&](int claimed) {
             return player.sendForCity("bldg.construct2",
                                       {Short(building::Hospital), Int(kFreeTile), Int(kFreeTile), Int(0), Int(0),
                                        Byte(0), Null(), Int(claimed), Int(0), Int(0), Int(0), Int(0)});
         },
         cut, 2},
        {"bldg.upgrade2",
         [&](int claimed) {
             return player.sendForCity("bldg.upgrade2", {Int(first(building::Farm).id), Int(claimed)});
         },
         cut, 1},
        {"product.get2",
         [&](int claimed) {
             return player.sendForCity("product.get2", {Int(first(building::LumberMill).id), Short(claimed)});
         },
         bonus, kGeneralError},
    };
    std::vector<Reply> taken;
    for (const Case& each : cases) {
        // Copied anew for each command, because the accepted send of the one before has changed
        // the world.
        const World before = world.world;
        // Claiming 0 is refused as well: a client that asks for less than it is due is as much out
        // of step as one that asks for more.
        for (const int claimed : {0, each.reckoned + 1, 90 * 10}) {
            EXPECT_EQ(each.send(claimed).error(), each.staleCode) << each.command << " claiming " << claimed;
            EXPECT_TRUE(world.world == before) << each.command;
        }
        taken.push_back(each.send(each.reckoned));
        EXPECT_EQ(taken.back().error(), 0) << each.command;
        // Frees the builders, so that the next command is not refused for want of one. The end
        // time of the job is left alone, since the hospital's is read below.
        for (Building& building : player.city().buildings)
            building.busy = false;
    }
    // The replies lie in the order of the cases, so the first belongs to the construction and the
    // third to the collection.
    const Building& hospital = *findBy(player.city().buildings, &Building::id, taken[0].body().getRow(0).getInt(0));
    // Rounded to the nearest second: 90 listed seconds with a cut of 7 percent give 83.7, hence
    // 84.
    EXPECT_EQ(hospital.jobEnd - now, std::lround(costOf(building::Hospital, 1)["seconds"] * (100 - cut) / 100.0))
        << "the builders work as much sooner as the realm reckons";
    // Integer arithmetic in thousandths: a bonus of 50 makes 120 * 1050 / 1000 = 126 wood.
    EXPECT_EQ(taken[2].body().getRow(1).getInt(1), 120 * (1000 + bonus) / 1000) << "the wood with the realm's bonus";
}

// The castle's third manager slot is locked; the shipped tables open it with an item, or with its price in jewels.
struct RealmManagerSlots : RealmBuildings {
    // The second value is how many slots the client believes are already unlocked. The realm
    // refuses a number that is not its own, which keeps a repeated order from being paid twice.
    Reply unlock(int type, int seen) { return player.sendForCity("city.capa.manager2", {Short(type), Int(seen)}); }
    // Zero for a building whose slots were not opened yet.
    int unlocked() { return player.city().unlockedManagerSlots[building::Castle]; }

    // One number holds both parts of the price: the item's id times 100 plus how many are needed,
    // so 12301 would mean one of item 123. These members read the tables, so they depend on the
    // base fixture having built the realm first.
    const int cost =
        world.tables["B_BuildingCityType"].find({{"type", building::Castle}, {"cityType", 0}})["managerSlotCost"];
    const content::Record seal = world.tables["B_Item"].find(cost / 100);
    const int count = cost % 100;
};

TEST_F(RealmManagerSlots, TheItemIsSpentFirstAndWhatIsMissingIsBoughtAtItsShopPrice) {
    // A record that was not found tests as false; the fields read below would mean nothing then.
    ASSERT_TRUE(seal) << "the castle's slot names an item";
    ASSERT_EQ(count, 1);
    const int price = seal["price"];
    ASSERT_GT(price, 0) << "the item is sold, so that a player can get it";
    // An item held is spent before any jewel, and without one its full shop price is due. A
    // negative count must not pass as holding the item and is left as it was.
    const struct {
        const char* why;
        int items, jewels, error, itemsAfter, jewelsAfter;
    } cases[] = {
        {"the item, and jewels too", 1, 5000, 0, 0, 5000},
        {"two of the item", 2, 0, 0, 1, 0},
        {"no item, and its price", 0, price, 0, 0, 0},
        {"no item, and a jewel short", 0, price - 1, 2, 0, price - 1},
        {"a negative count held", -3, price - 1, 2, -3, price - 1},
    };
    for (const auto& c : cases) {
        // The cases share one realm, so the slot is locked again and the purse and the items are
        // set before each.
        player.city().unlockedManagerSlots.clear();
        player.kingdom().items[seal["id"]] = c.items;
        player.kingdom().jewels = c.jewels;
        const Reply reply = unlock(building::Castle, 0);
        EXPECT_EQ(reply.error(), c.error) << c.why;
        EXPECT_EQ(unlocked(), c.error == 0 ? 1 : 0) << c.why;
        EXPECT_EQ(player.kingdom().items[seal["id"]], c.itemsAfter) << c.why;
        EXPECT_EQ(player.kingdom().jewels, c.jewelsAfter) << c.why;
        // The reply's rows are read only for an accepted order.
        if (c.error == 0) {
            EXPECT_EQ(reply.body().getRow(0).getUnsignedByte(2), 1) << c.why;
            EXPECT_EQ(reply.body().getRow(1).getInt(0), c.jewelsAfter) << c.why << ": the jewels the answer tells";
        }
    }
}

TEST_F(RealmManagerSlots, ARepeatedOrForgedUnlockIsRefusedAndCostsNothing) {
    // Three items are held, so that after the first unlock there is still enough to pay. The
    // refusals below then rest on the request itself, with code 1, and not on a lack of means,
    // which would be 2.
    player.kingdom().items[seal["id"]] = 3;
    ASSERT_EQ(unlock(building::Castle, 0).error(), 0);
    // The repeated order claims 0 while the city has 1. The next one claims the right count, but
    // the castle has no locked slot left to open.
    const struct {
        const char* why;
        int type, seen;
    } cases[] = {
        {"sent again", building::Castle, 0},
        {"past the locked slots", building::Castle, 1},
        {"a count never seen", building::Castle, -1},
        {"a building with no locked slot", building::Farm, 0},
        {"a building the city lacks", building::AllianceStatue, 0},
        {"no such building", 250, 0},
    };
    const World before = world.world;
    for (const auto& c : cases) {
        EXPECT_EQ(unlock(c.type, c.seen).error(), 1) << c.why;
        EXPECT_TRUE(world.world == before) << c.why;
    }
    // Three less the one that the accepted unlock spent.
    EXPECT_EQ(player.kingdom().items[seal["id"]], 2);
}

TEST_F(RealmManagerSlots, WithoutTheItemRuleTheCostIsInJewels) {
    // With this setting at 0 the whole slot cost is a sum of jewels and is no longer split into an
    // item and a count; the item held is left untouched.
    changeSettings(world, {{275, 0}});
    player.kingdom().items[seal["id"]] = 1;
    player.kingdom().jewels = cost - 1;
    EXPECT_EQ(unlock(building::Castle, 0).error(), 2);
    player.kingdom().jewels = cost;
    EXPECT_EQ(unlock(building::Castle, 0).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, 0);
    EXPECT_EQ(player.kingdom().items[seal["id"]], 1);
}

// The locked slot takes no supervisor until it is bought, and the city's row counts the castle's open slots in the
// column that a game locking only the castle's slots reads.
TEST_F(RealmManagerSlots, TheLockedSlotTakesNoSupervisorUntilItIsBoughtAndTheCityRowCountsTheOpenOnes) {
    constexpr int kCastleSlots = 16;
    const int slots = world.tables["B_BuildingType"].find(building::Castle)["managerSlots"];
    // The counts below, two open slots and one locked, are right only for a castle with three.
    ASSERT_EQ(slots, 3);
    std::vector<Hero>& heroes = player.city().heroes;
    // A new city has fewer heroes than the castle has slots, so more are added, each with an id of
    // its own.
    while (std::ssize(heroes) < slots)
        heroes.push_back({.id = world.world.newId(), .stats = {10, 1, 1, 1, 1, 1}});
    const int castle = first(building::Castle).id;
    // The first value names the hero to relieve, and -1 means nobody. The hero is given by his
    // place in the city's list and looked up at each call.
    const auto appoint = [&](int hero) {
        return player.sendForCity("hero.manage", {Long(-1), Long(player.city().heroes[hero].id), Int(castle)}).error();
    };
    const auto openSlots = [&] {
        return player.sendForCity("city.info.general").body().getRow(0).getInt(kCastleSlots);
    };

    EXPECT_EQ(openSlots(), 2);
    ASSERT_EQ(appoint(0), 0);
    ASSERT_EQ(appoint(1), 0);
    EXPECT_EQ(appoint(2), 3) << "the third slot is locked";
    player.kingdom().items[seal["id"]] = 1;
    ASSERT_EQ(unlock(building::Castle, 0).error(), 0);
    EXPECT_EQ(openSlots(), 3);
    EXPECT_EQ(appoint(2), 0);
}

// Each supervisor of the castle is one more builder, as the game counts them; while the builders work, none of them
// leaves his post, nor does a training building's supervisor while its soldiers train.
TEST_F(RealmBuildings, TheCastlesSupervisorsAreItsExtraBuildersAndStayWhileTheyWork) {
    City& city = player.city();
    // Plenty of everything, so that an upgrade can be refused only for want of a builder and not
    // of resources.
    for (int& amount : city.resources | std::views::values)
        amount = 10'000'000;
    const int castle = first(building::Castle).id;
    const Id supervisor = city.heroes.front().id;
    // Either hero may be -1: the first for a plain appointment, the second for leaving the post
    // empty.
    const auto manage = [&](Id relieved, Id appointed, int buildingId) {
        return player.sendForCity("hero.manage", {Long(relieved), Long(appointed), Int(buildingId)}).error();
    };
    // The supervisor may shorten the building time, so the cut is reckoned anew for each order; a
    // fixed 0 could be refused as stale once he is appointed.
    const auto raise = [&](int type) {
        const int cut = constructionTimeCut(world.tables, player.kingdom(), player.city(), now);
        return player.sendForCity("bldg.upgrade2", {Int(first(type).id), Int(cut)}).error();
    };

    ASSERT_EQ(raise(building::Farm), 0);
    EXPECT_EQ(raise(building::LumberMill), 5) << "one builder without a supervisor";
    ASSERT_EQ(manage(-1, supervisor, castle), 0);
    EXPECT_EQ(raise(building::LumberMill), 0) << "the supervisor's builder";
    // The farm and the lumber mill occupy both builders, the city's own and the supervisor's, so a
    // third job is refused.
    EXPECT_EQ(raise(building::StoneCutter), 5);

    World before = world.world;
    EXPECT_EQ(manage(supervisor, -1, castle), 2) << "his builder is at work";
    EXPECT_TRUE(world.world == before);
    // Ends the jobs by hand, which is enough to let the supervisor leave.
    for (Building& building : player.city().buildings)
        building.busy = false;
    EXPECT_EQ(manage(supervisor, -1, castle), 0);

    // A barracks at work keeps its supervisor until the soldiers are trained.
    const int barracks = first(building::Barrack).id;
    ASSERT_EQ(manage(-1, supervisor, barracks), 0);
    player.city().factorySlots.push_back(
        {.building = barracks, .slot = 0, .soldierType = 1, .count = 5, .jobStart = now, .jobEnd = now + 60});
    before = world.world;
    EXPECT_EQ(manage(supervisor, -1, barracks), 2);
    EXPECT_TRUE(world.world == before);
    // The clock reaches the end second exactly. The slot still holds the soldiers, yet it no
    // longer keeps the supervisor.
    now += 60;
    EXPECT_EQ(manage(supervisor, -1, barracks), 0) << "trained, if not yet collected";
}

// The game upgrades no building at work: a training building with soldiers in its slots, finished or not, nor a
// research centre while it runs a research.
TEST_F(RealmBuildings, ABuildingAtWorkIsNotUpgraded) {
    for (int& amount : player.city().resources | std::views::values)
        amount = 10'000'000;
    first(building::Castle).level = 10; // above what either upgrade asks for
    const int barracks = first(building::Barrack).id;
    const content::Record research = world.tables["B_Research"].records().front();
    const int centreType = research["building"];
    // The research may need a centre that the new city lacks; one is added only then.
    if (!findBy(player.city().buildings, &Building::type, centreType))
        player.city().buildings.push_back({.id = 950, .type = centreType, .level = 1, .x = 40, .y = 40});

    // The work puts the building into the state to be tried; the type tells which building is then
    // upgraded.
    struct Case {
        const char* what;
        std::function<void()> work;
        int type;
        int error;
    };
    const Case cases[] = {
        {"soldiers training",
         [&] {
             player.city().factorySlots.push_back(
                 {.building = barracks, .soldierType = 1, .count = 5, .jobStart = now, .jobEnd = now + 60});
         },
         building::Barrack, 2},
        {"soldiers trained and not collected",
         [&] {
             player.city().factorySlots.push_back(
                 {.building = barracks, .soldierType = 1, .count = 5, .jobStart = now - 60, .jobEnd = now});
         },
         building::Barrack, 2},
        {"a slot opened by an item and idle",
         [&] { player.city().factorySlots.push_back({.building = barracks, .slot = 2, .activationEnd = now + 60}); },
         building::Barrack, 0},
        {"a research running",
         [&] { player.kingdom().research.push_back({.id = research["id"], .running = true, .end = now + 60}); },
         centreType, 2},
        {"a research done", [&] { player.kingdom().research.push_back({.id = research["id"], .level = 1}); },
         centreType, 0},
    };
    for (const Case& each : cases) {
        each.work();
        // Copied after the work was set up, so that the comparison sees only what the upgrade did.
        const World before = world.world;
        EXPECT_EQ(upgrade(each.type).error(), each.error) << each.what;
        if (each.error != 0)
            EXPECT_TRUE(world.world == before) << each.what;
        // Clears the slots, the research and the jobs, as the cases share one city and a leftover
        // would decide the next one.
        player.city().factorySlots.clear();
        player.kingdom().research.clear();
        for (Building& building : player.city().buildings)
            building.busy = false;
    }
}

} // namespace

// Left behind, a demolished building's supervisor and the hero training in it could never be let go, sent to train
// or set to supervise again, its soldiers in training would hold the city's room for good, and a tower's scouts
// would watch from nowhere.
TEST_F(RealmBuildings, WhatADemolishedBuildingHeldGoesWithIt) {
    constexpr int kTimeDungeon = 96;
    City& city = player.city();
    const int barracks = first(building::Barrack).id;
    // Ids come from the city's own counter, so the added buildings cannot share one with those
    // already there.
    const int dungeon = city.nextBuildingId++;
    city.buildings.push_back({.id = dungeon, .type = kTimeDungeon, .level = 1, .x = 40, .y = 40});
    // The second hero starts as a copy of the first and therefore needs a new id, or a search by
    // id would find the wrong one.
    city.heroes.resize(2, city.heroes.front());
    city.heroes[1].id = world.world.newId();
    const Id supervisor = city.heroes[0].id;
    const Id trainee = city.heroes[1].id;
    city.heroes[0].managedBuilding = barracks;
    city.factorySlots.push_back(
        {.building = barracks, .soldierType = 1, .count = 500, .jobStart = now, .jobEnd = now + 600});
    city.trainings.push_back({.buildingId = dungeon, .heroId = trainee, .hours = 1, .start = now, .end = now + 3600});
    const int tower = city.nextBuildingId++;
    city.buildings.push_back({.id = tower, .type = building::TowerOfDoom, .level = 1, .x = 44, .y = 40});
    city.scouts = {.capacity = 20, .assigned = 12};
    city.installedTraps = {kFirstTrapItem + 1};
    // Taken while the 500 soldiers are in training, so their room is part of it and must be free
    // again at the end.
    const Supply before = supplyUsed(world.tables, city);

    for (const int demolished : {barracks, dungeon, tower})
        ASSERT_EQ(player.sendForCity("bldg.destruct", {Int(demolished)}).error(), 0) << demolished;
    EXPECT_TRUE(player.city().factorySlots.empty());
    EXPECT_TRUE(player.city().trainings.empty());
    EXPECT_EQ(player.city().scouts.assigned, 0);
    EXPECT_EQ(player.city().scouts.capacity, 20) << "what the city bought stays";
    EXPECT_TRUE(player.city().installedTraps.empty());
    EXPECT_LT(supplyUsed(world.tables, player.city()).humans, before.humans);
    // Dismissal serves as the probe: a hero still bound to a post or a training could not be let
    // go.
    for (const Id hero : {supervisor, trainee})
        EXPECT_EQ(player.sendForCity("hero.fire", {Long(hero)}).error(), 0) << hero;
}

TEST_F(RealmBuildings, ACityRaisesOneDefenseTowerOfTheTwo) {
    for (int& amount : player.city().resources | std::views::values)
        amount = 10'000'000;
    first(building::Castle).level = 10;
    // Either tower must bar the other, so both orders are tried.
    for (const auto& [standing, raised] : {std::pair{building::TowerOfDoom, building::TowerOfLight},
                                           std::pair{building::TowerOfLight, building::TowerOfDoom}}) {
        player.city().buildings.push_back({.id = 950, .type = standing, .level = 1, .x = 40, .y = 40});
        const World before = world.world;
        EXPECT_EQ(construct(raised, kFreeTile, kFreeTile).error(), 2) << raised;
        EXPECT_TRUE(world.world == before) << raised;
        // Removes the standing tower, so that the next pair, and the last construction, start from
        // a city without one.
        std::erase_if(player.city().buildings, [](const Building& building) { return building.id == 950; });
    }
    // The same order succeeds with no tower standing, which shows that the refusals came from the
    // other tower and not from cost, place or castle level.
    EXPECT_EQ(construct(building::TowerOfLight, kFreeTile, kFreeTile).error(), 0);
}

// The game warns that a research centre pulled down loses the research it runs; a centre of the kind that still
// stands in another city of the kingdom carries it on.
TEST_F(RealmBuildings, TheResearchOfADemolishedCentreIsLostUnlessAnotherStands) {
    const content::Record design = world.tables["B_Research"].records().front();
    const int centreType = design["building"];
    const int id = design["id"];
    // Any centre the city already has is removed, so that the one raised below is the only one
    // here.
    std::erase_if(player.city().buildings, [&](const Building& each) { return each.type == centreType; });
    const auto raiseCentre = [&] {
        player.city().buildings.push_back({.id = 950, .type = centreType, .level = 1, .x = 40, .y = 40});
    };
    player.kingdom().research = {{.id = id, .level = 2, .running = true, .start = now, .end = now + 600}};
    // A second city with a centre of the same kind. It is added last, which is why pop_back later
    // removes this one.
    player.kingdom().cities.push_back(
        {.id = world.world.newId(), .type = 1, .buildings = {{.id = 1, .type = centreType, .level = 1}}});

    raiseCentre();
    ASSERT_EQ(player.sendForCity("bldg.destruct", {Int(950)}).error(), 0);
    EXPECT_TRUE(player.kingdom().research.front().running) << "the other land's centre stands";

    player.kingdom().cities.pop_back();
    raiseCentre();
    ASSERT_EQ(player.sendForCity("bldg.destruct", {Int(950)}).error(), 0);
    // A lost research keeps its entry and its two finished levels; only the running one ends, with
    // its end time set back to 0.
    const Research& lost = player.kingdom().research.front();
    EXPECT_FALSE(lost.running);
    EXPECT_EQ(lost.level, 2) << "the levels done stay";
    EXPECT_EQ(lost.end, 0);
}
