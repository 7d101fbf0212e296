// What the answers about the selected city's heroes do to the records. No scene runs.
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/items/OM_EquipmentRental.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

// The same number stands in the last column of the rental that HiringAndFiring sets up, which ties
// that rental to this hero.
constexpr std::int64_t kHero = 41;
constexpr std::int64_t kOtherHero = 42;
constexpr int kTower = 7;
// The id of the Barrack building that the fixture places. training() writes it into its row's
// second column, and getTrainingHeroInfo() finds the row by it.
constexpr int kTimeDungeon = 8;

// A post of -1 means that the hero supervises no building; otherwise it is the building's id.
SFSDataWrapper heroRow(std::int64_t id, int level, int post = -1) {
    return SFSArray{Long(id), Byte(0), Int(1),  Utf("Aldric"), Int(level), Int(0),  Int(1), Int(post),
                    Int(100), Int(10), Int(10), Int(10),       Int(10),    Int(10), Int(0)};
}

SFSDataWrapper building(int id, BuildingType type) {
    return SFSArray{Int(id), Short(type), Byte(1), Int(20), Int(20), Int(22),
                    Int(22), Byte(0),     Byte(0), Utf(""), Utf("")};
}

// A hero of -1 stands for a dungeon with nobody in it, which is how the completing answer below
// empties the row.
SFSDataWrapper training(std::int64_t hero, int startLevel) {
    return SFSArray{Int(0),
                    Int(kTimeDungeon),
                    Long(hero),
                    Utf("20260101000000"),
                    Utf("20260101010000"),
                    Int(0),
                    Int(startLevel),
                    Int(500),
                    Int(0),
                    Int(1)};
}

class HeroAnswerTest : public MessageTest {
protected:
    // The member city is initialised before this body, so g_Country already exists when the
    // buildings are set with it. Both heroes start at level 5 and without a post.
    HeroAnswerTest() {
        installShippedTables();
        city.setBuildingArrayOfCity(
            SFSArray{building(kTower, BuildingType::TowerOfDoom), building(kTimeDungeon, BuildingType::Barrack)},
            g_Country.get(), true);
        city.updateHeroOfCity(heroRow(kHero, 5).array(), {}, {}, HeroRowForm::Plain);
        city.updateHeroOfCity(heroRow(kOtherHero, 5).array(), {}, {}, HeroRowForm::Plain);
    }
    ~HeroAnswerTest() override {
        // The flag is a global and would outlive the test that sets it. Clearing it here also
        // covers a test that an ASSERT has ended early.
        g_bTutorial = false;
        host.takeAssertCount();
    }

    OM_City& city = enterCity();
    const SFSDataWrapper here = Long(kCity);
};

// An answer about heroes is applied to the city that its echo names, and firing a hero also
// releases what is rented for him.
TEST_F(HeroAnswerTest, HiringAndFiring) {
    constexpr std::int64_t kRecruit = 43;
    answer("hero.hire", {heroRow(kRecruit, 1), Nested({})}, {.echo = {here, Byte(0), Int(0)}});
    EXPECT_TRUE(city.getHeroOfCity(kRecruit));

    // The rental is given to hero 41 before he is fired, so that the -1 expected below can come
    // from nothing but the firing.
    g_Country->setEquipmentRental(SFSArray{Long(1), Utf(""), Utf(""), Int(0), Long(kHero)});
    answer("hero.fire", {}, {.echo = {here, Long(kHero)}});
    EXPECT_FALSE(city.getHeroOfCity(kHero));
    EXPECT_EQ(g_Country->equipmentRental->heroId, -1);

    // For the city that was selected when it was asked, or not at all.
    answer("hero.fire", {}, {.echo = {Long(kOtherCity), Long(kOtherHero)}});
    EXPECT_TRUE(city.getHeroOfCity(kOtherHero));
}

// The echo names the city, the supervisor who leaves, the one who comes and the building. With -1
// nobody leaves; in the second answer hero 41 leaves building 7 and hero 42 takes it.
TEST_F(HeroAnswerTest, SupervisorsAreAppointedAndRelieved) {
    answer("hero.manage", {}, {.echo = {here, Long(-1), Long(kHero), Int(kTower)}});
    EXPECT_EQ(city.getHeroOfCity(kHero)->managedBuildingId, kTower);
    answer("hero.manage", {}, {.echo = {here, Long(kHero), Long(kOtherHero), Int(kTower)}});
    EXPECT_EQ(city.getHeroOfCity(kHero)->managedBuildingId, -1);
    EXPECT_EQ(city.getHeroOfCity(kOtherHero)->managedBuildingId, kTower);

    // A building that has gone takes no supervisor.
    answer("hero.manage", {}, {.echo = {here, Long(kOtherHero), Long(kHero), Int(99)}});
    // Both sides are checked, because a half-done change would relieve hero 42 although hero 41
    // was never appointed.
    EXPECT_EQ(city.getHeroOfCity(kHero)->managedBuildingId, -1);
    EXPECT_EQ(city.getHeroOfCity(kOtherHero)->managedBuildingId, kTower);
}

