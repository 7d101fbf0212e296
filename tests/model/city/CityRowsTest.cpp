/*
 * Feeds hand-made server rows to the city records and checks what becomes of them: fields filled
 * or left alone, records reused, replaced or dropped. A test hands its rows to a setter, often
 * with a row form that says which columns to expect, then reads the record or a value worked out
 * from it. Pointers taken before a second call show whether an update happens in place. Time comes
 * from host.now, which a test moves by hand.
 */
#include "CityTest.h"

#include "core/GuideFlags.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingManagerUnlock.h"
#include "model/city/OM_Research.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/reports/OM_BattleInfo.h"

namespace {

class CityRows : public CityTest {
protected:
    OM_CityHeader cities;
};

TEST_F(CityRows, GeneralRowFillsTheCityAndAnOverviewUpdatesItInPlace) {
    const OM_City* home =
        cities.appendRow(row({8, " Highmoor ", 3, 0, 0, 0, 0, 0, in(60), in(-10), in(50), 20, 2, 900, 0, 0, 1, 30, 12}),
                         CityRowForm::General);
    EXPECT_EQ(home->name, "Highmoor");
    EXPECT_EQ(home->areaSize, 3);
    EXPECT_EQ(home->protectionEnd, host.now + 60);
    EXPECT_EQ(home->getHeroRefreshTimeInfo()->next, host.now + 50);
    EXPECT_EQ(home->equipmentCapacity, 20);
    EXPECT_EQ(home->extraHeroSlots, 2);
    EXPECT_EQ(home->scoutsInTower, 12);

    // From the seventeenth cell on, each value equals its own column index, counted from 0. A
    // wrong column therefore shows up as the number it was read from: supply 21 comes from column
    // 21, stone 19 from column 19.
    cities.setData(kCountryId, toRows({{8, "Highmoor", 3,  0,  0,  0,  0,  0,  "", "", "", 20, 2,  950,
                                        0, 0,          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}}),
                   CityRowForm::Overview);
    ASSERT_EQ(cities.count(), 1);
    EXPECT_EQ(home->points, 950);
    EXPECT_EQ(home->unlockedCastleSlots, 1);
    EXPECT_EQ(home->overview.soldierSupply, 21);
    EXPECT_EQ(home->overview.soldierCapacity, 17);
    for (auto [resource, limit] :
         {std::pair{Resource::Gold, 25}, {Resource::Stone, 19}, {Resource::Wood, 26}, {Resource::Crystal, 27}})
        EXPECT_EQ(home->getNewLimitWarehouse_ForOverview(resource), limit);
}

TEST_F(CityRows, BlankNameFallsBackToTheCityTypeAndThenToNothing) {
    EXPECT_EQ(OM_City(row({8, "  ", 1, 2}), CityRowForm::Brief).name, "");
    installTable(Table::TextCityType, {{2, "Frostmarch"}});
    EXPECT_EQ(OM_City(row({8, "  ", 1, 2}), CityRowForm::Brief).name, "Frostmarch");
}

TEST_F(CityRows, ForeignCitiesAreRebuiltFromTheRowsOfTheirKingdom) {
    // Listed rows begin with the kingdom, then the city. Asked for kingdom 1, the list takes the
    // first row and passes over the second.
    const SFSArray rows = toRows({{1, 10, "Ours", 0, 25, 4, "", 300}, {2, 20, "Theirs", 0, 0, 0, "", 0}});
    cities.setData(1, rows, CityRowForm::Listed);
    ASSERT_EQ(cities.count(), 1);
    EXPECT_EQ(cities.at(0)->scoutsInTower, 25);
    EXPECT_EQ(cities.at(0)->defenseTowerLevel, 4);

    city->setBattleInfoWithTargetCity(BattleKind::City, nullptr, cities.at(0));
    EXPECT_EQ(city->battleTargetType, BattleTargetType::Kingdom);
    // The same rows give a new record this time instead of filling the old one, so the battle info
    // has to let go of its target.
    cities.setData(1, rows, CityRowForm::Listed);
    EXPECT_FALSE(city->battleInfo->targetCity);
}

TEST_F(CityRows, NewLandIsKnownByItsTypeAndCountsTheRegenerationsDue) {
    setSetting(Setting::MonsterRegenPeriod, 100);
    const SFSArray won = toRows({{9, 2, 0, "", 0, 55, 0, 1, 40, 1, 2, 3, 4, in(0)}});
    // This land has the id -1, so its type 2 is what links it to the next row. That row brings id
    // 9 and there is still one record.
    cities.setData(kCountryId, toRows({{-1, 2, 0, "", 0, 100, 0, 0}}), CityRowForm::NewLand);
    cities.setData(kCountryId, won, CityRowForm::NewLand);
    ASSERT_EQ(cities.count(), 1);
    const OM_City& land = *cities.at(0);
    EXPECT_EQ(land.id, 9);
    EXPECT_FALSE(land.land.regenTime) << "regeneration is switched off";

    setSetting(Setting::MonsterRegen, 1);
    // The switch matters while a row is read: with it off, the same row left regenTime empty, so
    // it has to be sent again. The reference land stays good because the record is updated in
    // place.
    cities.setData(kCountryId, won, CityRowForm::NewLand);
    EXPECT_EQ(land.land.monsterCounts, (std::array{1, 2, 3, 4}));
    const std::int64_t start = host.now;
    // With a period of 100 seconds, nothing is due at 99, the first regeneration at exactly 100,
    // the second at 201 but not yet at 200.
    for (auto [elapsed, due] : {std::pair{99, 0}, {100, 1}, {200, 1}, {201, 2}}) {
        host.now = start + elapsed;
        EXPECT_EQ(land.getRegenCountOfNewLand(), due) << elapsed;
    }
}

TEST_F(CityRows, WalksPassOverEmptySlots) {
    cities.setData(toRows({{-1, "", 0, 1}, {8, "A"}, {-1, "", 0, 2}, {9, "B"}, {-1, "", 0, 3}}), true);
    OM_City* first = cities.getCityByID(8);
    OM_City* last = cities.getCityByID(9);
    EXPECT_EQ(cities.count(), 5);
    EXPECT_EQ(cities.validCities(), (std::vector{first, last}));
    // The index counts valid cities only: city 9 sits at position 3 of the list, yet has index 1.
    EXPECT_EQ(cities.getCityByIndex(1), last);
    EXPECT_EQ(cities.getValidLastNode(), last);
    EXPECT_EQ(cities.getValidNextNode(first), last);
    EXPECT_EQ(cities.getValidPrevNode(first), nullptr);
    EXPECT_EQ(cities.getValidNextNode(last), nullptr);
}

TEST_F(CityRows, RowsWithoutAKeyTouchNoRecord) {
    // Records under key 0 come first, because a junk row whose key was read as 0 would land on
    // them.
    setBuildings({building(0, BuildingType::Castle, 4)});
    setHeroes({hero(0)});
    city->setResourceArrayOfCity(toRows({{0, 500}}));
    city->setBuffArrayOfCity(toRows({{0, in(0), in(90), 1}}), true);
    city->setSoldierArrayOfCity(toRows({{0, 30, 0}}));
    city->setEquipmentArrayOfCity(toRows({{0, 100, -1}}), nullptr, EquipmentRowForm::Plain, true);

    // In turn: no value, a number in place of a row, a row without cells, and rows whose key is
    // text or null.
    const SFSArray junk{Null(), Int(3), SFSArray{}, SFSArray{Utf("x"), Int(1)}, SFSArray{Null(), Int(1)}};
    city->setBuildingArrayOfCity(junk, nullptr, false);
    city->setHeroArrayOfCity(junk, junk, junk, HeroRowForm::Full, false);
    city->setResourceArrayOfCity(junk, ResourceRowForm::OwnCity, false, false);
    city->setBuffArrayOfCity(junk, false);
    city->setSoldierArrayOfCity(junk, SoldierRowForm::Transfer, false);
    city->setEquipmentArrayOfCity(junk, junk, EquipmentRowForm::Full, false);
    city->setSoldierFactoryArrayOfCity(junk, false);
    city->setHeroTraininOfCityHeader(junk, false);
    city->setDungeonInfo(junk, junk, junk);
    g_Country->cities->setData(junk, false);

    EXPECT_EQ(city->getBuildingOfCity(0)->level, 4);
    EXPECT_EQ(city->getHeroOfCity(0)->getLevel(), 5);
    EXPECT_EQ(city->getResourceQty(Resource::Gold), 500);
    EXPECT_EQ(city->getBuffOfCity(BuffType::Protection)->getRemainTime(), 90);
    EXPECT_EQ(city->getStandingSoldierCount(0), 30);
    EXPECT_EQ(city->getEquipmentWithID(0)->type, 100);
    EXPECT_TRUE(city->soldierFactories->empty());
    EXPECT_EQ(city->getDungeonInfo(0), nullptr);
    EXPECT_EQ(g_Country->cities->count(), 1);
}

TEST_F(CityRows, MissingRowsDeleteAListWhereEmptyRowsKeepIt) {
    const SFSArray none;
    // Rows takes an array as well as nullptr, so one lambda can send both. The result has one flag
    // per list, true while that list exists.
    const auto setAll = [this](Rows rows) {
        city->setBuildingArrayOfCity(rows, nullptr, true);
        city->setResourceArrayOfCity(rows);
        city->setSoldierArrayOfCity(rows);
        city->setSoldierFactoryArrayOfCity(rows, true);
        city->setHeroArrayOfCity(rows, rows, rows, HeroRowForm::Plain, true);
        city->setEquipmentArrayOfCity(rows, rows, EquipmentRowForm::Plain, false);
        city->setUnlockedManagerSlotCountAll(rows);
        return std::vector<bool>{!!city->buildings, !!city->resources, !!city->soldiers,      !!city->soldierFactories,
                                 !!city->heroes,    !!city->equipment, !!city->managerUnlocks};
    };
    EXPECT_EQ(setAll(none), std::vector(7, true));
    // Has to run after the empty rows: only then are there lists to delete.
    EXPECT_EQ(setAll(nullptr), std::vector(7, false));
}

TEST_F(CityRows, BuffsSetTheProtectionAndSpareTheSpeedUpGuide) {
    installTable(Table::BaseBuffType, {{12, 200}});
    city->setBuffArrayOfCity(toRows({{0, in(-5), in(2), 0}, {12, in(-5), in(60)}}), true);
    EXPECT_EQ(city->getBuffOfCity(BuffType::DungeonSpeedUp)->value, 200);
    // 60 seconds are left, and the argument 1 adds one hour of 3600.
    EXPECT_EQ(city->getBuffOfCity(BuffType::DungeonSpeedUp)->getCoolTimeRemain(1), 3660);
    EXPECT_EQ(getFirstGuideConfig(kDungeonSpeedUpGuide), 1);
    EXPECT_FALSE(city->isProtectionEnd());
    ++host.now;
    EXPECT_TRUE(city->isProtectionEnd()) << "one second early";

    // Taking the buffs away ends the protection at once; by the row above it would have run until
    // now + 1.
    city->setBuffArrayOfCity(nullptr, true);
    EXPECT_FALSE(city->buffs);
    EXPECT_EQ(city->protectionEnd, host.now);
}

TEST_F(CityRows, EachCityTakesItsOwnShareOfSharedResourceRows) {
    g_Country->cities->setResourceArrayOfCities(toRows({{kCityId, 0, 10}, {71, 0, 99}, {kCityId, 3, 30}}));
    city->addResourceQty(Resource::Wood, 5);
    // No row brought iron, so there is no record to add to. The 5 is dropped and the total is 10 +
    // 35.
    city->addResourceQty(Resource::Iron, 5);
    EXPECT_EQ(city->getResourceQty(Resource::Wood), 35);
    EXPECT_EQ(city->resources->getTotalResourceQty(), 45);
}

TEST_F(CityRows, LootIsSpreadByShareAndItsBonusDoesNotOverflow) {
    OM_ResourceOfCityHeader stock;
    stock.setData(toRows({{0, 200'000}, {1, 100'000}, {2, 0}}));
    // Gold gets 100'000 x 200'000 / 300'000 and food half of that, both rounded down, so one unit
    // is lost. The product, 20 billion, does not fit a 32-bit int.
    stock.lootResourceNew(100'000, 300'000);
    EXPECT_EQ(stock.getLootedResourceQty(Resource::Gold), 66'666);
    EXPECT_EQ(stock.getLootedResourceQty(Resource::Food), 33'333);

    // 66'666 x 100'000 / 200'000 is 33'333, and 50 per cent more is 49'999.5, rounded down. Here
    // too the first product is beyond a 32-bit int.
    stock.bonusResourceNew(100'000, 200'000, 50);
    EXPECT_EQ(stock.getLootedBonusResourceQty(Resource::Gold), 49'999);

    // Gold's share would be 600'000 and food's 300'000. Both are held at the stock, so nothing
    // lootable is left.
    stock.lootResourceNew(900'000, 300'000);
    EXPECT_EQ(stock.getLootedResourceQty(Resource::Gold), 200'000);
    EXPECT_EQ(stock.getLootableResourceTypeCount(), 0);
}

TEST_F(CityRows, EvenLootingTakesTheSameOfEachResource) {
    OM_ResourceOfCityHeader stock;
    stock.setData(toRows({{0, 100}, {1, 10}, {2, 100}}));
    int remaining = 90;
    // The three give 30, 10 and 30, which leaves 20 of the 90. The 2 matches the resources that
    // still have stock.
    EXPECT_EQ(stock.lootResource(30, remaining), 2);
    EXPECT_EQ(remaining, 20);
}

TEST_F(CityRows, ResearchGoesFromRunningOverFinishedToActive) {
    constexpr auto kCenter = BuildingType::ResearchCenter;
    installTable(Table::BaseResearch, {{4, kCenter, 5, 0, 33}});
    OM_ResearchHeader researches;
    researches.addResearch(nullptr);
    researches.addResearch(row({4, 0, 1, in(0), in(60)}));
    const OM_Research* research = researches.getOnResearch(kCenter);
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(researches.getActiveResearch(4), nullptr);

    host.now += 60;
    EXPECT_EQ(researches.getOnResearch(kCenter), nullptr);
    EXPECT_EQ(researches.getFinishedResearch(kCenter), research);

    // The row for the same id updates the record, so the pointer research stays valid. With level
    // 1 reached and no run going on, the research becomes active.
    researches.addResearch(row({4, 1, 0}));
    EXPECT_EQ(researches.count(), 1);
    EXPECT_EQ(researches.getOnUpgradeResearch(kCenter), nullptr);
    EXPECT_EQ(researches.getActiveResearchWithTargetType(33), research);
}

} // namespace
