/*
 * Checks the commands that set a hero's soldiers, spend his stat points and appoint him to a
 * building. Each test builds a Fixture, changes the world directly where a case needs it, sends a
 * command through the player and compares both the reply and the stored state. The troop and stat
 * commands carry what the client believes the hero has now, and the realm refuses them when that
 * is out of date. After a refusal the world is put back, so heroes and cities are looked up anew
 * rather than held by reference.
 */
#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kScout = 5;
// Stands for no soldier type on a line; types are sent as bytes, and this is the highest.
constexpr int kNone = 255;
// Stat i is in column kStats + i, so the six stats fill columns 8 to 13 and the unspent points
// follow in 14.
enum HeroCol { kStats = 8, kStatPoints = 14 };

struct Fixture {
    Fixture() : world(realmOptions()), player(world) { player.logIn(); }

    Hero& hero() { return player.city().heroes.front(); }

    // Five lines as two arrays with one index, the shape in which the command sends them. An empty
    // line has the type kNone and the count 0.
    struct Lines {
        std::array<int, 5> types{kNone, kNone, kNone, kNone, kNone};
        std::array<int, 5> counts{};
    };
    // The hero stores just the lines that have soldiers, each with its own number; this spreads
    // them over the five places and leaves the rest empty.
    Lines stored() {
        Lines lines;
        for (const TroopLine& line : hero().troops) {
            lines.types[line.line] = line.soldierType;
            lines.counts[line.line] = line.count;
        }
        return lines;
    }
    static SFSArray bytes(const std::array<int, 5>& values) {
        SFSArray array;
        for (int value : values)
            array.add(Byte(value));
        return array;
    }
    static SFSArray ints(const std::array<int, 5>& values) {
        SFSArray array;
        for (int value : values)
            array.add(Int(value));
        return array;
    }
    // Sends the lines the client takes to be present and then the lines it wants; the realm
    // compares the first with the hero's own before it moves anyone.
    Reply setTroops(const Lines& now, const Lines& wanted) {
        return player.sendForCity("hero.troop",
                                  {Long(hero().id), Nested(bytes(now.types)), Nested(ints(now.counts)),
                                   Nested(bytes(wanted.types)), Nested(ints(wanted.counts)), Int(0), Int(0)});
    }

    Realm world;
    Client player;
};

TEST(RealmHeroService, ANewKingdomsHeroMarchesWithSoldiersAndTheCitySaysSo) {
    Fixture game;
    EXPECT_FALSE(game.hero().troops.empty());
    const Reply city = game.player.sendForCity("city.info.general");
    ASSERT_EQ(city.error(), 0);
    const Rows troops = city.body().getRows(8);
    ASSERT_EQ(troops.size(), static_cast<int>(game.hero().troops.size()));
    EXPECT_EQ(troops[0].getLong(0), game.hero().id);
}

TEST(RealmHeroService, TroopsMoveBetweenTheCityAndTheLines) {
    Fixture game;
    const int footmen = game.player.city().soldiers[kFootman];
    const Fixture::Lines before = game.stored();
    Fixture::Lines wanted = before;
    wanted.counts[0] += 2;   // two more footmen
    wanted.types[2] = kNone; // the archers go home
    wanted.counts[2] = 0;
    // The archers of the line are added to those at home, since a line given up returns its
    // soldiers to the city.
    const int archers = game.player.city().soldiers[kArcher] + before.counts[2];

    const Reply reply = game.setTroops(before, wanted);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(game.player.city().soldiers[kFootman], footmen - 2);
    EXPECT_EQ(game.player.city().soldiers[kArcher], archers);
    EXPECT_EQ(game.stored().counts, wanted.counts);
    EXPECT_EQ(reply.body().getRows(0).size(), 1) << "the hero's lines, as they now stand";

    // The same request again must not move two more footmen: its first half describes the lines
    // before the move.
    EXPECT_EQ(game.setTroops(before, wanted).error(), 2) << "the lines sent as present are no longer the hero's";
}

TEST(RealmHeroService, TroopRefusalsChangeNothingAndBringTheLinesBack) {
    Fixture game;
    const Fixture::Lines now = game.stored();
    // The copy of the world is made at each call, after the test's own changes, so that just the
    // refused request is compared. Since nothing is moved, now stays true for every case.
    const auto refused = [&](Fixture::Lines wanted, int error, const char* why) {
        const World before = game.world.world;
        const Reply reply = game.setTroops(now, wanted);
        EXPECT_EQ(reply.error(), error) << why;
        EXPECT_TRUE(game.world.world == before) << why;
        EXPECT_EQ(reply.body().getRows(0).size(), static_cast<int>(game.hero().troops.size())) << why;
    };
    Fixture::Lines wanted = now;
    wanted.counts[0] = 1000;
    refused(wanted, 3, "more footmen than the city has");

    // With 1000 footmen at home, 900 are there to be had, so the refusal must come from the hero's
    // command and not from the city's stock.
    game.player.city().soldiers[kFootman] = 1000;
    wanted.counts[0] = 900;
    refused(wanted, 4, "more than the hero can command");

    wanted = now;
    wanted.types[1] = kArcher; // archers stand only in the ranged and rear lines
    wanted.counts[1] = 1;
    refused(wanted, 5, "archers in the second line");
    wanted.types[1] = kScout;
    refused(wanted, 5, "scouts march with no hero");
    wanted.types[1] = kFootman;
    // Moving a count below zero would add soldiers to the city rather than take them.
    wanted.counts[1] = -1;
    refused(wanted, 5, "a count below zero");
}

