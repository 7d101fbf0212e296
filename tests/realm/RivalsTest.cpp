#include "realm/world/Rivals.h"
#include "realm/rules/Bonuses.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/state/Post.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Store.h"
#include "tests/realm/Client.h"

#include <limits>
#include <map>
#include <ranges>
#include <set>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;

Options seeded(std::uint64_t seed, int zones = 1, const std::filesystem::path& saveFile = {}) {
    Options options = realmOptions(saveFile);
    options.seed = seed;
    options.zoneCount = zones;
    options.clock = [] { return kStart; };
    return options;
}

TEST(RealmRivals, OneSeedGrowsOneWorldAndAnotherSeedAnother) {
    const Realm first(seeded(7));
    const Realm again(seeded(7));
    const Realm other(seeded(8));
    EXPECT_TRUE(first.world == again.world);
    EXPECT_FALSE(first.world.rivals == other.world.rivals);
}

TEST(RealmRivals, FortyDifferentKingdomsOfEveryPeopleAndClass) {
    const Realm realm(seeded(7, 2));
    std::set<std::string> names;
    std::set<int> peoples;
    std::set<int> classes;
    int inFirstZone = 0;
    for (const Kingdom& rival : realm.world.rivals) {
        if (rival.zone != 1)
            continue;
        ++inFirstZone;
        names.insert(rival.name);
        peoples.insert(rival.type);
        classes.insert(rivalNote(realm.world, rival.id)->rivalClass);
        ASSERT_FALSE(rival.cities.empty());
        const City& capital = rival.cities.front();
        EXPECT_EQ(capital.type, 0);
        EXPECT_FALSE(capital.name.empty());
        EXPECT_FALSE(capital.heroes.empty()) << rival.name;
        EXPECT_EQ(capital.heroes.front().troops.size(), 4u);
        EXPECT_TRUE(findBy(capital.buildings, &Building::type, 11)) << "a defense tower";
        EXPECT_GT(capital.resources.at(resource::Gold), 0);
    }
    EXPECT_EQ(inFirstZone, 40);
    EXPECT_EQ(names.size(), 40u) << "no two share a name";
    EXPECT_EQ(peoples.size(), 4u);
    EXPECT_EQ(classes.size(), 10u);
    EXPECT_EQ(realm.world.rivals.size(), 80u) << "each zone has its own";
}

TEST(RealmRivals, OnlyTheStrongestKingdomsFirstHeroWearsAPiece) {
    const Realm realm(seeded(7));
    int dressed = 0;
    for (const Kingdom& rival : realm.world.rivals) {
        const content::Record rivalClass =
            realm.tables["R_RivalClass"].find({{"class", rivalNote(realm.world, rival.id)->rivalClass}});
        for (const City& city : rival.cities) {
            if (rivalClass["wornPiece"] <= 0 || &city != &rival.cities.front()) {
                EXPECT_TRUE(city.equipment.empty()) << rival.name;
                continue;
            }
            ASSERT_EQ(city.equipment.size(), 1u) << rival.name;
            const Piece& piece = city.equipment.front();
            EXPECT_EQ(piece.type, rivalClass["wornPiece"]);
            EXPECT_EQ(piece.wearer, city.heroes.front().id);
            EXPECT_TRUE(realm.tables["B_EquipmentType"].find(piece.type)) << "a piece the game knows";
            EXPECT_GT(heroStat(realm.tables, rival, city, city.heroes.front(), 1, kStart), city.heroes.front().stats[1])
                << "the piece counts in his stats";
            ++dressed;
        }
    }
    EXPECT_EQ(dressed, 1);
}

// Every rival hero whose lines take more command than he has, with what they take and what he has.
std::vector<std::string> heroesPastCommand(const Realm& realm) {
    std::vector<std::string> past;
    for (const Kingdom& rival : realm.world.rivals)
        for (const City& city : rival.cities)
            for (const Hero& hero : city.heroes)
                if (const std::int64_t used = leadershipOf(realm.tables, hero),
                    has = commandWith(realm.tables, hero, piecesOf(city, hero.id));
                    used > has)
                    past.push_back(rival.name + " " + hero.name + " " + std::to_string(used) + "/" +
                                   std::to_string(has));
    return past;
}

