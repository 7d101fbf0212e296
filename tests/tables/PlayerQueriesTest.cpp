// The questions whose answers depend on the player's country and city.
#include "tests/tables/TablesTest.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/country/OM_NotEnoughCost.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"

namespace {

using testing::FieldsAre;

// Gives each test a new user and country and a city on Land2. The country's selectedCity points at
// the fixture's own member, so it must not be used once the test is over.
class PlayerQueries : public TablesTest {
protected:
    PlayerQueries() {
        g_User = std::make_unique<OM_User>();
        g_Country = std::make_unique<OM_Country>();
        g_Country->selectedCity = &city;
        city.cityType = CityType::Land2;
    }

    // Rows of id, type and level.
    void build(std::initializer_list<Cells> buildings) {
        city.setBuildingArrayOfCity(toRows(buildings), g_Country.get(), true);
    }

    // Sets just the three columns that tell on which land a building has a given level. The
    // construction list needs a level 1 row for the city's land.
    static Cells levelCost(int type, int level, CityType land) {
        return sparse(
            {{BuildingLevelCol::Type, type}, {BuildingLevelCol::Level, level}, {BuildingLevelCol::CityType, land}});
    }

    OM_City city;
};

TEST_F(PlayerQueries, TheConstructionListFollowsTheLandAndTheUserGrade) {
    const auto building = [](int type, BuildingKind kind, int listed, int order) {
        return sparse({{BuildingTypeCol::Type, type},
                       {BuildingTypeCol::Kind, kind},
                       {BuildingTypeCol::Listed, listed},
                       {BuildingTypeCol::Order, order}});
    };
    using enum BuildingKind;
    // Building 3 is not listed and 4 has its level 1 cost on Home only, so both drop out.
    // Buildings 2 and 1 remain, in that sequence because their order values are 2 and 3. Building
    // 5 is a Path and goes to the decorations.
    installTable(Table::BaseBuildingType,
                 {building(1, Ordinary, 1, 3), building(2, Ordinary, 1, 2), building(3, Ordinary, 0, 1),
                  building(4, Ordinary, 1, 0), building(5, Path, 1, 0)});
    installTable(Table::BaseBuildingLevelCost,
                 {levelCost(0, 2, CityType::Home), levelCost(1, 1, CityType::Land2), levelCost(2, 1, CityType::Land2),
                  levelCost(3, 1, CityType::Land2), levelCost(4, 1, CityType::Home), levelCost(5, 1, CityType::Land2)});
    EXPECT_THAT(valuesOf(tables().getConstructionList(ConstructionPage::Structures)), ElementsAre(2, 1));
    EXPECT_THAT(valuesOf(tables().getConstructionList(ConstructionPage::Decorations)), ElementsAre(5));

    // Once this table has rows, it decides instead of the Listed column: building 3 now appears.
    // The third cell is the limit, so building 2 with 0 drops out and building 1 may stand twice.
    // Building 5 has no row here, which empties the decorations.
    installTable(Table::BaseBuildingCityType,
                 {{1, 1, 2, 0, 0, 0, 1, 1}, {2, 1, 0, 0, 0, 0, 0, 1}, {3, 1, 1, 0, 0, 0, 2, 1}});
    EXPECT_THAT(valuesOf(tables().getConstructionList(ConstructionPage::Structures)), ElementsAre(1, 3));
    EXPECT_TRUE(tables().getConstructionList(ConstructionPage::Decorations).empty());
    EXPECT_EQ(tables().getConstructLimitCount(1, &city), 2);

    g_User->setUserGrade(2);
    // Rows for the user's grade override the limits of the land: building 1 falls to 0 and
    // disappears, building 2 rises from 0 to 4. Building 3 has no row for grade 2 and keeps its
    // place.
    installTable(Table::BaseUserGradeBuilding, {{2, 1, 0}, {2, 2, 4}});
    EXPECT_THAT(valuesOf(tables().getConstructionList(ConstructionPage::Structures)), ElementsAre(2, 3));
    EXPECT_EQ(tables().getConstructLimitCount(2, &city), 4);
}

TEST_F(PlayerQueries, TheLastRowDecidesWhetherRequirementsGoByLand) {
    build({{1, BuildingType::Castle, 2}});
    // Each row reads building, level, needed building, needed level. The castle at level 2 is
    // enough for level 1 of building 9, but level 2 also asks for a building 10, which the city
    // does not have.
    installTable(Table::BaseBuildingConstructConstraint, {{9, 1, 0, 2}, {9, 2, 0, 2}, {9, 2, 10, 1}});
    EXPECT_FALSE(tables().isNotEnoughTechTree(&city, 9, 1));
    EXPECT_TRUE(tables().isNotEnoughTechTree(&city, 9, 2));

    // The last row now names a land in its fifth cell, so rows count by land. The first row names
    // none and no longer asks for building 10, while level 3 needs a castle of 3 and the city's is
    // 2.
    installTable(Table::BaseBuildingConstructConstraint, {{9, 2, 10, 1}, {9, 3, 0, 3, CityType::Land2}});
    EXPECT_FALSE(tables().isNotEnoughTechTree(&city, 9, 2));
    EXPECT_TRUE(tables().isNotEnoughTechTree(&city, 9, 3));
}

TEST_F(PlayerQueries, TheCastleLimitsBuildingsAndHeroes) {
    // Cells are building type, ability number, level and value. Ability 1 feeds the hero limit and
    // ability 0 the building limit.
    installTable(Table::BaseBuildingLevelAbility, {{0, 0, 2, 15}, {0, 0, 3, 20}, {0, 10, 3, 18}, {0, 1, 2, 4}});
    // Without a castle the hero limit is 0, whatever level is passed.
    EXPECT_EQ(tables().getHeroLimitCount(nullptr, 2), 0);

    build({{1, BuildingType::Castle, 2}});
    city.extraHeroSlots = 3;
    // The result is 4 from the castle's ability 1 at its real level 2, plus 3 extra slots. The 9
    // passed in has no row and does not change the answer.
    EXPECT_EQ(tables().getHeroLimitCount(nullptr, 9), 7);
    EXPECT_EQ(tables().getBuildingLimitCount(city.getBuilding(BuildingType::Castle), 2), 15);
    // At level 3 the row of ability 10 gives 18, and it goes before the 20 of ability 0.
    EXPECT_EQ(tables().getBuildingLimitCount(city.getBuilding(BuildingType::Castle), 3), 18);
}

TEST_F(PlayerQueries, RareResourcesNeedAnAcademy) {
    g_Country->specialty = 6;
    // Three rows that differ in specialty and level. The country's specialty 6 and an academy of
    // level 2 select the second one, with 20 gold; without an academy the record is empty.
    installTable(Table::BaseSpecialResourceProductionCost, {{6, 5, 1, 30}, {6, 5, 2, 20}, {7, 5, 2, 10}});
    EXPECT_FALSE(tables().getSpecialResourceProductionCost(Resource::Steel));
    build({{1, BuildingType::Academy, 2}});
    EXPECT_EQ(tables().getSpecialResourceProductionCost(Resource::Steel).getInt(SpecialResourceCostCol::Gold), 20);
}

TEST_F(PlayerQueries, SoldierListsFollowTheCountryAndTheGarrison) {
    // The land mask is set to the soldier's own type, so type 1 has bit 0 and type 2 has bit 1.
    // That is why the training list for Land2 holds soldier 2 alone.
    const auto soldier = [](int type, int country, int enabled) {
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::TrainingBuilding, 9},
                       {SoldierCol::Enabled, enabled},
                       {SoldierCol::CountryType, country},
                       {SoldierCol::CityTypeMask, type}});
    };
    // Country 100 stands for every country and 3 is the player's own. Soldiers 3 and 4 belong to
    // other values, and 6 is not enabled.
    installTable(Table::BaseSoldierType,
                 {soldier(1, 100, 1), soldier(2, 3, 1), soldier(3, 0, 1), soldier(4, -1, 1), soldier(6, 100, 0)});
    g_Country->countryType = 3;
    // The second cell counts the soldiers on standby. Soldier 2 has 0 there and 9 in the next
    // cell, so it is not listed; soldier 3 has 5 but does not belong to the country.
    city.setSoldierArrayOfCity(toRows({{1, 5}, {2, 0, 9}, {3, 5}}));

    EXPECT_THAT(valuesOf(tables().getBaseSoldierList()), ElementsAre(1, 2));
    EXPECT_THAT(valuesOf(tables().getTrainingList(BuildingType::Barrack, CityType::Land2)), ElementsAre(2));
    EXPECT_THAT(valuesOf(tables().getBaseHumanSoldierListOnlyExistStandby(&city)), ElementsAre(1));
    EXPECT_EQ(tables().getAvailableLineText(0b10001, 1, SoldierClass::Guard), "tSoldierInfoLine_0, tSoldierInfoLine_4");
}

