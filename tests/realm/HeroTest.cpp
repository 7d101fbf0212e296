#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "tests/realm/Client.h"

#include <ctime>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace {

using namespace realm;

enum RecruitCol { kIndex = 0, kName = 3, kCost = 12, kHired = 13 };
enum HeroCol { kHeroId = 0, kHeroName = 3, kStatPoints = 14, kPremiumPoints = 17, kMerges = 18, kFailures = 19 };
constexpr Time kStart = 1'800'000'000;

struct Fixture {
    explicit Fixture(Time start = kStart)
        : now(start), world([this] {
              Options options = realmOptions();
              options.clock = [this] { return now; };
              return options;
          }()),
          player(world) {
        player.logIn();
        player.city().extraHeroSlots = 5;
    }

    Reply hire(int index, int jewels = 0) {
        const Building* hall = findBy(player.city().buildings, &Building::type, building::HallOfHeroes);
        return player.sendForCity("hero.hire", {Int(hall->id), Byte(index), Int(0), Int(0), Int(jewels)});
    }
    Reply buyPremium(int index, const std::string& name, std::optional<int> points = {}) {
        SFSArray rest{Int(index), Utf(name)};
        if (points)
            rest.add(Int(*points));
        return player.sendForCity(points ? "hero.exec.buy2" : "hero.exec.buy", rest);
    }
    const Recruit& premiumOffer(int position) {
        player.sendForCity("hero.info.buy");
        return player.kingdom().premiumRecruits.at(position);
    }

    Time now;
    Realm world;
    Client player;
};

Time timeOfText(const std::string& text) {
    std::tm date{};
    std::istringstream(text) >> std::get_time(&date, "%Y%m%d%H%M%S");
    return timegm(&date);
}

// The hour that the city's row tells the game, from its start to the offers' turn.
std::pair<Time, Time> toldHour(Client& player) {
    const Reply general = player.send("country.info.general", {Long(-1)});
    const Row city = general.body().getRows(1)[0];
    enum { kBase = 9, kRefresh = 10 };
    return {timeOfText(city.getUtfString(kBase)), timeOfText(city.getUtfString(kRefresh))};
}

// A city's offers stand for an hour counted from its start, which the realm's clock turning its hour does not cut: a
// kingdom begun half a minute before that hour keeps them past it. A city of an older save, which has no start of its
// own, keeps the clock's hours.
TEST(RealmHeroes, OffersStandForAnHourOfTheCityAndChangeAfterIt) {
    constexpr Time kFounded = kStart + kRecruitPeriod - 30;
    constexpr Time kClocksHour = kStart + kRecruitPeriod;
    const struct {
        bool older;
        Time turn;
    } cases[] = {{false, kFounded + kRecruitPeriod}, {true, kClocksHour}};
    for (const auto& [older, turn] : cases) {
        SCOPED_TRACE(older ? "an older save" : "a new kingdom");
        Fixture game(kFounded);
        if (older)
            game.player.city().recruitHoursFrom = 0;
        game.now += 5;
        const Reply first = game.player.sendForCity("city.info.recruit");
        ASSERT_EQ(first.error(), 0);
        EXPECT_EQ(first.body().getRows(0).size(), kCityRecruits);
        EXPECT_GT(first.body().getRows(1).size(), 0) << "the offers bring their skills";
        EXPECT_EQ(toldHour(game.player), std::pair(turn - kRecruitPeriod, turn));

        const std::vector<Recruit> seen = game.player.city().recruits;
        for (const Time at : {kClocksHour - 1, kClocksHour + 1, turn - 1}) {
            if (at >= turn)
                continue;
            game.now = at;
            game.player.sendForCity("city.info.recruit");
            EXPECT_EQ(game.player.city().recruits, seen) << "at " << at - kFounded << " s";
        }
        game.now = turn;
        game.player.sendForCity("city.info.recruit");
        EXPECT_NE(game.player.city().recruits, seen);
        EXPECT_EQ(game.player.city().recruitsSince, turn);
        EXPECT_EQ(toldHour(game.player), std::pair(turn, turn + kRecruitPeriod));
    }
}

// The first tutorial plays on the realm's city before the ruler has it: its hours are counted from the tutorial's end.
TEST(RealmHeroes, ACitysHoursStartAtTheEndOfTheFirstTutorial) {
    Time now = kStart + Time{10} * 60;
    Options options = realmOptionsAt(now);
    options.skipFirstTutorial = false;
    Realm world(options);
    Client player(world);
    player.logIn();
    now = kStart + Time{40} * 60;
    const SFSArray end{Long(player.kingdomId),
                       Utf(player.account),
                       Int(player.session.zone),
                       Byte(2),
                       Utf("device-0123456789"),
                       Int(8100),
                       Int(1)};
    ASSERT_EQ(player.send("country.tuto.end", end).error(), 0);
    EXPECT_EQ(toldHour(player), std::pair(now, now + kRecruitPeriod));
}