TEST(RealmRivals, NoRivalHeroLeadsMoreThanHisCommand) {
    for (const std::uint64_t seed : {1, 7, 8, 42, 2027}) {
        const Realm realm(seeded(seed, 2));
        EXPECT_EQ(heroesPastCommand(realm), std::vector<std::string>{}) << "seed " << seed;
        int manned = 0;
        for (const Kingdom& rival : realm.world.rivals)
            for (const Hero& hero : rival.cities.front().heroes)
                manned += leadershipOf(realm.tables, hero) > 0;
        EXPECT_GT(manned, 70) << "seed " << seed << ": the rivals still field their soldiers";
    }
}

TEST(RealmRivals, LinesRegrowNoFurtherThanTheHerosCommand) {
    Realm realm(seeded(7));
    for (Kingdom& rival : realm.world.rivals)
        for (City& city : rival.cities)
            for (Hero& hero : city.heroes) {
                hero.troops.erase(hero.troops.begin()); // a battle took the front line
                for (TroopLine& line : hero.troops)
                    line.count /= 3;
            }
    regrowRivals(realm.world, realm.tables, kStart + Time{100} * 3600);
    EXPECT_EQ(heroesPastCommand(realm), std::vector<std::string>{});
    const std::vector<Kingdom> grown = realm.world.rivals;
    realm.world.reached = {};
    regrowRivals(realm.world, realm.tables, kStart + Time{103} * 3600);
    EXPECT_TRUE(realm.world.rivals == grown) << "lines at the hero's command stay as they are";
    EXPECT_TRUE(realm.world.reached.regrown.empty());
}

TEST(RealmRivals, ASavedWorldKeepsItsRivalsWhateverTheSeed) {
    const ScratchFile file("rivals-save");
    std::vector<Kingdom> rivals;
    {
        Realm realm(seeded(7, 1, file));
        rivals = realm.world.rivals;
    }
    const Realm reopened(seeded(99, 1, file));
    EXPECT_TRUE(reopened.world.rivals == rivals);
}

TEST(RealmRivals, ARivalRegrowsWhatItLostByTheHour) {
    Realm realm(seeded(7));
    Kingdom& rival = realm.world.rivals.back();
    City& capital = rival.cities.front();
    TroopLine& line = capital.heroes.front().troops.front();
    const content::Record rivalClass =
        realm.tables["R_RivalClass"].find({{"class", rivalNote(realm.world, rival.id)->rivalClass}});
    const int full = rivalClass["troops"];
    const int fullStock = rivalClass["resources"];
    line.count = 0;
    capital.resources[resource::Food] = 0;
    // A battle takes the lines that lost every soldier off the hero.
    Hero& emptied = realm.world.rivals.front().cities.front().heroes.front();
    const std::vector<TroopLine> grownWith = emptied.troops;
    emptied.troops.clear();

    regrowRivals(realm.world, realm.tables, kStart + 1799);
    EXPECT_EQ(line.count, 0) << "not within the first hour";
    regrowRivals(realm.world, realm.tables, kStart + Time{2} * 3600);
    EXPECT_EQ(line.count, full * rivalClass["regrowPercent"] * 2 / 100);
    EXPECT_EQ(capital.resources[resource::Food], fullStock * rivalClass["regrowPercent"] * 2 / 100);
    regrowRivals(realm.world, realm.tables, kStart + Time{100} * 3600);
    EXPECT_EQ(line.count, full) << "never past what its class holds";
    ASSERT_EQ(emptied.troops.size(), grownWith.size()) << "every line it was grown with";
    for (std::size_t n = 0; n < grownWith.size(); ++n) {
        EXPECT_EQ(emptied.troops[n].line, grownWith[n].line);
        EXPECT_EQ(emptied.troops[n].soldierType, grownWith[n].soldierType);
        EXPECT_GT(emptied.troops[n].count, 0);
    }
}