TEST_F(PlayerQueries, AResourceItemIsOfferedWhenOnSaleOrOwned) {
    const auto item = [](int id, int price, int grade) {
        return sparse({{ItemCol::Id, id},
                       {ItemCol::Group, ItemGroup::OneReward},
                       {ItemCol::BuffType, 1},
                       {ItemCol::Price, price},
                       {ItemCol::MinUserGrade, grade}});
    };
    // Item 1 is on sale. Item 2 has price 0 and must be owned first, and item 3 asks for a higher
    // user grade than the new user has.
    installTable(Table::BaseItem, {item(1, 5, 0), item(2, 0, 0), item(3, 5, 1), item(4, 5, 0), item(5, 5, 0)});
    // The question asks for 2, and the fifth cell passes with 2 or 0, so item 4 with 3 is left
    // out. Item 5 has no row here and is left out as well.
    installTable(Table::BaseItemToOne, {{1, 0, 0, 0, 2}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 2}, {4, 0, 0, 0, 3}});
    const auto offered = [] {
        return valuesOf(tables().getBaseItemAryWithGroupForUseItem(ItemGroup::OneReward, 0, 2, 0));
    };

    EXPECT_THAT(offered(), ElementsAre(1));
    g_Country->setItem(toRows({{2, 1}}));
    EXPECT_THAT(offered(), ElementsAre(1, 2));
}

