// What the answers about the player's cities do to the records. No scene runs.
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "messages/TutorialHero.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

// Feeds answers about buildings, heroes, soldiers, items and transfers to the handlers and checks
// the city and country they change. The small builders below make the rows, and the fixture starts
// from an entered city without buildings. Much depends on the echo: its city id decides whether an
// answer applies to the selected city, to another one or to nothing. The long tutorial test sends
// requests instead and lets the game answer them itself, so its steps build on each other and must
// stay in order.
constexpr int kItem = 80;

// The four numbers after the level are the tile rectangle; this row fixes it, while the tutorial
// test takes it from the construct request.
SFSDataWrapper building(int id, BuildingType type, int level) {
    return SFSArray{Int(id), Short(type), Byte(level), Int(20), Int(20), Int(22),
                    Int(22), Byte(0),     Byte(0),     Utf(""), Utf("")};
}

// The post is the id of the building that the hero supervises, read back as managedBuildingId; -1
// means none.
SFSDataWrapper hero(int id, int level, int post) {
    return SFSArray{Long(id), Byte(0), Int(1), Utf("Aldric"), Int(level), Int(0), Int(0), Int(post), Int(100)};
}

SFSDataWrapper items(int count) {
    return list(SFSArray{Int(kItem), Int(count)});
}

SFSDataWrapper jewels(int count) {
    return Nested({Int(count)});
}

class CityAnswerTest : public MessageTest {
protected:
    CityAnswerTest() {
        installShippedTables();
        // Empties the building list, so a test that finds a building knows its own answer brought
        // it.
        city.setBuildingArrayOfCity(SFSArray(), g_Country.get(), true);
    }
    // Several handlers expect the game scene, and go on without it.
    ~CityAnswerTest() override { host.takeAssertCount(); }

    // A city row, 500 gold, a level 1 castle under the given id, and 40 soldiers. The row's last
    // flag is set for the other city alone.
    static SFSArray cityBody(std::int64_t id, int buildingId) {
        return {SFSArray{Long(id), Utf("Renamed"), Int(1), Byte(id == kOtherCity)}, gold(500),
                list(building(buildingId, BuildingType::Castle, 1)), soldiers(40)};
    }

    OM_City& city = enterCity();
    const SFSDataWrapper here = Long(kCity);
};

TEST_F(CityAnswerTest, EnteringACitySelectsItAndEndsAVisit) {
    // Both states are raised first, so that None below shows the answer ended them.
    setGameStatusOn(GameStatus::Visiting | GameStatus::EditingPaths);
    answer("city.info.general", cityBody(kOtherCity, 1), {.echo = {Long(kOtherCity)}});
    EXPECT_EQ(currentCity()->id, kOtherCity);
    EXPECT_EQ(currentCity()->getResourceQty(Resource::Gold), 500);
    EXPECT_EQ(currentCity()->getStandingSoldierCount(1), 40);
    EXPECT_EQ(getPreference64Config(Preference64::SelectedCity), kOtherCity);
    EXPECT_EQ(g_nGameStatus, GameStatus::None);
    EXPECT_TRUE(g_bReturnKingdomMode);
}

TEST_F(CityAnswerTest, AReconnectionUpdatesInPlace) {
    answer("city.info.general", cityBody(kCity, 1), {.echo = {here}});
    // The weak pointer goes empty if the building is destroyed. It still holds after the second
    // answer, which shows that SecondPath updates the existing building and does not replace the
    // list.
    const Weak<OM_BuildingOfCity> castle = city.getBuildingOfCity(1);
    answer("city.info.general", cityBody(kCity, 1), {.echo = {here}, .flags = MsgFlags::SecondPath});
    // The other city's answer on the same path must not switch the selection; without the flag, as
    // in the test above, it does.
    answer("city.info.general", cityBody(kOtherCity, 2), {.echo = {Long(kOtherCity)}, .flags = MsgFlags::SecondPath});
    EXPECT_TRUE(castle);
    EXPECT_EQ(currentCity(), &city);
}