// A rival at its full stocks and troops is as it was, and the store does not look at it; every rival's hours go on
// all the same.
TEST(RealmRivals, OnlyARivalWhoseRowRegrowthChangedIsLookedAt) {
    Realm realm(seeded(7));
    World& world = realm.world;
    regrowRivals(world, realm.tables, kStart + Time{100} * 3600);
    world.reached = {};
    regrowRivals(world, realm.tables, kStart + Time{102} * 3600);
    EXPECT_TRUE(world.reached.regrown.empty()) << "every rival was full";
    for (const Kingdom& rival : world.rivals)
        EXPECT_EQ(world.rivalBook.grownAtOf(rival.id), kStart + Time{102} * 3600);

    // A battle reaches the rival that it takes from.
    Kingdom& beaten = *findRival(world, world.rivals.at(3).id);
    beaten.cities.front().heroes.front().troops.pop_back();
    world.reached = {};
    regrowRivals(world, realm.tables, kStart + Time{103} * 3600);
    EXPECT_EQ(world.reached.regrown, std::vector<Id>{beaten.id});
}

// A rival at its full stocks and troops stays so until something changes it, which reaches it first: the regrowths
// that follow pass it without a look at its cities, until it is reached. One that the command under way reached may
// still be changed through it, and is looked at again. Every rival's hours go on all the same.
TEST(RealmRivals, ARivalAtFullIsPassedUntilSomethingReachesIt) {
    Realm realm(seeded(7));
    World& world = realm.world;
    const auto at = [](Time hours) { return kStart + hours * kHour; };
    const auto regrowTo = [&](Time hours) {
        world.reached = {};
        return regrowRivals(world, realm.tables, at(hours));
    };
    regrowTo(100);
    regrowTo(101);
    EXPECT_EQ(regrowTo(102), 0U) << "every rival was full";
    for (const Kingdom& rival : world.rivals)
        EXPECT_EQ(world.rivalBook.grownAtOf(rival.id), at(102));

    world.reached = {};
    Kingdom& beaten = *findRival(world, world.rivals.at(3).id);
    beaten.cities.front().heroes.front().troops.front().count = 0;
    findRival(world, world.rivals.at(5).id);
    EXPECT_EQ(regrowRivals(world, realm.tables, at(103)), 2U) << "the two reached";
    EXPECT_EQ(world.reached.regrown, std::vector<Id>{beaten.id});

    // Reached, found at full, then changed through the command's hold on it.
    world.reached = {};
    Kingdom& held = *findRival(world, world.rivals.at(7).id);
    regrowRivals(world, realm.tables, at(104));
    held.cities.front().resources.clear();
    regrowRivals(world, realm.tables, at(105));
    EXPECT_NE(std::ranges::find(world.reached.regrown, held.id), world.reached.regrown.end());
    for (const Kingdom& rival : world.rivals)
        EXPECT_EQ(world.rivalBook.grownAtOf(rival.id), at(105));
}

// A regrowth made again on the same world, told the rivals that it changed the first time, looks at them and those
// apart alone, and comes to the same world.
TEST(RealmRivals, ARegrowthMadeAgainLooksOnlyAtTheRivalsItChanged) {
    Realm realm(seeded(7));
    World& world = realm.world;
    regrowRivals(world, realm.tables, kStart + Time{100} * 3600);
    world.rivals.at(3).cities.front().heroes.front().troops.pop_back();
    world.rivals.at(9).cities.front().heroes.front().troops.front().count = 0;
    world.rivalBook.apart.push_back({.kingdom = world.rivals.at(5).id, .grownAt = kStart + Time{99} * 3600});
    const World before = world;
    world.reached = {};
    const std::size_t all = regrowRivals(world, realm.tables, kStart + Time{103} * 3600);
    const std::vector<Id> changed = world.reached.regrown;
    const World once = world;
    EXPECT_EQ(all, world.rivals.size());
    ASSERT_EQ(changed, (std::vector<Id>{world.rivals.at(3).id, world.rivals.at(9).id}));

    world = before;
    world.reached = {};
    EXPECT_EQ(regrowRivals(world, realm.tables, kStart + Time{103} * 3600, changed), 3U)
        << "those two, and the one apart";
    EXPECT_EQ(world.reached.regrown, changed);
    EXPECT_TRUE(world.rivals == once.rivals);
    EXPECT_TRUE(world.rivalBook == once.rivalBook);
}