TEST_F(PlayerQueries, SpecialOffersRunFromTheStartOfTheirQuest) {
    // The seventh cell is the duration in minutes. Offer 4 has no quest below, so it is never
    // running.
    installTable(Table::BaseSpecialOffer,
                 {{1, 0, 0, 0, 0, 0, 90}, {2, 0, 0, 0, 0, 0, 10}, {3, 0, 0, 0, 0, 0, 120}, {4, 0, 0, 0, 0, 0, 60}});
    // Counted from these start times, offer 1 runs from 11:00 to 12:30, offer 2 from 11:55 to
    // 12:05 and offer 3 from 11:30 to 13:30.
    g_Country->addSpecialOfferQuest(toRows({{0, 1, 0, 2, "20240101110000"}}).getSFSArray(0));
    g_Country->addSpecialOfferQuest(toRows({{0, 2, 0, 2, "20240101115500"}}).getSFSArray(0));
    g_Country->addSpecialOfferQuest(toRows({{0, 3, 0, 2, "20240101113000"}}).getSFSArray(0));

    host.setDate("20240101120000");
    EXPECT_EQ(tables().getRecentSpecialOfferTarget(), 2);
    // The argument caps the number of results: offer 3 is running too, but the list stops after
    // two.
    EXPECT_THAT(tables().getValidSpecialOfferTarget(2), ElementsAre(FieldsAre(1, 90), FieldsAre(2, 10)));

    host.setDate("20240101120500");
    // The end is exclusive, so offer 2 is over at exactly 12:05. The recent offer is the one
    // started last, and when it has ended the answer is -1 even though offers 1 and 3 still run.
    EXPECT_EQ(tables().getRecentSpecialOfferTarget(), -1);
    EXPECT_THAT(tables().getValidSpecialOfferTarget(100), ElementsAre(FieldsAre(1, 90), FieldsAre(3, 120)));
}