// What an offer is, as the client reads it from its row, or as a derivation makes it.
using Offer = std::tuple<std::string, int, int, int, std::vector<int>>;

std::vector<Offer> shownOffers(const Reply& reply) {
    enum { kLevel = 4, kGrade = 5, kFirstStat = 6 };
    std::vector<Offer> offers;
    for (const Row& row : reply.body().getRows(0)) {
        std::vector<int> stats;
        stats.reserve(6);
        for (int stat = 0; stat < 6; ++stat)
            stats.push_back(row.getInt(kFirstStat + stat));
        offers.emplace_back(row.getUtfString(kName), row.getInt(kCost), row.getUnsignedByte(kGrade),
                            row.getUnsignedByte(kLevel), stats);
    }
    return offers;
}

std::vector<Offer> offersOf(const std::vector<Recruit>& recruits) {
    std::vector<Offer> offers;
    offers.reserve(recruits.size());
    for (const Recruit& recruit : recruits)
        offers.emplace_back(recruit.name, recruit.cost, recruit.grade, recruit.level, recruit.stats);
    return offers;
}

// Whatever second of the clock's hour a city begins, and whatever second of its own first hour it first asks, it is
// offered the same heroes, and its kingdom too: the moments choose nothing.
TEST(RealmHeroes, TheSecondOfTheFirstAskChoosesNoOffer) {
    std::optional<std::pair<std::vector<Offer>, std::vector<Offer>>> first;
    const std::pair<Time, Time> moments[] = {{0, 1}, {1, 11}, {11, 600}, {600, 3599}, {3599, 3599}};
    for (const auto& [begun, asked] : moments) {
        Fixture game(kStart + begun);
        game.now = kStart + asked;
        const Reply city = game.player.sendForCity("city.info.recruit");
        const Reply kingdom = game.player.sendForCity("hero.info.buy");
        ASSERT_EQ(city.error(), 0);
        ASSERT_EQ(kingdom.error(), 0);
        if (!first)
            first.emplace(shownOffers(city), shownOffers(kingdom));
        EXPECT_EQ(shownOffers(city), first->first) << "begun at " << begun << ", asked at " << asked;
        EXPECT_EQ(shownOffers(kingdom), first->second) << "begun at " << begun << ", asked at " << asked;
    }
}

// How the realm once made the seed of a city's offers (from its id, the start of the period and the new sets paid
// for), and of a kingdom's (from its id and the periods since its founding): all of it what the client is told or
// chooses, so that it could make the offers itself, with the realm's own stream of draws, before it asked or paid.
std::uint64_t formerSeed(Id owner, Time period, int resets) {
    return static_cast<std::uint64_t>(owner) * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(period) * 31 ^
           static_cast<std::uint64_t>(resets);
}

// A client foretells its offers as the former derivation had them, from the period that the city's row shows, the
// sets it paid for and the names its heroes bear, in a hall of level 9 (where 2 of 90 offers are of grade 3): a day
// of free hours and paid sets, and of the kingdom's offers. None comes out as it is shown: each is the realm's draw.
TEST(RealmHeroes, NoOfferIsForetoldFromWhatTheClientIsTold) {
    constexpr int kHallLevel = 9;
    constexpr int kPaidSets = 2;
    Fixture game;
    findBy(game.player.city().buildings, &Building::type, building::HallOfHeroes)->level = kHallLevel;
    const int price = game.world.tables["B_Item"].find(41)["price"];
    ASSERT_GT(price, 0);
    std::vector<std::string> names;
    for (const Hero& hero : game.player.city().heroes)
        names.push_back(hero.name);
    const Time founded = game.player.kingdom().founded;

    int shown = 0;
    int foretold = 0;
    const auto foretell = [&](const Reply& reply, std::uint64_t seed, int count, int hallLevel, bool premium) {
        ASSERT_EQ(reply.error(), 0);
        const std::vector<Offer> offers = shownOffers(reply);
        const std::vector<Offer> made =
            offersOf(makeRecruits(game.world.tables, seed, count, hallLevel, premium, 0, names));
        ASSERT_EQ(offers.size(), made.size());
        shown += static_cast<int>(offers.size());
        for (std::size_t i = 0; i < offers.size(); ++i)
            foretold += offers[i] == made[i] ? 1 : 0;
    };
    for (int hour = 0; hour < 24; ++hour) {
        game.now = kStart + hour * kRecruitPeriod + 11;
        const Reply free = game.player.sendForCity("city.info.recruit");
        for (int paid = 1; paid <= kPaidSets; ++paid) {
            const int jewels = game.player.kingdom().jewels;
            const Reply renewed = game.player.sendForCity("city.reset.recruit", {Int(1)});
            ASSERT_EQ(renewed.error(), 0);
            EXPECT_EQ(game.player.kingdom().jewels, jewels - price) << "a new set costs the item's price";
            const Time period = timeOfText(renewed.body().getRow(2).getUtfString(9));
            if (paid == 1)
                foretell(free, formerSeed(game.player.cityId, period, 0), kCityRecruits, kHallLevel, false);
            foretell(renewed, formerSeed(game.player.cityId, period, paid), kCityRecruits, kHallLevel, false);
        }
        constexpr int kBestHall = 12;
        foretell(game.player.sendForCity("hero.info.buy"),
                 formerSeed(game.player.kingdomId, (game.now - founded) / kRecruitPeriod, 0), kPremiumRecruits,
                 kBestHall, true);
    }
    EXPECT_EQ(shown, 24 * (kCityRecruits * (1 + kPaidSets) + kPremiumRecruits));
    EXPECT_EQ(foretold, 0) << "of " << shown << " offers shown";
}