// Every commit that takes a new id writes the world's own row, and every refusal for a run that keeps the rivals'
// regrowth: it holds when they last regrew, not a note of each.
TEST(RealmRivals, TheWorldsOwnRowDoesNotGrowWithTheRivals) {
    const auto worldRow = [](Realm& realm) { return toWire(realm.world, Form::Row).object()->toBinary().length(); };
    Realm one(seeded(7, 1));
    Realm five(seeded(7, 5));
    ASSERT_EQ(five.world.rivals.size(), 5 * one.world.rivals.size());
    EXPECT_EQ(worldRow(five), worldRow(one));
    regrowRivals(one.world, one.tables, kStart + Time{30} * 3600);
    regrowRivals(five.world, five.tables, kStart + Time{30} * 3600);
    EXPECT_EQ(worldRow(five), worldRow(one)) << "once they regrew";
}

// A rival that a refused command gave back regrows the hours it missed on its own; once it has caught up it regrows
// with the others again, as if it had never stood apart.
TEST(RealmRivals, ARivalApartCatchesUpAndRegrowsWithTheOthers) {
    Realm apart(seeded(7));
    Realm together(seeded(7));
    for (Realm* realm : {&apart, &together})
        for (Kingdom& rival : realm->world.rivals)
            rival.cities.front().heroes.front().troops.front().count = 0;
    regrowRivals(together.world, together.tables, kStart + Time{3} * 3600);
    Kingdom& behind = apart.world.rivals.at(4);
    const Kingdom was = behind;
    regrowRivals(apart.world, apart.tables, kStart + Time{3} * 3600);
    behind = was;
    apart.world.rivalBook.apart = {{.kingdom = behind.id, .grownAt = kStart}};

    apart.world.reached = {};
    regrowRivals(apart.world, apart.tables, kStart + Time{3} * 3600 + 600);
    EXPECT_EQ(apart.world.reached.regrown, std::vector<Id>{behind.id}) << "the others are at the hour already";
    EXPECT_TRUE(apart.world.rivals == together.world.rivals);
    EXPECT_TRUE(apart.world.rivalBook == together.world.rivalBook) << "none stands apart any longer";
    regrowRivals(apart.world, apart.tables, kStart + Time{5} * 3600);
    regrowRivals(together.world, together.tables, kStart + Time{5} * 3600);
    EXPECT_TRUE(apart.world.rivals == together.world.rivals);
}

// A save from before kept a note of each rival in the world's own row: the start moves each to its rival's row and
// when each last regrew to the rivals' clock, and writes the world's own row without them.
// A world's own row may hold a clock that no realm wrote. Ahead of the realm's, the rivals waited for it however long;
// from the far past, the hours since it overflowed; a rival apart twice regrew twice an hour; a kingdom apart that is
// no rival stayed in the row for good.
struct OddClock {
    const char* name;
    Time grownAt;
    std::vector<std::pair<int, Time>> apart; // a rival's place among the world's rivals (-1 no rival's), its time
    Time hoursOfTheRivalApart;               // that the rival apart regrows by two hours after the start
    Time hoursOfTheOthers;
};

constexpr Time kLongAgo = 100'000; // hours, more than any rival takes to regrow whole
constexpr Time kFarAhead = kStart + 30 * kDay;
constexpr Time kNever = std::numeric_limits<Time>::max();
constexpr Time kBeforeAll = std::numeric_limits<Time>::min();
constexpr int kApartPlace = 4;

const OddClock kOddClocks[] = {
    {"Ahead", kFarAhead, {}, 2, 2},
    {"AtTheEndOfTime", kNever, {}, 2, 2},
    {"BeforeAllTime", kBeforeAll, {}, kLongAgo, kLongAgo},
    {"ARivalApartAhead", kStart, {{kApartPlace, kFarAhead}}, 2, 2},
    {"ARivalApartBeforeAllTime", kStart, {{kApartPlace, kBeforeAll}}, kLongAgo, 2},
    {"ARivalApartTwice", kStart, {{kApartPlace, kStart - kHour}, {kApartPlace, kStart - kHour}}, 3, 2},
    {"ARivalApartFirstAtItsOwnTime", kStart, {{kApartPlace, kStart - kHour}, {kApartPlace, kStart - 5 * kHour}}, 3, 2},
    {"AKingdomApartThatIsNoRival", kStart, {{-1, kStart - kHour}}, 2, 2},
};