TEST_F(CityAnswerTest, AVisitFillsTheAllysCityAndLeavesTheOwn) {
    setTSlot64Value(TSlot64::VisitTarget, -1);
    const SFSArray listed{Long(90), Long(900), Utf("Yonder"), Byte(0)};
    const SFSArray allyCity{Long(900), Utf("Yonder"), Int(1), Byte(0)};
    answer("country.visit",
           {SFSArray{Long(90), Utf("Ally")}, list(listed), allyCity, list(building(5, BuildingType::Farm, 2))});
    ASSERT_TRUE(g_Country->visitedCountry && g_Country->visitedCountry->selectedCity);
    EXPECT_TRUE(g_Country->visitedCountry->selectedCity->getBuildingOfCity(5));
    // Building 5 exists only in the visited city; finding it here would mean the visit wrote into
    // the player's own.
    EXPECT_FALSE(city.getBuildingOfCity(5));
}

TEST_F(CityAnswerTest, ARenameKeepsTheItems) {
    answer("country.info.item", {items(3)});
    // The answer replaces the country's row and its city rows. The items came in an earlier answer
    // and must outlive that.
    answer("city.name", {SFSArray{Long(kCountry), Utf("Kingdom")}, list(cityBody(kCity, 1).at(0))});
    EXPECT_EQ(g_Country->getCityByID(kCity)->name, "Renamed");
    EXPECT_EQ(g_Country->getItemCount(kItem), 3);
}

// Each of these answers brings 7 of the item and 55 jewels.
TEST_F(CityAnswerTest, PaymentsApplyOnlyToTheCityAskedFor) {
    const SFSDataWrapper cityRow = cityBody(kCity, 1).at(0);
    const SFSDataWrapper farm = building(5, BuildingType::Farm, 2);
    // Some commands are listed with an error as well: a refused speed-up or share still brings the
    // jewels and items, and they must be taken.
    const struct {
        const char* command;
        SFSArray body;
        int error = 0;
    } cases[] = {
        {"city.reset.recruit", {Null(), Null(), cityRow, jewels(55), items(7)}},
        {"city.capa.hero", {cityRow, jewels(55), items(7)}},
        {"bldg.speed.item", {farm, jewels(55), items(7)}},
        {"bldg.speed.item", {farm, jewels(55), items(7)}, 4},
        {"training.speed.item", {Null(), jewels(55), items(7)}, 4},
        {"training.slot", {Null(), jewels(55), items(7)}},
        {"item.buff", {Null(), jewels(55), items(7)}},
        {"item.open.one", {Null(), jewels(55), items(7), gold(1), soldiers(1)}},
        {"item.open.many", {jewels(55), items(7), gold(1), soldiers(1)}},
        {"present.open", {Null(), jewels(55), items(7), gold(1), soldiers(1), Null()}},
        {"fb.share.reward", {jewels(55), items(7), gold(1), soldiers(1), Null()}, 3},
    };
    for (const auto& payment : cases) {
        // The other city comes first and must leave the jewels and items at zero; the selected
        // city then gets 55 and 7.
        for (const std::int64_t asked : {kOtherCity, kCity}) {
            SCOPED_TRACE(payment.command);
            // Cleared before each answer, so a payment from the round before cannot pass for this
            // one.
            g_Country->jewels = 0;
            g_Country->setItem({});
            answer(payment.command, payment.body,
                   {.echo = {Long(asked), Int(5), Int(0), Int(0)}, .error = payment.error});
            EXPECT_EQ(g_Country->jewels, asked == kCity ? 55 : 0);
            EXPECT_EQ(g_Country->getItemCount(kItem), asked == kCity ? 7 : 0);
        }
    }
}

