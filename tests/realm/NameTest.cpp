#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "tests/realm/Client.h"

#include <ctime>
#include <filesystem>
#include <tuple>

namespace {

using namespace realm;

constexpr int kRenameCost = 50;
constexpr int kLongest = 14;                                 // of a kingdom's name, and of a city's
constexpr std::string_view kGivenName = "Greywater Marches"; // as long as a name the game gives, past the longest

struct Fixture {
    Fixture() : world(realmOptions()), player(world), neighbour(world, "device-neighbour-000") {
        player.logIn();
        neighbour.logIn();
    }

    Reply renameKingdom(const std::string& name, int jewels) {
        return player.send("country.name", {Long(player.kingdomId), Utf(name), Int(jewels)});
    }
    Reply renameCity(Id city, const std::string& name, int jewels) {
        return player.send("city.name", {Long(player.kingdomId), Long(city), Utf(name), Int(jewels)});
    }

    Realm world;
    Client player;
    Client neighbour;
};

TEST(RealmNames, RefusedNamesChangeNothing) {
    Fixture game;
    // Names the rulers chose already, so that each change is paid.
    game.player.kingdom().name = "Greymoor";
    game.player.city().name = "Lowfield";
    game.neighbour.kingdom().name = "Ashmark";
    ASSERT_FALSE(game.world.world.rivals.empty());
    const std::string rival = game.world.world.rivals.front().name;
    const std::string neighbour = game.neighbour.kingdom().name;
    const std::string own = game.player.kingdom().name;
    const struct {
        std::string name;
        int jewels;
        int error;
        const char* why;
    } cases[] = {
        {"", kRenameCost, 4, "empty"},
        {"   ", kRenameCost, 4, "only blanks"},
        {"A", kRenameCost, 4, "shorter than the shortest"},
        {std::string(kLongest + 1, 'a'), kRenameCost, 4, "longer than the longest"},
        {std::string(kLongest - 1, 'a') + "\xf0\xa0\x80\x80", kRenameCost, 4, "an ideograph of two units"},
        {"Tab\tland", kRenameCost, 4, "a control character"},
        {"Castle\xf0\x9f\x8f\xb0", kRenameCost, 4, "an emoji, which the game cannot draw"},
        {"\xff\xfe", kRenameCost, 4, "not UTF-8"},
        {own, kRenameCost, 4, "the name it bears"},
        {rival, kRenameCost, 3, "a rival's"},
        {neighbour, kRenameCost, 3, "another player's"},
        {"Nightfall", 0, 2, "the price is the realm's"},
        {"Nightfall", kRenameCost + 1, 2, "and no more either"},
    };
    for (const auto& c : cases) {
        const World before = game.world.world;
        EXPECT_EQ(game.renameKingdom(c.name, c.jewels).error(), c.error) << c.why;
        EXPECT_TRUE(game.world.world == before) << c.why;
    }

    game.player.kingdom().jewels = kRenameCost - 1;
    EXPECT_EQ(game.renameKingdom("Nightfall", kRenameCost).error(), 2) << "short of jewels";
    EXPECT_EQ(game.player.kingdom().name, own);

    const World before = game.world.world;
    EXPECT_NE(
        game.player.send("country.name", {Long(game.neighbour.kingdomId), Utf("Nightfall"), Int(kRenameCost)}).error(),
        0)
        << "another kingdom";
    EXPECT_NE(game.renameCity(game.neighbour.cityId, "Nightfall", kRenameCost).error(), 0) << "another's city";
    EXPECT_EQ(game.renameCity(game.player.cityId, std::string(kLongest + 1, 'b'), kRenameCost).error(), 4);
    EXPECT_EQ(game.renameCity(game.player.cityId, "Z", kRenameCost).error(), 4);
    EXPECT_EQ(game.renameCity(game.player.cityId, "Lowbridge", 0).error(), 2);
    EXPECT_TRUE(game.world.world == before);
}

TEST(RealmNames, OnlyTheFirstChangeOfAGivenNameIsFree) {
    Fixture game;
    Kingdom& kingdom = game.player.kingdom();
    kingdom.name = kGivenName;
    const int jewels = kingdom.jewels;

    const Reply renamed = game.renameKingdom("  Nightfall ", 0);
    ASSERT_EQ(renamed.error(), 0);
    EXPECT_EQ(renamed.body().getRow(0).getUtfString(1), "Nightfall") << "without the blanks";
    EXPECT_EQ(game.player.kingdom().jewels, jewels);
    EXPECT_EQ(game.renameKingdom("Dawnmere", 0).error(), 2) << "the second change is paid";
    ASSERT_EQ(game.renameKingdom("Dawnmere", kRenameCost).error(), 0);
    EXPECT_EQ(game.player.kingdom().jewels, jewels - kRenameCost);

    // A long name that the ruler did not choose at founding is not free either.
    game.player.kingdom().name = kGivenName;
    EXPECT_EQ(game.renameKingdom("Nightfall", 0).error(), 2);
}

TEST(RealmNames, ANewKingdomsOwnNamesChangeForNothingOnce) {
    Fixture game;
    const int jewels = game.player.kingdom().jewels;
    ASSERT_GT(utf16Length(game.player.kingdom().name), kLongest) << "the seed gives names past the longest";
    ASSERT_GT(utf16Length(game.player.city().name), kLongest);
    ASSERT_EQ(game.renameKingdom("Nightfall", 0).error(), 0);
    ASSERT_EQ(game.renameCity(game.player.cityId, "Lowbridge", 0).error(), 0);
    EXPECT_EQ(game.player.kingdom().jewels, jewels);
    EXPECT_EQ(game.renameCity(game.player.cityId, "Gd", 0).error(), 2) << "the second change is paid";
    EXPECT_EQ(game.player.city().name, "Lowbridge");
}

TEST(RealmNames, ANameWithinTheLimitsIsChosenAlreadyAndCosts) {
    Fixture game;
    game.player.city().name = "Lowbridge"; // within the limits, it counts as chosen
    const int jewels = game.player.kingdom().jewels;
    EXPECT_EQ(game.renameCity(game.player.cityId, "Highbridge", 0).error(), 2);
    const Reply renamed = game.renameCity(game.player.cityId, std::string(kLongest, 'c'), kRenameCost);
    ASSERT_EQ(renamed.error(), 0);
    EXPECT_EQ(renamed.body().getRows(1)[0].getUtfString(1), std::string(kLongest, 'c'));
    EXPECT_EQ(game.player.kingdom().jewels, jewels - kRenameCost);
    EXPECT_EQ(game.renameCity(game.player.cityId, "Gd", kRenameCost).error(), 0) << "as short as the shortest";
}

TEST(RealmNames, NewNamesAreKept) {
    const ScratchFile names("names.save");
    const Options options = realmOptions(names);
    Realm first(options);
    Client player(first);
    player.logIn();
    player.kingdom().name = kGivenName;
    player.city().name = kGivenName;
    ASSERT_EQ(player.send("country.name", {Long(player.kingdomId), Utf("Nightfall"), Int(0)}).error(), 0);
    ASSERT_EQ(player.send("city.name", {Long(player.kingdomId), Long(player.cityId), Utf("Lowbridge"), Int(0)}).error(),
              0);

    Realm second(options);
    EXPECT_TRUE(second.world == first.world);
    const Kingdom& kept = findBy(second.world.accounts, &Account::name, player.account)->kingdoms.front();
    EXPECT_EQ(std::tuple(kept.name, kept.renamed, kept.cities.front().name, kept.cities.front().renamed),
              std::tuple("Nightfall", true, "Lowbridge", true));
}

// A world whose first zone holds so many kingdoms, named as the realm names new ones: the table's names, then its
// first name numbered from 2.
void peopleTheFirstZone(Realm& world, int kingdoms) {
    const std::vector<content::Record> names = world.tables["R_NewKingdom"].records();
    const std::string first = names.front().text("kingdom");
    for (int number = 0; number < kingdoms; ++number) {
        const std::string name = number < std::ssize(names)
                                     ? names[number].text("kingdom")
                                     : first + " " + std::to_string(number - std::ssize(names) + 2);
        Account& account = world.world.accounts.emplace_back(
            Account{.name = "settler" + std::to_string(number), .deviceDigest = "settler" + std::to_string(number)});
        account.kingdoms.push_back({.id = world.world.newId(), .zone = 1, .name = name});
    }
}

std::string newcomersName(Realm& world, int number) {
    Client newcomer(world, "device-of-newcomer-" + std::to_string(number));
    newcomer.logIn();
    return newcomer.kingdom().name;
}

// The processor time that this thread has taken, which other programs of the machine do not take from it.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// As a realm of many players runs: the store looks only at what a command reached, and nothing else changes the world.
Options manyPlayers() {
    Options options = realmOptions();
    options.lookAtEverything = false;
    return options;
}

TEST(RealmNames, ANewKingdomTakesTheFirstNumberThatNoneBears) {
    Realm world(manyPlayers());
    const std::string first = world.tables["R_NewKingdom"].records().front().text("kingdom");
    const int given = static_cast<int>(world.tables["R_NewKingdom"].records().size());
    peopleTheFirstZone(world, given + 5); // up to "first 6"
    EXPECT_EQ(newcomersName(world, 0), first + " 7");

    // A name given up is the first one free again.
    Client settler(world, "device-of-the-settler");
    settler.logIn();
    ASSERT_EQ(settler.kingdom().name, first + " 8");
    ASSERT_EQ(settler.send("country.name", {Long(settler.kingdomId), Utf("Nightfall"), Int(0)}).error(), 0);
    EXPECT_EQ(newcomersName(world, 1), first + " 8");
    EXPECT_EQ(newcomersName(world, 2), first + " 9");
    ASSERT_NE(settler.send("country.name", {Long(settler.kingdomId), Utf(first + " 9"), Int(50)}).error(), 0)
        << "borne by another";
}

// Each try of a numbered name once walked every kingdom, so the thousandth newcomer cost millions of comparisons:
// a newcomer among thousands costs what one among a hundred does. The cost is the processor time of this thread, and
// the two worlds take their rounds in turn, so that neither the time other programs take nor a busy spell of the
// machine counts against one of them.
TEST(RealmNames, ANewKingdomAmongThousandsCostsWhatOneAmongAHundredDoes) {
    struct Peopled {
        explicit Peopled(int kingdoms) : world(manyPlayers()) {
            peopleTheFirstZone(world, kingdoms);
            newcomersName(world, -1); // the first command writes the whole world
        }
        // The processor seconds of ten newcomers, the best of the rounds so far.
        void round() {
            const double start = threadSeconds();
            for (int number = 0; number < 10; ++number)
                newcomersName(world, rounds * 10 + number);
            best = std::min(best, threadSeconds() - start);
            ++rounds;
        }
        Realm world;
        int rounds = 0;
        double best = 1e9;
    };
    Peopled few(100);
    Peopled many(3000);
    for (int round = 0; round < 5; ++round) {
        few.round();
        many.round();
    }
    EXPECT_LT(many.best, 4 * few.best) << few.best << " s for 10 among 100, " << many.best << " s among 3,000";
}

} // namespace