std::ostream& operator<<(std::ostream& out, const OddClock& odd) {
    return out << odd.name;
}

class AnOddRegrowthClock : public testing::TestWithParam<OddClock> {};

TEST_P(AnOddRegrowthClock, IsSettledAtTheStartAndTheRivalsRegrowFromIt) {
    const OddClock& odd = GetParam();
    const ScratchFile file("rivals-odd-clock");
    {
        World world = Realm(seeded(7)).world;
        world.rivalBook.grownAt = odd.grownAt;
        for (const auto& [place, grownAt] : odd.apart)
            world.rivalBook.apart.push_back(
                {.kingdom = place < 0 ? Id{12'345} : world.rivals.at(static_cast<std::size_t>(place)).id,
                 .grownAt = grownAt});
        ASSERT_TRUE(Store(file).commit(world, {.everything = true}));
    }
    Realm realm(seeded(7, 1, file));
    const RivalBook& book = realm.world.rivalBook;
    EXPECT_LE(book.grownAt, kStart);
    EXPECT_LE(book.apart.size(), 1U);
    for (const RegrowthApart& one : book.apart) {
        EXPECT_TRUE(isRival(realm.world, one.kingdom));
        EXPECT_LE(one.grownAt, kStart);
    }
    const std::optional<World> kept = Store::read(file);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->rivalBook == book) << "the start keeps what it settled";

    for (Kingdom& rival : realm.world.rivals)
        rival.cities.front().heroes.front().troops.front().count = 0;
    regrowRivals(realm.world, realm.tables, kStart + 2 * kHour);
    for (std::size_t place = 0; place < realm.world.rivals.size(); ++place) {
        const Kingdom& rival = realm.world.rivals[place];
        const content::Record rivalClass = realm.tables["R_RivalClass"].find({{"class", rival.rival.rivalClass}});
        const Time hours = place == kApartPlace ? odd.hoursOfTheRivalApart : odd.hoursOfTheOthers;
        const std::int64_t full = rivalClass["troops"];
        EXPECT_EQ(rival.cities.front().heroes.front().troops.front().count,
                  std::min(full, std::max<std::int64_t>(1, full * rivalClass["regrowPercent"] * hours / 100)))
            << "rival " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(RealmRivals, AnOddRegrowthClock, testing::ValuesIn(kOddClocks),
                         [](const testing::TestParamInfo<OddClock>& info) { return std::string(info.param.name); });

TEST(RealmRivals, ASaveFromBeforeHasItsRivalsNotesMovedToTheirRows) {
    const ScratchFile file("rivals-older");
    World older = Realm(seeded(7)).world;
    for (const Kingdom& rival : older.rivals)
        older.rivalBook.notes.push_back({.kingdom = rival.id,
                                         .rivalClass = rival.rival.rivalClass,
                                         .grownAt = kStart - 7200,
                                         .seenAt = kStart - rival.id % 1000});
    older.rivalBook.notes.at(2).grownAt = kStart - Time{3} * 7200;
    const World expected = older;
    for (Kingdom& rival : older.rivals)
        rival.rival = {};
    older.rivalBook.grownAt = 0;
    ASSERT_TRUE(Store(file).commit(older, {.everything = true}));

    const Realm reopened(seeded(7, 1, file));
    const RivalBook& book = reopened.world.rivalBook;
    EXPECT_TRUE(book.notes.empty());
    EXPECT_EQ(book.grownAt, kStart - 7200);
    ASSERT_EQ(book.apart.size(), 1u);
    EXPECT_EQ(book.apart.front().kingdom, older.rivals.at(2).id);
    EXPECT_EQ(book.apart.front().grownAt, kStart - Time{3} * 7200);
    for (const OlderRivalNote& note : expected.rivalBook.notes) {
        const RivalNote* moved = rivalNote(reopened.world, note.kingdom);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->rivalClass, note.rivalClass);
        EXPECT_EQ(moved->seenAt, note.seenAt);
    }
    const std::optional<World> kept = Store::read(file);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->rivalBook == book);
    EXPECT_TRUE(kept->rivals == reopened.world.rivals);
}