// A realm of many players draws a new key at each start: the offers it drew before stand for the rest of their hour.
TEST(RealmHeroes, OffersDrawnBeforeARestartStandAfterIt) {
    const std::filesystem::path folder = freshTestFolder();
    std::filesystem::create_directories(folder);
    Time now = kStart + 5;
    Options options = realmOptions(folder / "realm.db");
    options.drawKey.reset();
    options.clock = [&now] { return now; };

    std::optional<Realm> first(std::in_place, options);
    Client player{*first};
    player.logIn();
    const std::vector<Offer> city = shownOffers(player.sendForCity("city.info.recruit"));
    const std::vector<Offer> kingdom = shownOffers(player.sendForCity("hero.info.buy"));
    first.reset();

    now += Time{20} * 60;
    Realm second(options);
    Client again{second};
    again.logIn();
    EXPECT_EQ(shownOffers(again.sendForCity("city.info.recruit")), city);
    EXPECT_EQ(shownOffers(again.sendForCity("hero.info.buy")), kingdom);
}

TEST(RealmHeroes, NoOfferBearsTheNameOfAHeroOfTheKingdomOrOfAnotherOffer) {
    Fixture game;
    // Every name of the table but eight is already borne, so most draws meet a taken name.
    const std::vector<content::Record> names = game.world.tables["R_HeroName"].records();
    ASSERT_GT(names.size(), 8u);
    std::vector<Hero>& heroes = game.player.city().heroes;
    for (std::size_t i = 8; i < names.size(); ++i)
        heroes.push_back({.id = game.world.world.newId(), .name = names[i].text("name")});

    for (int period = 0; period < 5; ++period, game.now += kRecruitPeriod) {
        game.player.sendForCity("city.info.recruit");
        std::vector<std::string> offered;
        for (const Recruit& recruit : game.player.city().recruits)
            offered.push_back(recruit.name);
        for (const Recruit& recruit :
             premiumRecruits(game.world.tables, game.world.drawKey, game.player.kingdom(), game.now))
            EXPECT_FALSE(std::ranges::any_of(heroes, [&](const Hero& hero) { return hero.name == recruit.name; }))
                << recruit.name;
        std::ranges::sort(offered);
        EXPECT_EQ(std::ranges::adjacent_find(offered), offered.end()) << "two offers of one name";
        for (const std::string& name : offered)
            EXPECT_FALSE(std::ranges::any_of(heroes, [&](const Hero& hero) { return hero.name == name; })) << name;
    }
}
TEST(RealmHeroes, HiringForGoldTakesTheCostOnceAndKeepsTheHerosSkills) {
    Fixture game;
    game.player.sendForCity("city.info.recruit");
    const Recruit offer = game.player.city().recruits.at(1);
    const int gold = game.player.city().resources[resource::Gold];

    const Reply hired = game.hire(offer.index);
    ASSERT_EQ(hired.error(), 0);
    EXPECT_EQ(game.player.city().resources[resource::Gold], gold - offer.cost);
    EXPECT_EQ(hired.body().getRow(0).getUtfString(kHeroName), offer.name);
    EXPECT_EQ(hired.body().getRows(1).size(), static_cast<int>(offer.skills.size()));
    EXPECT_EQ(game.player.city().heroes.back().skills, offer.skills);
    EXPECT_TRUE(game.player.city().recruits.at(1).hired);
    EXPECT_EQ(game.player.sendForCity("city.info.recruit").body().getRows(0)[1].getBool(kHired), true);

    EXPECT_EQ(game.hire(offer.index).error(), 2) << "a hired offer is gone";
    EXPECT_EQ(game.hire(9).error(), 2) << "no such offer";
}

TEST(RealmHeroes, ARefusedHireChangesNothing) {
    Fixture game;
    game.player.sendForCity("city.info.recruit");
    const auto refused = [&](int error, const char* why) {
        const World before = game.world.world;
        EXPECT_EQ(game.hire(0).error(), error) << why;
        EXPECT_TRUE(game.world.world == before) << why;
    };

    game.player.city().resources[resource::Gold] = 0;
    refused(6, "no gold, and no jewels agreed for it");
    game.player.city().resources[resource::Gold] = 1'000'000;
    while (hasRoomForHero(game.world.tables, game.player.city()))
        game.player.city().heroes.push_back({.id = game.world.world.newId()});
    refused(3, "the hall is full");
}