TEST_F(CityAnswerTest, AMovedBuildingRemovesOnlyThePathsUnderIt) {
    const SFSArray buildings{building(1, BuildingType::Farm, 1), building(2, BuildingType::Path1, 1),
                             building(3, BuildingType::Barrack, 1)};
    answer("city.info.bldg", {Nested(buildings)}, {.echo = {here}});
    // The echo names buildings 2, 3 and 404. The path goes, the Barrack stays although it is
    // listed, and the unknown id is passed over.
    answer("bldg.move", {building(1, BuildingType::Farm, 1)}, {.echo = {here, SFSArray{Int(2), Int(3), Int(404)}}});
    EXPECT_FALSE(city.getBuildingOfCity(2));
    EXPECT_TRUE(city.getBuildingOfCity(3));
}

TEST_F(CityAnswerTest, SupervisorsGainLevelsAndLeaveADemolishedBuilding) {
    answer("city.info.hero", {list(hero(8, 3, 1))}, {.echo = {here}});
    // Hero 404 is not in the city. He must be neither added nor counted, or the highest level
    // would become 30 instead of 4.
    answer("bldg.complete", {building(1, BuildingType::Barrack, 2), SFSArray{hero(404, 30, 1), hero(8, 4, 1)}},
           {.echo = {here, Int(1)}});
    EXPECT_EQ(city.getHeroCount(), 1);
    EXPECT_EQ(g_Country->maxHeroLevel, 4);

    deliver("bldg.destruct", answerEnvelope(Null(), {.echo = {here, Int(1)}}));
    EXPECT_FALSE(city.getBuildingOfCity(1));
    // The hero stays in the city when his building is gone, but his post is cleared so that it
    // does not name a missing building.
    EXPECT_EQ(city.getHeroOfCity(8)->managedBuildingId, -1);
}

TEST_F(CityAnswerTest, ARefusedCompletionCorrectsOnlyItsOwnCity) {
    const SFSArray body{building(1, BuildingType::Farm, 2)};
    // Even with an error the answer carries the building's true row. It is dropped for the other
    // city and stored for the selected one.
    answer("bldg.complete", body, {.echo = {Long(kOtherCity), Int(1)}, .error = 3});
    EXPECT_FALSE(city.getBuildingOfCity(1));
    answer("bldg.complete", body, {.echo = {here, Int(1)}, .error = 3});
    EXPECT_TRUE(city.getBuildingOfCity(1));
}