// The store looks only at the rivals that a command reached, so whatever changes a rival reaches it: what a target
// list regrew is on disk before its answer leaves.
TEST(RealmRivals, WhatACommandRegrewIsKept) {
    const ScratchFile file("rivals-regrown");
    Time now = kStart;
    Options options = seeded(7, 1, file);
    options.clock = [&now] { return now; };
    std::vector<Kingdom> regrown;
    {
        Realm realm(options);
        Client player(realm);
        player.logIn();
        for (Kingdom& rival : realm.world.rivals)
            rival.cities.front().resources[resource::Food] = 0;
        now += Time{2} * 3600;
        ASSERT_EQ(player.sendForCity("battle.info.target", {Int(-1), Int(-1), Int(0)}).error(), 0);
        regrown = realm.world.rivals;
        ASSERT_GT(regrown.back().cities.front().resources[resource::Food], 0);
    }
    EXPECT_TRUE(Realm(options).world.rivals == regrown);
}

struct RealmTargets : testing::Test {
    RealmTargets() { player.logIn(); }

    Realm realm{seeded(7)};
    Client player{realm};
};

TEST_F(RealmTargets, AListShowsNearbyKingdomsAndTheNextListOthers) {
    const Reply first = player.sendForCity("battle.info.target", {Int(-1), Int(-1), Int(0)});
    ASSERT_EQ(first.error(), 0);
    const Rows countries = first.body().getRows(0);
    ASSERT_EQ(countries.size(), 10);
    std::set<Id> shown;
    for (Row row : countries) {
        EXPECT_NE(row.getLong(0), player.kingdomId);
        EXPECT_LT(row.getInt(16), 900) << "a new kingdom is shown the classes up to two above its own";
        shown.insert(row.getLong(0));
    }
    for (Row city : first.body().getRows(1))
        EXPECT_TRUE(shown.contains(city.getLong(0)));
    EXPECT_FALSE(first.body().getRows(2).empty()) << "their stocks";
    EXPECT_EQ(first.body().getRows(3).size(), 10) << "their trophies";

    const Reply next = player.sendForCity("battle.info.target", {Int(-1), Int(-1), Int(0)});
    EXPECT_FALSE(shown.contains(next.body().getRows(0)[0].getLong(0)));
}

// Opening the list again, or coming back to it from a report, finds the kingdoms that it showed; Refresh others.
TEST_F(RealmTargets, TheListStaysUntilTheRefreshButtonAsksForTheNext) {
    const auto ids = [&](int flags) {
        player.flags = flags;
        const Reply reply = player.sendForCity("battle.info.target", {Int(-1), Int(-1), Int(0)});
        std::vector<Id> shown;
        for (Row row : reply.body().getRows(0))
            shown.push_back(row.getLong(0));
        return shown;
    };
    constexpr int kOpening = 0x40;
    constexpr int kAfterReport = 0x200002;
    constexpr int kRefresh = 0x2;
    const std::vector<Id> first = ids(kOpening);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(ids(kOpening), first);
    EXPECT_EQ(ids(kAfterReport), first);
    const std::vector<Id> refreshed = ids(kRefresh);
    EXPECT_NE(refreshed, first);
    EXPECT_EQ(ids(kOpening), refreshed);
}

// Whatever list it is on, a kingdom sees the classes from its own to two above, which hold enough kingdoms here.
TEST_F(RealmTargets, EveryListKeepsToTheClassesAroundTheCallersOwn) {
    struct Case {
        int medals;
        int lowest; // of the classes shown, in medals
        int highest;
    };
    for (const auto& [medals, lowest, highest] : {Case{0, 0, 899}, Case{1000, 900, 3599}}) {
        player.kingdom().warMedals = medals;
        for (int list = 0; list < 3; ++list) {
            const Reply reply = player.sendForCity("battle.info.target", {Int(-1), Int(-1), Int(0)});
            ASSERT_EQ(reply.error(), 0);
            ASSERT_GE(reply.body().getRows(0).size(), 5) << medals;
            for (Row row : reply.body().getRows(0)) {
                EXPECT_GE(row.getInt(16), lowest) << medals << " list " << list;
                EXPECT_LE(row.getInt(16), highest) << medals << " list " << list;
            }
        }
    }
}