TEST(RealmHeroes, PremiumHeroesCostJewelsOrPointsAndTheirNamesAreChecked) {
    Fixture game;
    // A refusal puts the world back as it was, so each look at the kingdom is a new one.
    const auto kingdom = [&]() -> Kingdom& { return game.player.kingdom(); };
    const Recruit offer = game.premiumOffer(0);
    ASSERT_GE(offer.grade, 1);

    const int jewels = kingdom().jewels;
    const Reply bought = game.buyPremium(offer.index, "");
    ASSERT_EQ(bought.error(), 0);
    EXPECT_EQ(kingdom().jewels, jewels - offer.cost);
    EXPECT_EQ(bought.body().getRow(0).getUtfString(kHeroName), offer.name) << "an empty name keeps the offer's";
    EXPECT_EQ(bought.body().getRow(0).getInt(kPremiumPoints), offer.premiumPoints);
    EXPECT_EQ(game.buyPremium(offer.index, "").error(), 2) << "the offer is taken";

    // Points pay what they cover, never more than the player has or than the price.
    const Recruit second = game.premiumOffer(0);
    kingdom().premiumPoints = 40;
    EXPECT_EQ(game.buyPremium(second.index, "Ann", 41).error(), 5);
    EXPECT_EQ(game.buyPremium(second.index, "Ann", -1).error(), 5);
    kingdom().premiumPoints = 100'000;
    EXPECT_EQ(game.buyPremium(second.index, "Ann", second.cost + 1).error(), 5);
    const int before = kingdom().jewels;
    const Reply mixed = game.buyPremium(second.index, "Ann Marie", 30);
    ASSERT_EQ(mixed.error(), 0);
    EXPECT_EQ(kingdom().jewels, before - (second.cost - 30));
    EXPECT_EQ(mixed.body().getRow(2).getInt(0), kingdom().jewels);
    EXPECT_EQ(mixed.body().getRow(2).getInt(1), 100'000 - 30);
    EXPECT_EQ(mixed.body().getRow(0).getUtfString(kHeroName), "Ann Marie") << "spaces stay";

    const Recruit third = game.premiumOffer(0);
    EXPECT_EQ(game.buyPremium(third.index, "Tab\tName", 0).error(), 6);
    EXPECT_EQ(game.buyPremium(third.index, "   ", 0).error(), 6);
    kingdom().jewels = third.cost - 1;
    kingdom().premiumPoints = 0;
    EXPECT_EQ(game.buyPremium(third.index, "Bo").error(), 2) << "too few jewels";
}

TEST(RealmHeroes, NamesAreCountedInUtf16UnitsAndPricedByTheRealm) {
    Fixture game;
    const Id hero = game.player.city().heroes.front().id;
    const int cost = game.world.tables.setting(253);
    const int longest = game.world.tables.setting(256);
    const auto rename = [&](const std::string& name, int jewels) {
        return game.player.sendForCity("hero.name", {Long(hero), Utf(name), Int(jewels)});
    };
    const struct {
        std::string name;
        int error;
    } cases[] = {
        {std::string(longest, 'a'), 0},
        {std::string(longest + 1, 'a'), 3},
        {std::string(longest - 1, 'a') + "\xf0\xa0\x80\x80", 3}, // one character of two units
        {std::string(longest - 2, 'a') + "\xf0\xa0\x80\x80", 0},
        {"Smile\xf0\x9f\x98\x80", 3},    // an emoji, which the game cannot draw
        {"\xed\x95\x9c\xea\xb8\x80", 0}, // Korean, two units
        {"new\nline", 3},
        {"bell\x07", 3},
        {"\xff\xfe", 3},
        {"", 3},
    };
    for (const auto& c : cases) {
        const int jewels = game.player.kingdom().jewels;
        EXPECT_EQ(rename(c.name, cost).error(), c.error) << c.name;
        if (c.error == 0) {
            EXPECT_EQ(game.player.city().heroes.front().name, c.name);
            EXPECT_EQ(game.player.kingdom().jewels, jewels - cost);
        }
    }
    EXPECT_EQ(rename("Cheap", 0).error(), 2) << "the price is the realm's";
}

TEST(RealmHeroes, APremiumHeroSellsForItsOwnPointsWhateverGradeTheClientClaims) {
    Fixture game;
    const Recruit offer = game.premiumOffer(0);
    ASSERT_EQ(game.buyPremium(offer.index, "").error(), 0);
    const Id hero = game.player.city().heroes.back().id;
    const Id plain = game.player.city().heroes.front().id;

    EXPECT_EQ(game.player.sendForCity("hero.exec.sell", {Long(plain), Int(0)}).error(), 2) << "not a premium hero";
    const Reply sold = game.player.sendForCity("hero.exec.sell", {Long(hero), Int(99)});
    ASSERT_EQ(sold.error(), 0);
    EXPECT_EQ(sold.body().getInt(0), offer.premiumPoints);
    EXPECT_EQ(game.player.kingdom().premiumPoints, offer.premiumPoints);
    EXPECT_EQ(findBy(game.player.city().heroes, &Hero::id, hero), nullptr);
}

// Under the old rule each stance but the balanced one waits for a research of its own; a research started and not yet
// finished is not enough.
TEST(RealmHeroes, UnderTheOldRuleEachStanceNeedsItsOwnResearch) {
    Fixture game;
    changeSettings(game.world, {{258, 0}});
    const Id hero = game.player.city().heroes.front().id;
    game.player.kingdom().research = {{.id = 18, .level = 0, .running = true}, {.id = 19, .level = 2}};
    const auto choose = [&](int type) { return game.player.sendForCity("hero.battletype", {Long(hero), Int(type)}); };
    EXPECT_EQ(choose(1).error(), 4) << "defensive research still running";
    EXPECT_EQ(game.player.city().heroes.front().battleType, 0);
    EXPECT_EQ(choose(2).error(), 0);
    EXPECT_EQ(choose(0).error(), 0) << "the balanced stance needs nothing";
    game.player.kingdom().research = {{.id = 20, .level = 3}};
    EXPECT_EQ(choose(2).error(), 4) << "a soldier's stance research opens nothing under the old rule";
    EXPECT_EQ(game.player.city().heroes.front().battleType, 0);
}

// Under the shipped rule any finished soldier's stance research opens both stances; other research, research still
// running or the old stance researches open none, whatever the client offers.
TEST(RealmHeroes, UnderTheNewRuleASoldiersStanceResearchOpensBothStances) {
    struct Case {
        const char* what;
        std::vector<Research> research;
        int error;
    };
    const std::vector<Case> cases = {
        {"nothing researched", {}, 4},
        {"a research that is no stance", {{.id = 16, .level = 5}}, 4},
        {"the old stance researches", {{.id = 18, .level = 5}, {.id = 19, .level = 5}}, 4},
        {"a stance research still running", {{.id = 20, .level = 0, .running = true}}, 4},
        {"an unknown research", {{.id = 9999, .level = 1}}, 4},
        {"the militia's defensive stance", {{.id = 20, .level = 1}}, 0},
        {"the archers' offensive stance", {{.id = 23, .level = 2}}, 0},
    };
    for (const Case& each : cases)
        for (int type : {1, 2}) {
            Fixture game;
            const Id hero = game.player.city().heroes.front().id;
            game.player.kingdom().research = each.research;
            EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(hero), Int(type)}).error(), each.error)
                << each.what << ", stance " << type;
            EXPECT_EQ(game.player.city().heroes.front().battleType, each.error == 0 ? type : 0) << each.what;
        }
}