TEST(RealmHeroService, StatPointsAreSpentAsTheHeroHasThem) {
    Fixture game;
    game.hero().statPoints = 5;
    const int attack = game.hero().stats[1];
    const int speed = game.hero().stats[5];
    // The three stats between attack and speed get nothing; had is the number of unspent points
    // that the client believes the hero has.
    const auto spend = [&](int atk, int spd, int had) {
        return game.player.sendForCity("hero.stat",
                                       {Long(game.hero().id), Int(atk), Int(0), Int(0), Int(0), Int(spd), Int(had)});
    };
    EXPECT_EQ(spend(2, 1, 4).error(), 2) << "the points sent as the hero's are not";
    // 5 + 1 is 6, one more than the 5 he has.
    EXPECT_EQ(spend(5, 1, 5).error(), 3) << "more than it has";
    // The sum is 1, well within the 5, so a check of the sum alone would let a point be taken out
    // of attack and put into speed.
    EXPECT_EQ(spend(-1, 2, 5).error(), 3);

    const Reply reply = spend(2, 1, 5);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(game.hero().stats[1], attack + 2);
    EXPECT_EQ(game.hero().stats[5], speed + 1);
    // 5 less the 3 spent.
    EXPECT_EQ(reply.body().getRow(0).getInt(kStatPoints), 2);
    EXPECT_EQ(reply.body().getRow(0).getInt(kStats + 1), attack + 2);
}

TEST(RealmHeroService, ABuildingTakesAsManySupervisorsAsItHasSlots) {
    Fixture game;
    // A refusal puts the world back as it was, so each look at the city is a new one.
    const auto heroes = [&]() -> std::vector<Hero>& { return game.player.city().heroes; };
    const int castle = findBy(game.player.city().buildings, &Building::type, building::Castle)->id;
    // Those of its slots that the land does not lock.
    const int slots = game.world.tables["B_BuildingType"].find(building::Castle)["managerSlots"] -
                      game.world.tables["B_BuildingCityType"].find(
                          {{"type", building::Castle}, {"cityType", 0}})["lockedManagerSlots"];
    ASSERT_GE(slots, 1);
    // Adds heroes until there is one more than the slots: with 2 slots there are 3 heroes, of whom
    // 0 and 1 fill the slots and 2 is the spare.
    while (static_cast<int>(heroes().size()) <= slots)
        heroes().push_back({.id = game.world.world.newId(), .stats = {10, 1, 1, 1, 1, 1}});
    // An id of -1 leaves out that half of the command, so it can appoint, relieve or do both at
    // once.
    const auto manage = [&](Id relieved, Id appointed, int buildingId) {
        return game.player.sendForCity("hero.manage", {Long(relieved), Long(appointed), Int(buildingId)});
    };
    // Ids are kept rather than references, which a refusal or a longer list of heroes would make
    // stale.
    const Id first = heroes()[0].id;
    const Id spare = heroes()[slots].id;

    for (int slot = 0; slot < slots; ++slot)
        ASSERT_EQ(manage(-1, heroes()[slot].id, castle).error(), 0);
    EXPECT_EQ(heroes()[0].managedBuilding, castle);
    EXPECT_EQ(manage(-1, first, castle).error(), 2) << "already there";
    EXPECT_EQ(manage(-1, spare, castle).error(), 3) << "every slot is taken";

    // Relieving one makes room for the other in one go.
    ASSERT_EQ(manage(first, spare, castle).error(), 0);
    EXPECT_EQ(heroes()[0].managedBuilding, -1);
    EXPECT_EQ(heroes()[slots].managedBuilding, castle);
    EXPECT_EQ(manage(first, -1, castle).error(), 2) << "a hero that is not there is not relieved";
    EXPECT_EQ(manage(-1, first, 99999).error(), 2) << "no such building";

    // The first hero was relieved above and the spare would make room for him, so his training is
    // what stands in the way.
    game.player.city().trainings.push_back({.buildingId = 1, .heroId = first});
    EXPECT_EQ(manage(spare, first, castle).error(), 2) << "a hero in a time dungeon";
    EXPECT_EQ(heroes()[0].managedBuilding, -1);
}

} // namespace