TEST_F(RealmTargets, AFilterKeepsTheKingdomsOfOneSpecialResource) {
    const Reply reply = player.sendForCity("battle.info.target", {Int(resource::Essence), Int(-1), Int(0)});
    ASSERT_EQ(reply.error(), 0);
    ASSERT_FALSE(reply.body().getRows(0).empty());
    for (Row row : reply.body().getRows(0))
        EXPECT_EQ(row.getUnsignedByte(3), resource::Essence);
}

// The list by war medals from a zone of five rivals and one other player: the kingdoms of the asked range, nearest
// to the caller's medals first, however wide a range the game asks for no further than its search may reach from the
// caller's class; another player's kingdom is marked to head the list, and an enemy alliance's kingdoms come with it.
TEST_F(RealmTargets, TheWarMedalListHoldsTheAskedRangeNearestFirst) {
    Client other{realm, "device-other-player"};
    other.logIn();
    const int zone = player.kingdom().zone;
    ASSERT_EQ(other.kingdom().zone, zone);
    struct Kept {
        const char* name;
        int medals;
    };
    // Classes of 100 n^2 medals up: the caller's 100 is class 1, whose search reaches classes 0 to 4 (0 to 2499).
    constexpr Kept kKept[] = {{"A", 0}, {"B", 150}, {"C", 120}, {"D", 950}, {"E", 5000}};
    std::map<Id, std::string> names{{other.kingdomId, "P"}};
    std::size_t kept = 0;
    Id rivalC = 0;
    for (Kingdom& rival : realm.world.rivals) {
        if (rival.zone != zone)
            continue;
        if (kept == std::size(kKept)) {
            rival.zone = zone + 1000;
            continue;
        }
        rival.warMedals = kKept[kept].medals;
        if (kKept[kept].name == std::string_view("C"))
            rivalC = rival.id;
        names[rival.id] = kKept[kept++].name;
    }
    ASSERT_EQ(kept, std::size(kKept));
    player.kingdom().warMedals = 100;
    other.kingdom().warMedals = 95;

    player.flags = 0x40; // as the popup opens, which keeps the list where it was
    const auto list = [&](int lowest, int highest) {
        const Reply reply = player.sendForCity("battle.info.target1", {Int(lowest), Int(highest)});
        EXPECT_EQ(reply.error(), 0);
        std::string shown;
        for (Row row : reply.body().getRows(0))
            shown += names.contains(row.getLong(0)) ? names[row.getLong(0)] : "?";
        return shown;
    };
    EXPECT_EQ(list(0, 899), "PCBA");
    EXPECT_EQ(list(100, 200), "CB");
    EXPECT_EQ(list(0, 1'000'000), "PCBAD") << "never beyond class 4";
    EXPECT_EQ(list(2500, 1'000'000), "");
    player.kingdom().warMedals = 5000;
    EXPECT_EQ(list(0, 1'000'000), "E") << "class 7 reaches down to class 5 only";

    player.kingdom().warMedals = 100;
    const Reply reply = player.sendForCity("battle.info.target1", {Int(0), Int(899)});
    for (Row row : reply.body().getRows(0))
        EXPECT_EQ(row.getInt(9), row.getLong(0) == other.kingdomId ? 3 : 1) << names[row.getLong(0)];
    EXPECT_TRUE(reply.body().getRows(4).empty()) << "no alliance, no enemies";

    // The caller's alliance at war with C's: that alliance alone is named, not the empty slot.
    auto& alliances = realm.world.allianceBook.alliances;
    alliances.push_back({.id = 901,
                         .zone = zone,
                         .name = "Own",
                         .leader = player.kingdomId,
                         .members = {{.kingdom = player.kingdomId, .manager = true}},
                         .enemies = {902, -1}});
    alliances.push_back(
        {.id = 902, .zone = zone, .name = "Foe", .leader = rivalC, .members = {{.kingdom = rivalC, .manager = true}}});
    const Reply atWar = player.sendForCity("battle.info.target1", {Int(0), Int(899)});
    ASSERT_EQ(atWar.error(), 0);
    const Rows enemies = atWar.body().getRows(4);
    ASSERT_EQ(enemies.size(), 1);
    EXPECT_EQ(enemies[0].getLong(0), 902);
}