TEST(RealmHeroes, FiringAndBattleTypesTouchOnlyTheCallersHeroes) {
    Fixture game;
    const Id hero = game.player.city().heroes.front().id;
    EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(hero), Int(3)}).error(), kGeneralError);
    game.player.kingdom().research = {{.id = 21, .level = 1}};
    EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(hero + 1000), Int(2)}).error(), kGeneralError);
    EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(hero), Int(2)}).error(), 0);
    EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(hero), Int(2)}).error(), 0)
        << "a repeat changes nothing";
    EXPECT_EQ(game.player.city().heroes.front().battleType, 2);

    // A rival's hero is no hero of the caller's, whether named through the caller's city or through the rival's own.
    const City& theirs = game.world.world.rivals.front().cities.front();
    ASSERT_FALSE(theirs.heroes.empty());
    const Id theirHero = theirs.heroes.front().id;
    const int theirType = theirs.heroes.front().battleType;
    const int otherType = theirType == 2 ? 1 : 2;
    EXPECT_EQ(game.player.sendForCity("hero.battletype", {Long(theirHero), Int(otherType)}).error(), kGeneralError);
    EXPECT_EQ(
        game.player
            .send("hero.battletype", {Long(game.player.kingdomId), Long(theirs.id), Long(theirHero), Int(otherType)})
            .error(),
        kGeneralError);
    EXPECT_EQ(theirs.heroes.front().battleType, theirType);

    EXPECT_EQ(game.player.sendForCity("hero.fire", {Long(hero + 1000)}).error(), 2);
    EXPECT_EQ(game.player.sendForCity("hero.fire", {Long(hero)}).error(), 0);
    EXPECT_TRUE(game.player.city().heroes.empty());
}