TEST_F(CityAnswerTest, TheFirstTutorialBuildsCollectsTrainsAndHiresWithoutAServer) {
    // The id that the tutorial gives to the building it constructs.
    constexpr int kBarrack = 10000;
    const SFSDataWrapper country = Long(kCountry);
    // With the tutorial unfinished, the city answer stocks the city by itself: the body has gold
    // alone, yet wood is there for one level 1 Barrack and 100 soldiers of type 1.
    g_Country->tutorialFinished = false;
    g_Country->jewels = 20;
    answer("city.info.general", cityBody(kCity, 1), {.echo = {here}});
    EXPECT_EQ(city.getResourceQty(Resource::Wood),
              baseTable().getConstructionRecord(BuildingType::Barrack).getInt(BuildingLevelCol::Wood) +
                  100 * baseTable().getSoldierTypeInfo(1).getInt(SoldierCol::Wood));
    // Raised only after the city's answer has been fed; from here on request answers locally.
    g_bTutorial = true;

    request("bldg.construct2", {country, here, Short(BuildingType::Barrack), Int(30), Int(31), Int(33), Int(34)});
    ASSERT_TRUE(city.getBuildingOfCity(kBarrack));
    EXPECT_TRUE(city.getBuildingOfCity(kBarrack)->busy);
    // The tutorial's clock stands still while the building is under construction and runs again
    // once the speed-up is paid.
    EXPECT_TRUE(g_bTutorialTimerStopped);
    // Costs the 3 jewels in the last parameter; the training speed-up below costs 2.
    request("bldg.speed", {country, here, Int(kBarrack), Int(3)});
    EXPECT_FALSE(g_bTutorialTimerStopped);
    request("bldg.complete", {country, here, Int(kBarrack)});
    EXPECT_FALSE(city.getBuildingOfCity(kBarrack)->busy);
    EXPECT_EQ(city.getBuildingOfCity(kBarrack)->level, 1) << "a new Barracks, finished by its speed-up";
    EXPECT_EQ(city.getBuildingOfCity(kBarrack)->tiles, (TileRect{30, 31, 33, 34}));

    request("training.start", {country, here, Int(kBarrack), Int(0), Short(BuildingType::Barrack), Byte(1), Int(100)});
    EXPECT_GT(city.getSoldierFactoryOfCity(kBarrack, 0)->getRemainTime(), 0);
    request("training.speed", {country, here, Int(kBarrack), Int(0), Int(2)});
    EXPECT_LE(city.getSoldierFactoryOfCity(kBarrack, 0)->getRemainTime(), 0);
    request("training.get", {country, here, Int(kBarrack), Int(0), Short(BuildingType::Barrack), Byte(1)});
    EXPECT_TRUE(city.getSoldierFactoryOfCity(kBarrack, 0)->isEmpty());
    // The 40 soldiers that came with the city plus the 100 just trained.
    EXPECT_EQ(city.getStandingSoldierCount(1), 140);

    // The starting stock covers the Barrack and the training exactly. A price changed in the
    // tables must change the stock with it, or something is left over here.
    for (const Resource spent : {Resource::Gold, Resource::Food, Resource::Iron, Resource::Wood, Resource::Stone})
        EXPECT_EQ(city.getResourceQty(spent), 0);
    // 20 jewels less 3 and 2 for the two speed-ups.
    EXPECT_EQ(g_Country->jewels, 15);

    // The farm's grain is collected with the bonus that the game shows, and it begins again.
    constexpr int kFarm = 20;
    // The row has a twelfth column, the time when production began. An hour in the past gives the
    // farm something to collect.
    const SFSArray farm{Int(kFarm), Short(BuildingType::Farm),
                        Byte(1),    Int(40),
                        Int(40),    Int(42),
                        Int(42),    Byte(0),
                        Byte(0),    Utf(""),
                        Utf(""),    Utf(getServerDateString(serverNow() - 3600))};
    answer("city.info.bldg", {list(farm)}, {.echo = {here}});
    // Read before collecting, because collecting starts the production again from zero.
    const int ready = city.getBuildingOfCity(kFarm)->getProducedQty();
    ASSERT_GT(ready, 0);
    request("product.get2", {country, here, Int(kFarm), Short(500)});
    // Half as much again is paid out, rounded down: 101 ready would give 151. Food was zero
    // before, so this is the whole amount.
    EXPECT_EQ(city.getResourceQty(Resource::Food), ready * 3 / 2);
    EXPECT_EQ(city.getBuildingOfCity(kFarm)->getProducedQty(), 0);

    // The Hall of Heroes offers the tutorial's hero for nothing, and he is hired as offered.
    request("city.info.recruit", {country, here});
    // The pointer is used again after the hiring, so the offer must stay in place and be marked as
    // hired, not removed.
    const OM_RecruitHeroOfCity* offer = city.getRecruitHeroOfCity(0);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->cost, 0);
    request("hero.hire", {country, here, Int(kFarm), Byte(0), Int(0), Int(0), Int(0)});
    ASSERT_EQ(city.getHeroCount(), 1);
    const OM_HeroOfCity* hired = city.getHeroOfCity(kTutorialHeroId);
    ASSERT_TRUE(hired);
    EXPECT_EQ(hired->getLevel(), offer->getLevel());
    EXPECT_EQ(hired->getATK(), offer->getATK());
    EXPECT_EQ(hired->getCMD(), offer->getCMD());
    EXPECT_TRUE(offer->hired);
    request("hero.hire", {country, here, Int(kFarm), Byte(0), Int(0), Int(0), Int(0)});
    EXPECT_EQ(city.getHeroCount(), 1) << "an offer is hired once";
    // Covers the whole test: none of the steps above reached the server.
    EXPECT_TRUE(host.requests.empty());
}