// Kingdoms as near to the caller's war medals above as below come by id, whichever side they lie on, and so do those
// of one count.
TEST_F(RealmTargets, KingdomsAsNearAboveAsBelowComeByTheirIds) {
    const int zone = player.kingdom().zone;
    constexpr int kMedals[] = {1010, 990, 1005, 1000, 990, 1010};
    std::map<Id, char> names;
    std::size_t kept = 0;
    for (Kingdom& rival : realm.world.rivals) {
        if (rival.zone != zone)
            continue;
        if (kept == std::size(kMedals)) {
            rival.zone = zone + 1000;
            continue;
        }
        rival.warMedals = kMedals[kept];
        names[rival.id] = static_cast<char>('A' + kept++);
    }
    ASSERT_EQ(kept, std::size(kMedals));
    ASSERT_TRUE(std::ranges::is_sorted(names | std::views::keys)) << "the rivals lie in the order of their ids";
    player.flags = 0x40; // as the popup opens, which keeps the list where it was
    const auto list = [&] {
        const Reply reply = player.sendForCity("battle.info.target1", {Int(0), Int(1'000'000)});
        EXPECT_EQ(reply.error(), 0);
        std::string shown;
        for (Row row : reply.body().getRows(0))
            shown += names.contains(row.getLong(0)) ? names[row.getLong(0)] : '?';
        return shown;
    };
    player.kingdom().warMedals = 1000;
    EXPECT_EQ(list(), "DCABEF");
    player.kingdom().warMedals = 995;
    EXPECT_EQ(list(), "BDECAF");
    player.kingdom().warMedals = 2000;
    EXPECT_EQ(list(), "AFCDBE") << "all below";
    player.kingdom().warMedals = 0;
    EXPECT_EQ(list(), "BEDCAF") << "all above";
}

// A kingdom by id; its city is for allies to look into, not for a target list.
TEST_F(RealmTargets, OneKingdomByIdButNoGlanceIntoAStrangersCity) {
    const Kingdom rival = realm.world.rivals[5];
    const Reply one = player.sendForCity("battle.info.target3", {Long(rival.id)});
    ASSERT_EQ(one.error(), 0);
    EXPECT_EQ(one.body().getRows(0).size(), 1);
    EXPECT_EQ(one.body().getRows(0)[0].getUtfString(1), rival.name);

    EXPECT_NE(player.sendForCity("battle.info.target3", {Long(player.kingdomId)}).error(), 0) << "not oneself";
    EXPECT_NE(player.send("city.info.brief", {Long(rival.id), Long(rival.cities.front().id)}).error(), 0);
}

TEST_F(RealmTargets, ARevengeNeedsTheCallersOwnDefenseReportStillOffered) {
    const Id rival = realm.world.rivals[3].id;
    const Id other = realm.world.rivals[4].id;
    const auto report = [&]() -> Mail& { return player.kingdom().mail.back(); };
    player.kingdom().mail.push_back({.id = 77,
                                     .time = mailTime(realm.now() - Time{2} * 24 * 3600),
                                     .senderId = rival,
                                     .type = mail::DefenseLost,
                                     .folder = mail::Reports,
                                     .revenge = mail::RevengeOffered});
    const auto revenge = [&](Id kingdom, Id mail) {
        return player.sendForCity("battle.info.target4", {Long(kingdom), Long(mail), Int(mail::Reports), Int(0)});
    };
    const Reply reply = revenge(rival, 77);
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRows(0)[0].getLong(0), rival);
    EXPECT_NE(revenge(other, 77).error(), 0) << "another kingdom than the report's";
    EXPECT_NE(revenge(rival, 78).error(), 0) << "no such report";
    report().revenge = mail::RevengeTaken;
    EXPECT_NE(revenge(rival, 77).error(), 0) << "avenged already";
    report() = {.id = 77,
                .time = mailTime(realm.now() - Time{4} * 24 * 3600),
                .senderId = rival,
                .type = mail::DefenseLost,
                .folder = mail::Reports,
                .revenge = mail::RevengeOffered};
    EXPECT_NE(revenge(rival, 77).error(), 0) << "older than three days";
}

} // namespace