// A hero let go or sold takes what he wears with him, and the rented set he wore goes back, as the game has it: the
// pieces come back in no later list, worn by nobody.
TEST(RealmHeroes, AHeroWhoLeavesTakesWhatHeWears) {
    for (const std::string_view command : {"hero.fire", "hero.exec.sell"}) {
        Fixture game;
        const Recruit offer = game.premiumOffer(0);
        ASSERT_EQ(game.buyPremium(offer.index, "").error(), 0);
        const Id hero = game.player.city().heroes.back().id;
        constexpr int kSword = 100;
        const Piece sword = *std::ranges::find(game.player.city().equipment, kSword, &Piece::type);
        ASSERT_EQ(game.player.sendForCity("hero.equip", {Long(-1), Long(sword.id), Long(hero), Int(0), Int(0)}).error(),
                  0);
        game.player.kingdom().rental = {
            .start = kStart, .end = kStart + kDay, .heroId = hero, .cityId = game.player.cityId};
        const std::size_t pieces = game.player.city().equipment.size();

        ASSERT_EQ(game.player.sendForCity(command, {Long(hero), Int(0)}).error(), 0) << command;
        EXPECT_EQ(game.player.city().equipment.size(), pieces - 1) << command;
        EXPECT_EQ(findBy(game.player.city().equipment, &Piece::id, sword.id), nullptr) << command;
        EXPECT_EQ(game.player.kingdom().rental.heroId, kNotWorn) << command;
    }
}

// The soldiers on a leaving hero's lines are the city's: they go home rather than with him.
TEST(RealmHeroes, AHeroWhoLeavesSendsHisSoldiersHome) {
    for (const std::string_view command : {"hero.fire", "hero.exec.sell"}) {
        Fixture game;
        ASSERT_EQ(game.buyPremium(game.premiumOffer(0).index, "").error(), 0);
        Hero& hero = game.player.city().heroes.back();
        hero.troops = {{.line = 0, .soldierType = 1, .count = 40}, {.line = 2, .soldierType = 2, .count = 7}};
        const int first = game.player.city().soldiers[1];
        const int second = game.player.city().soldiers[2];

        ASSERT_EQ(game.player.sendForCity(command, {Long(hero.id), Int(0)}).error(), 0) << command;
        EXPECT_EQ(game.player.city().soldiers[1], first + 40) << command;
        EXPECT_EQ(game.player.city().soldiers[2], second + 7) << command;
    }
}

// Nor does the game let a hero go while he trains in a time dungeon; a request that would is refused, and his stay
// still has its hero.
TEST(RealmHeroes, AHeroInATimeDungeonCannotLeave) {
    for (const std::string_view command : {"hero.fire", "hero.exec.sell"}) {
        Fixture game;
        ASSERT_EQ(game.buyPremium(game.premiumOffer(0).index, "").error(), 0);
        const Id hero = game.player.city().heroes.back().id;
        game.player.city().trainings.push_back({.buildingId = 1, .heroId = hero});
        const World before = game.world.world;
        EXPECT_EQ(game.player.sendForCity(command, {Long(hero), Int(0)}).error(), 2) << command;
        EXPECT_TRUE(game.world.world == before) << command;
    }
}

// The kingdom's highest hero leaves only from the first city: elsewhere the land he stands in could close behind him.
TEST(RealmHeroes, TheHighestHeroLeavesOnlyFromTheFirstCity) {
    struct Case {
        bool inALand;
        int level; // the first city's hero is at 10
        int error;
    };
    for (const std::string_view command : {"hero.fire", "hero.exec.sell"})
        for (const Case& each :
             {Case{true, 10, kGeneralError}, Case{true, 12, kGeneralError}, Case{true, 9, 0}, Case{false, 12, 0}}) {
            SCOPED_TRACE(testing::Message()
                         << command << (each.inALand ? " in a land" : " at home") << ", level " << each.level);
            Fixture game;
            ASSERT_EQ(game.buyPremium(game.premiumOffer(0).index, "").error(), 0);
            Kingdom& kingdom = game.player.kingdom();
            kingdom.items[61] = 1;
            ASSERT_EQ(
                game.player.send("city.new.unlock", {Long(game.player.kingdomId), Int(1), Int(0), Int(0)}).error(), 0);
            City& home = kingdom.cities.front();
            City& city = each.inALand ? kingdom.cities.back() : home;
            home.heroes.front().level = 10;
            Hero leaving = home.heroes.back();
            home.heroes.pop_back();
            leaving.level = each.level;
            city.heroes.push_back(leaving);
            const World before = game.world.world;

            EXPECT_EQ(game.player.send(command, {Long(kingdom.id), Long(city.id), Long(leaving.id), Int(0)}).error(),
                      each.error);
            if (each.error != 0)
                EXPECT_TRUE(game.world.world == before);
        }
}

TEST(RealmHeroes, LevelsGrantTheirStatPoints) {
    Fixture game;
    Hero hero{.level = 1};
    raiseToLevel(game.world.tables, hero, 4);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.statPoints, 3 * game.world.tables["B_HeroExp"].find(2)["statPoints"]);
    raiseToLevel(game.world.tables, hero, 2);
    EXPECT_EQ(hero.level, 4) << "never lower";
}