TEST_F(PlayerQueries, MissingCostsAddUpInJewels) {
    installTable(Table::BaseResource2Jewel, {{1, 1, 999, 3}});
    installTable(Table::BaseItem2Jewel, {{30, 2, 2, 8}});
    // No header means that nothing is missing, and the price is 0.
    EXPECT_EQ(getNeedJewelForNotEnoughCost(), 0);

    g_pNotEnoughCostHeader = std::make_unique<OM_NotEnoughCostHeader>();
    g_pNotEnoughCostHeader->addNotEnoughResourceCost(1, 500);
    g_pNotEnoughCostHeader->addNotEnoughItemCost(30, 2);
    // 500 of resource 1 lies in the band from 1 to 999 and costs 3; two of item 30 cost 8.
    EXPECT_EQ(getNeedJewelForNotEnoughCost(), 11);
}

TEST_F(PlayerQueries, TheRentalSetCountsThePiecesThatExist) {
    installTable(Table::BaseEquipmentType, {{1, 10, 0, 0}, {2, 10, 0, 3}});
    installTable(Table::BaseEquipmentIntensification, {{0, 2, 0, 0, 0, 4}});
    installTable(Table::BaseEquipmentRental, {{1, 0, 10, 0, 0, 0, 0, 2}, {2, 0, 3}});
    // The sum is 10 from the first piece, 3 from the second, and 4 from the intensification row
    // for category 0 at step 2, the step in the first piece's last cell.
    EXPECT_EQ(tables().getBaseEquipmentRentalBonusStat(HeroStatType::ATK), 17);
    EXPECT_EQ(tables().getBaseEquipmentRentalBonusStat(HeroStatType::CMD), 0);
}

TEST_F(PlayerQueries, AnAcademyLevelUnlocksOnlyItsOwnSkillsOfTheLand) {
    // Cells are skill, land and academy level. Skill 12 opens at level 1 and skill 9 belongs to
    // another land. The result is in numeric order of the ids, not in table order.
    installTable(Table::BaseSkillTypeConstraint, {{30, 1, 2}, {4, 1, 2}, {12, 1, 1}, {9, 0, 2}, {21, 1, 2}});
    EXPECT_THAT(valuesOf(tables().getUnlockedSkillAry(2)), ElementsAre(4, 21, 30));
    EXPECT_FALSE(tables().getUnlockedSkillAry(3));
    // The land comes from the selected city, so without one there is nothing to unlock.
    g_Country->selectedCity = nullptr;
    EXPECT_FALSE(tables().getUnlockedSkillAry(2));
}

TEST_F(PlayerQueries, SkillTypesNameTheirCollectionsAndBreakTheirTexts) {
    installTable(Table::BaseSkillType, {{-1, 0, 0, 0, 0, 1}, {7, 0, 0, 0, 0, 1}, {8, 0, 0, 0, 0, 0}});
    // The id -1 is refused even though its row carries the flag in the sixth cell.
    EXPECT_FALSE(tables().isSkillTypeForEquipCollection(-1));
    EXPECT_TRUE(tables().isSkillTypeForEquipCollection(7));
    EXPECT_FALSE(tables().isSkillTypeForEquipCollection(8));
    EXPECT_FALSE(tables().isSkillTypeForEquipCollection(9));

    // The table holds a backslash and an n as two characters; reading the description turns them
    // into one line break.
    installTable(Table::TextSkillType, {{7, "Charge\\nfirst", "log", "More"}});
    EXPECT_EQ(tables().getSkillDesc(7), "Charge\nfirst");
    EXPECT_EQ(tables().getSkillDescForDetail(7), "More");
    EXPECT_EQ(tables().getSkillText(8, SkillTextCol::Short), "");
}

} // namespace