TEST_F(CityAnswerTest, AQuestsRewardReachesOnlyTheCityThatIsStillSelected) {
    const SFSArray body{Null(), gold(900), soldiers(9), items(2)};
    // The mission reward's echo names the selected city but a negative quest, and nothing is
    // given.
    answer("quest.mission.reward", body, {.echo = {here, Int(-5)}});
    EXPECT_EQ(g_Country->getItemCount(kItem), 0);
    answer("quest.daily.reward", body, {.echo = {Long(kOtherCity), Int(1)}});
    // Items belong to the country and arrive whichever city is echoed; gold belongs to a city and
    // is withheld when that city is no longer selected.
    EXPECT_EQ(std::pair(g_Country->getItemCount(kItem), city.getResourceQty(Resource::Gold)), std::pair(2, 0));
    // With the right city the gold is stored, even though the answer carries an error.
    answer("quest.daily.reward", body, {.echo = {here, Int(1)}, .error = 2});
    EXPECT_EQ(city.getResourceQty(Resource::Gold), 900);
}

TEST_F(CityAnswerTest, ATransferUpdatesBothCitiesAndRemembersThem) {
    const OM_City& other = *g_Country->getCityByID(kOtherCity);
    // The values come in pairs, source before destination: warehouse capacities 1000 and 2000,
    // then gold 10 and 20.
    answer("move.exec.res", {Int(1000), Int(2000), gold(10), gold(20)}, {.echo = {here, Long(kOtherCity)}});
    EXPECT_EQ(std::pair(city.getResourceQty(Resource::Gold), other.getResourceQty(Resource::Gold)), std::pair(10, 20));
    EXPECT_EQ(other.overview.warehouseCapacity, 2000);

    // The source is -1, so just the second value of each pair has a city to go to: limit 4 and
    // count 2.
    answer("move.info.hero", {Int(3), Int(4), Int(1), Int(2)}, {.echo = {Long(-1), here}});
    EXPECT_EQ(std::pair(city.overview.heroLimit, city.overview.heroCount), std::pair(4, 2));
    // Although the echo's source is -1, the remembered source is a real city.
    EXPECT_EQ(std::pair(g_Country->transferFromCityId, g_Country->transferToCityId), std::pair(kCity, kCity));
}

TEST_F(CityAnswerTest, TheSupplyOfATransferComesToTheServersCount) {
    city.scoutsInTower = 5;
    answer("move.info.soldier", {Int(500), Int(600), Int(120), Int(0), soldiers(100), Null()},
           {.echo = {here, Long(kOtherCity), Byte(0)}});
    // The city has 100 soldiers standing and 5 scouts in the tower, yet the supply must read the
    // 120 that the server counted.
    EXPECT_EQ(city.getSoldierSupplyCount(), 120);
    EXPECT_EQ(city.overview.soldierCapacity, 500);
}

TEST_F(CityAnswerTest, AMovedPieceEchoesItsWearer) {
    // The last column is the wearer: hero 8 wears piece 1, and piece 2 is worn by no one.
    const SFSArray pieces{SFSArray{Long(1), Int(100), Long(8)}, SFSArray{Long(2), Int(100), Long(-1)}};
    city.setEquipmentArrayOfCity(pieces, {}, EquipmentRowForm::Plain, true);
    const SFSObject sent =
        request("move.exec.equip", {Null(), here, Null(), Null(), SFSArray{Long(1), Long(2), Long(3)}});
    // Three pieces are asked for but one wearer is echoed: piece 2 has none and piece 3 does not
    // exist in the city.
    EXPECT_EQ(sent.getSFSArray("ps")->at(5), Nested({Long(8)}));
}

TEST_F(CityAnswerTest, TheServersSocialAccountWins) {
    // The account id is larger than 32 bits can hold, so a narrowing on the way to getFBID would
    // show below.
    answer("fb2.i.register", {Int(0), Long(9'000'000'000), Int(4)});
    EXPECT_TRUE(g_bFacebookFirstUser);
    EXPECT_EQ(g_User->getFBID(), 9'000'000'000u);
    EXPECT_EQ(g_Country->valuableInviteCount, 4);
}

} // namespace