// Two premium heroes of the first city, ready to merge.
struct Merge : Fixture {
    Merge() {
        player.kingdom().items[70] = 50;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(buyPremium(premiumOffer(0).index, "").error(), 0);
    }
    Hero* hero(int position) { return &player.city().heroes.at(position); }
    int itemsNeeded() {
        int count = 0;
        for (const Hero* hero : {hero(1), hero(2)})
            count += world.tables["B_HeroSynthesisCost"].find({{"grade", hero->grade}})["count1"];
        return count;
    }
    SFSArray body(int itemCount, int image = 0) {
        const Hero& a = *hero(1);
        const Hero& b = *hero(2);
        return {Long(a.id), Long(b.id),     Long(a.id), Byte(0), Long(b.id), Byte(0), Int(image ? image : b.portrait),
                Int(70),    Int(itemCount), Int(0),     Long(0), Byte(255)};
    }
};

TEST(RealmHeroes, AMergeSpendsItsItemsAndEitherMakesOneHeroOrCountsAFailure) {
    std::set<bool> seen;
    for (std::uint64_t key = 1; key <= 12; ++key) {
        Merge game{};
        game.world.drawKey = DrawKey::fromSetting(key);
        const Id kept = game.hero(1)->id;
        const Id other = game.hero(2)->id;
        const HeroSkill skillA = game.hero(1)->skills.at(0);
        const HeroSkill skillB = game.hero(2)->skills.at(0);
        const int portrait = game.hero(2)->portrait;
        const int needed = game.itemsNeeded();

        const Reply reply = game.player.sendForCity("hero.synthesis", game.body(needed));
        ASSERT_EQ(reply.error(), 0);
        EXPECT_EQ(game.player.kingdom().items[70], 50 - needed);
        std::vector<Hero>& heroes = game.player.city().heroes;
        seen.insert(reply.body().getUnsignedByte(2) == 1);
        if (reply.body().getUnsignedByte(2) == 1) {
            ASSERT_EQ(heroes.size(), 2u);
            const Hero& merged = heroes.at(1);
            EXPECT_EQ(merged.id, kept);
            EXPECT_EQ(merged.portrait, portrait);
            EXPECT_EQ(merged.skills, (std::vector{skillA, skillB}));
            EXPECT_EQ(merged.merges, 1);
            EXPECT_EQ(reply.body().getRows(0).size(), 1);
        } else {
            ASSERT_EQ(heroes.size(), 3u);
            EXPECT_EQ(findBy(heroes, &Hero::id, kept)->failures, 1);
            EXPECT_EQ(findBy(heroes, &Hero::id, other)->failures, 1);
            EXPECT_EQ(reply.body().getRows(0)[0].getInt(kFailures), 1);
            EXPECT_GT(reply.body().getRows(1).size(), 0) << "the heroes keep their skills";
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "both ends were tried";
}

// Whether a merge takes is drawn with the realm's key from the two heroes and their failures: the same request
// succeeds in one realm and fails in another, and in one realm it comes out the same at whatever second of the
// minute it is sent, so that knowing the time tells nothing. A failure draws the next try anew.
TEST(RealmHeroes, AMergeCannotBeTimedToSucceed) {
    const auto merges = [](Merge& game, Time at) {
        game.now = at;
        const Reply reply = game.player.sendForCity("hero.synthesis", game.body(game.itemsNeeded()));
        EXPECT_EQ(reply.error(), 0);
        return reply.body().getUnsignedByte(2) == 1;
    };
    std::set<bool> outcomes;
    for (std::uint64_t key = 1; key <= 12; ++key) {
        Merge game{};
        game.world.drawKey = DrawKey::fromSetting(key);
        const World before = game.world.world;
        const bool first = merges(game, kStart);
        outcomes.insert(first);
        for (Time second = 1; second < 60; second += 7) {
            game.world.world = before;
            EXPECT_EQ(merges(game, kStart + second), first) << key << " at " << second;
        }
    }
    EXPECT_EQ(outcomes.size(), 2u) << "the key decides, not the moment";

    // A failed try is not drawn again: the next, with a failure more behind the two, draws anew.
    Merge game{};
    bool failed = false;
    for (std::uint64_t key = 1; !failed && key <= 12; ++key) {
        const World before = game.world.world;
        game.world.drawKey = DrawKey::fromSetting(key);
        failed = !merges(game, kStart);
        if (!failed)
            game.world.world = before;
    }
    ASSERT_TRUE(failed) << "some key fails the first try";
    int tries = 0;
    for (; tries < 20 && game.player.city().heroes.size() == 3; ++tries) {
        game.player.kingdom().items[70] = 50;
        ASSERT_EQ(game.player.sendForCity("hero.synthesis", game.body(game.itemsNeeded())).error(), 0);
    }
    EXPECT_EQ(game.player.city().heroes.size(), 2u) << "merged at last, after " << tries << " more tries";
}

TEST(RealmHeroes, AMergeIsRefusedForWhatTheClientCannotHaveChosen) {
    Merge game;
    const int needed = game.itemsNeeded();
    const auto refused = [&](const SFSArray& body, const char* why) {
        const World before = game.world.world;
        EXPECT_NE(game.player.sendForCity("hero.synthesis", body).error(), 0) << why;
        EXPECT_TRUE(game.world.world == before) << why;
    };
    SFSArray same = game.body(needed);
    same = {Long(game.hero(1)->id),
            Long(game.hero(1)->id),
            Long(game.hero(1)->id),
            Byte(0),
            Long(game.hero(1)->id),
            Byte(0),
            Int(game.hero(1)->portrait),
            Int(70),
            Int(needed),
            Int(0),
            Long(0),
            Byte(255)};
    refused(same, "one hero twice");
    refused(game.body(needed - 1), "fewer items than the price");
    refused(game.body(needed, 7), "a picture of neither");
    SFSArray skill = game.body(needed);
    skill = {Long(game.hero(1)->id),
             Long(game.hero(2)->id),
             Long(game.hero(1)->id),
             Byte(9),
             Long(game.hero(2)->id),
             Byte(0),
             Int(game.hero(2)->portrait),
             Int(70),
             Int(needed),
             Int(0),
             Long(0),
             Byte(255)};
    refused(skill, "a skill the hero lacks");
    game.hero(1)->grade = 0;
    refused(game.body(needed), "a hero below the least grade");
}

// The game offers no hero as material who wears a piece or trains in a time dungeon: a forged request naming one is
// refused, and no piece is left worn by a hero who is gone.
TEST(RealmHeroes, AMergeIsRefusedForAHeroWhoWearsOrTrains) {
    for (const int material : {1, 2}) {
        Merge game;
        const Id hero = game.hero(material)->id;
        game.player.city().equipment.front().wearer = hero;
        const World before = game.world.world;
        EXPECT_NE(game.player.sendForCity("hero.synthesis", game.body(game.itemsNeeded())).error(), 0) << material;
        EXPECT_TRUE(game.world.world == before) << material;

        game.player.city().equipment.front().wearer = kNotWorn;
        game.player.city().trainings.push_back({.buildingId = 1, .heroId = hero});
        EXPECT_NE(game.player.sendForCity("hero.synthesis", game.body(game.itemsNeeded())).error(), 0) << material;
        EXPECT_EQ(game.player.city().heroes.size(), 3u) << material;
    }
}

// The hero merged away gives back the rented set he wore, as a hero let go does.
TEST(RealmHeroes, AMergedAwayHeroGivesTheRentedSetBack) {
    for (std::uint64_t key = 1; key <= 12; ++key) {
        Merge game;
        game.world.drawKey = DrawKey::fromSetting(key);
        const Id other = game.hero(2)->id;
        game.player.kingdom().rental = {
            .start = kStart, .end = kStart + kDay, .heroId = other, .cityId = game.player.cityId};
        const Reply reply = game.player.sendForCity("hero.synthesis", game.body(game.itemsNeeded()));
        ASSERT_EQ(reply.error(), 0);
        if (reply.body().getUnsignedByte(2) != 1) {
            EXPECT_EQ(game.player.kingdom().rental.heroId, other) << "a failed merge keeps both heroes as they were";
            continue;
        }
        EXPECT_EQ(game.player.kingdom().rental.heroId, kNotWorn);
        return;
    }
    ADD_FAILURE() << "no key let the merge take";
}

} // namespace

// Under the veteran option a new kingdom's first hero leads the realm's table of a veteran's army, in command of all
// of it; otherwise the few soldiers of a young kingdom march with him.
TEST(RealmHeroes, AVeteranFirstHeroLeadsTheTablesArmyAndCommandsItAll) {
    for (const bool veteran : {false, true}) {
        SCOPED_TRACE(veteran ? "veteran" : "usual");
        Options options = realmOptions();
        options.veteranHero = veteran;
        Realm world{options};
        Client player{world};
        player.logIn();
        const Hero& hero = player.city().heroes.front();
        std::vector<TroopLine> expected{{.line = 0, .soldierType = 1, .count = 3},
                                        {.line = 2, .soldierType = 2, .count = 2}};
        int leadership = 0;
        if (veteran) {
            expected.clear();
            for (const content::Record& row : world.tables["R_VeteranArmy"].records()) {
                expected.push_back({.line = row["line"], .soldierType = row["soldier"], .count = row["count"]});
                leadership += row["count"] * world.tables["B_SoldierType"].find(row["soldier"])["lds"];
            }
            ASSERT_FALSE(expected.empty());
        }
        EXPECT_EQ(hero.troops, expected);
        EXPECT_EQ(hero.stats.at(0), veteran ? leadership : 12);
        EXPECT_EQ(player.kingdom().jewels, world.options.jewels.value_or(5000));
    }
}