// The types run from 0 to 2. The answer with 2 is taken first, so that the one with 3 has a known
// value to leave alone.
TEST_F(HeroAnswerTest, ABattleTypeOutsideTheThreeIsRefused) {
    answer("hero.battletype", {}, {.echo = {here, Long(kHero), Int(2)}});
    EXPECT_EQ(city.getHeroOfCity(kHero)->battleType, HeroBattleType::Offensive);
    answer("hero.battletype", {}, {.echo = {here, Long(kHero), Int(3)}});
    EXPECT_EQ(city.getHeroOfCity(kHero)->battleType, HeroBattleType::Offensive);
}

// The first tutorial answers by itself: every soldier goes where the player put him.
TEST_F(HeroAnswerTest, TheTutorialPlacesTheTroopsItself) {
    city.setSoldierArrayOfCity(SFSArray{Nested(SFSArray{Int(1), Int(40), Int(0)})});
    g_bTutorial = true;
    // The two lists run side by side, one entry for each place in the troop: 30 of type 1 in place
    // 0, nobody in place 1, 10 of type 3 in place 2.
    const SFSArray types{Byte(1), Byte(255), Byte(3)};
    const SFSArray counts{Int(30), Int(0), Int(10)};
    // An empty envelope means that nothing reached the host, so the placement below was made
    // without a server.
    EXPECT_TRUE(
        request("hero.troop", {Long(kCountry), Long(kCity), Long(kHero), Null(), Null(), types, counts, Int(0), Int(0)})
            .empty());
    const OM_HeroOfCity* hero = city.getHeroOfCity(kHero);
    ASSERT_TRUE(hero->getTroop(0));
    EXPECT_EQ(hero->getTroop(0)->count, 30);
    ASSERT_TRUE(hero->getTroop(2));
    EXPECT_EQ(hero->getTroop(2)->soldierType, SoldierType{3});
    // The city had 40 soldiers of type 1. None is left standing, although the troop holds 30 of
    // that type and 10 of type 3.
    EXPECT_EQ(city.getStandingSoldierCount(1), 0);
}

TEST_F(HeroAnswerTest, TheTimeDungeonFollowsTheServer) {
    const Reply started{.echo = {Long(kCountry), here, Int(0)}};
    answer("hero.train.start", {training(kHero, 5)}, started);
    // The same answer a second time must leave one training under way for the same hero, as the
    // checks below read it.
    answer("hero.train.start", {training(kHero, 5)}, started);
    ASSERT_TRUE(city.heroTrainings);
    EXPECT_EQ(city.heroTrainings->getTrainingHeroInfo(kTimeDungeon)->heroId, kHero);
    EXPECT_EQ(g_nTimeDungeonMode, TimeDungeonMode::Training);

    // An error that brings the current rows applies them, and is no step of the dungeon's.
    g_nTimeDungeonMode = TimeDungeonMode::Idle;
    // The mode was put back to Idle first, because the Training left by the earlier answers would
    // otherwise hide a wrong step. The rows do change: hero 42 takes the place of hero 41 in the
    // dungeon.
    answer("hero.train.start", {training(kOtherHero, 5)}, {.echo = started.echo, .error = 2});
    EXPECT_EQ(city.heroTrainings->getTrainingHeroInfo(kTimeDungeon)->heroId, kOtherHero);
    EXPECT_EQ(g_nTimeDungeonMode, TimeDungeonMode::Idle);

    // The body brings the emptied training row and the hero's new row together, and the third
    // echoed value is the dungeon's building.
    answer("hero.train.complete", {training(-1, 0), heroRow(kOtherHero, 7)},
           {.echo = {Long(kCountry), here, Int(kTimeDungeon)}});
    EXPECT_EQ(city.getHeroOfCity(kOtherHero)->getLevel(), 7);
    EXPECT_EQ(city.heroTrainings->getTrainingHeroInfo(kTimeDungeon)->heroId, -1);
    // Both heroes began at level 5, so the country's highest level has to follow the row that came
    // with this answer.
    EXPECT_EQ(g_Country->maxHeroLevel, 7);
}

} // namespace
