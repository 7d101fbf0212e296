// The questions that need no player.
#include "tests/tables/TablesTest.h"

#include "core/Random.h"
#include "tables/CostColumns.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/SoldierColumns.h"

namespace {

using Queries = TablesTest;
using testing::FieldsAre;
using testing::Optional;

TEST_F(Queries, ProductionRatesTruncateAndNeverDivideByZero) {
    // The last two cells are an amount and the seconds it takes. 7 in 10 seconds make 7 * 3600 /
    // 10 = 2520 an hour, and 1 in 7 seconds makes 514.28, cut to 514.
    installTable(Table::BaseResourceProductionTime,
                 {{1, 1, 0, 7, 10}, {1, 2, 0, 1, 7}, {1, 3, 0, 0, 0}, {1, 4, 0, 2'000'000'000, 1}});
    EXPECT_EQ(tables().getProductionRatePerHour(1, 1), 2520);
    EXPECT_EQ(tables().getProductionRatePerHour(1, 2), 514);
    // 2,000,000,000 * 3600 does not fit in an int, so the rate stops at the largest int instead of
    // wrapping round.
    EXPECT_EQ(tables().getProductionRatePerHour(1, 4), std::numeric_limits<int>::max());
    EXPECT_DOUBLE_EQ(tables().getProductionRatePerSec(1, 1), 0.7);
    // 10 seconds for 7 units are 1.43 seconds each, cut to 1.
    EXPECT_EQ(tables().getProductionTimePerUnit(1, 1), 1);
    // Level 3 has 0 units in 0 seconds, so each of the three questions must catch the zero before
    // it divides.
    EXPECT_EQ(tables().getProductionRatePerHour(1, 3), 0);
    EXPECT_EQ(tables().getProductionRatePerSec(1, 3), 0);
    EXPECT_EQ(tables().getProductionTimePerUnit(1, 3), 0);
}

TEST_F(Queries, CostColumnsNameTheirResources) {
    // Walks a range of columns and collects the resource number for each, so that one list pins
    // the whole mapping of a table, including the columns at its edges.
    const auto resources = [](Resource (*resourceOf)(int), int first, int last) {
        std::vector<int> found;
        for (int column = first; column <= last; ++column)
            found.push_back(static_cast<int>(resourceOf(column)));
        return found;
    };
    // Column 3 is Food, whose number is 0, and column 10 answers 0 as well. The result alone does
    // not tell whether a column is really a Food cost.
    EXPECT_THAT(resources(BaseBuildingLevel::getResourceTypeFromCostIndex, 3, 16),
                ElementsAre(0, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 10, 0));
    EXPECT_THAT(resources(BaseSoldierType::getResourceTypeFromCostIndex, 17, 28),
                ElementsAre(1, 0, 10, 0, 1, 2, 3, 4, 5, 6, 7, 0));
    EXPECT_THAT(resources(BaseSpecialResourceProductionCost::getResourceTypeFromCostIndex, 2, 13),
                ElementsAre(2, 0, 1, 2, 3, 4, 5, 6, 7, 2, 2, 10));
    EXPECT_THAT(resources(BaseResearchLevel::getResourceTypeFromCostIndex, 4, 14),
                ElementsAre(0, 2, 3, 4, 5, 6, 7, 0, 0, 10, 0));
    // The way back from resource to column: Crystal is number 7, found at column 9 in the list
    // above.
    EXPECT_EQ(BaseBuildingLevel::getCostResourceIndex(Resource::Crystal), 9);
    EXPECT_EQ(BaseBuildingLevel::getCostResourceIndex(Resource::Food), 3);
}

TEST_F(Queries, MissingResourcesArePricedByTheirKind) {
    // Cells are kind, lowest amount, highest amount and price. Essence is priced by kind 0, Stone
    // and Warehouse by kind 1. Both ends of the band are included, so 100 still has a price and
    // 101 falls outside and gives 0.
    installTable(Table::BaseResource2Jewel, {{0, 1, 100, 7}, {1, 1, 100, 3}});
    EXPECT_EQ(tables().getResource2Jewel(Resource::Essence, 100), 7);
    EXPECT_EQ(tables().getResource2Jewel(Resource::Stone, 1), 3);
    EXPECT_EQ(tables().getResource2Jewel(Resource::Warehouse, 1), 3);
    EXPECT_EQ(tables().getResource2Jewel(Resource::Gold, 101), 0);
}

TEST_F(Queries, TheSourceOfLevelCostsIsChosenOnce) {
    // A third cell of -1 means that there is no upgrade to this level, so the row yields no
    // record.
    installTable(Table::BaseBuildingLevel, {{0, 2, 60}, {0, 3, -1}});
    EXPECT_TRUE(tables().getUpgradeRecord(0, 2));
    EXPECT_FALSE(tables().getUpgradeRecord(0, 3));

    // The questions above have already settled on BaseBuildingLevel. A cost table that arrives
    // later does not switch the source.
    installTable(Table::BaseBuildingLevelCost, {{0, 2, 5}});
    EXPECT_FALSE(tables().isEnableNewBuildingLevelCost());
}

TEST_F(Queries, ExperienceBecomesLevels) {
    // The third cell is the total experience at which a level begins, and the fifth is a running
    // total from which getAddedLDS takes differences. Levels 4 to 9 are left out on purpose for
    // the cases below.
    installTable(Table::BaseHeroExp,
                 {{1, 0, 0, 0, 100}, {2, 0, 100, 0, 125}, {3, 0, 300, 0, 160}, {10, 0, 900, 0, 300}});
    // The result is the level and what is left over: 299 passes the 100 of level 2 and leaves 199.
    EXPECT_THAT(tables().getHeroLevelWithAccumExp(299, 1, 10), Optional(FieldsAre(2, 199)));
    EXPECT_THAT(tables().getHeroLevelWithAccumExp(300, 1, 10), Optional(FieldsAre(3, 0)));
    // At the highest level allowed the surplus is dropped. In the next case the limit of 11 has no
    // row, so the search ends at level 10 and keeps 5000 - 900 = 4100.
    EXPECT_THAT(tables().getHeroLevelWithAccumExp(5000, 1, 3), Optional(FieldsAre(3, 0)));
    EXPECT_THAT(tables().getHeroLevelWithAccumExp(5000, 1, 11), Optional(FieldsAre(10, 4100)));
    // 50 is below the 100 at which the starting level 2 begins, so there is no answer.
    EXPECT_FALSE(tables().getHeroLevelWithAccumExp(50, 2, 10));

    // This walk goes up one level at a time and stops at 3, because level 4 has no row, although
    // 5000 would be enough for level 10.
    EXPECT_EQ(tables().getLevelAfterTimeDungeon(5000, 1, 10), 3);
    EXPECT_EQ(tables().getLevelAfterTimeDungeon(0, 2, 10), 2);
    EXPECT_EQ(tables().getAddedLDS(1), 100);
    // 160 at level 3 minus 125 at level 2. Level 1 has no row before it and gives its whole 100;
    // level 4 has no row and gives 0.
    EXPECT_EQ(tables().getAddedLDS(3), 35);
    EXPECT_EQ(tables().getAddedLDS(4), 0);
}

TEST_F(Queries, StatFactorsGoByBand) {
    // Cells are stat, lowest value, highest value and factor. The row of stat 2 covers the same
    // band as the last one, so a lookup that ignored the stat would find 7 instead of 2.
    installTable(Table::BaseHeroStatFactor, {{8, 0, 9, 1}, {2, 10, 19, 7}, {8, 10, 19, 2}});
    EXPECT_EQ(tables().getBaseHeroStatFactor(10, StatFactor::SoldierAttack), 2);
    // Answers where the next band begins, and 0 when the value is already in the highest band.
    EXPECT_EQ(tables().getBaseHeroStatNextMin(9, StatFactor::SoldierAttack), 10);
    EXPECT_EQ(tables().getBaseHeroStatNextMin(10, StatFactor::SoldierAttack), 0);
}

TEST_F(Queries, AGradeIsUnlockedAtItsFirstLevelOnly) {
    // Cells are level and grade. Grade 0 appears at level 3 too but was open from level 1, so only
    // 1 and 2 are new, and they come back sorted. Level 2 has no row and gives no list.
    installTable(Table::BaseHeroGradeProb, {{1, 0}, {3, 2}, {3, 0}, {3, 1}});
    EXPECT_THAT(valuesOf(tables().getUnlockedGradeAry(3), HeroGradeProbCol::Grade), ElementsAre(1, 2));
    EXPECT_FALSE(tables().getUnlockedGradeAry(2));
}

TEST_F(Queries, SynthesisCostsAreSummedOverBothHeroes) {
    // After the grade come two pairs of item and quantity. An item of -1 is no item, so its 9 is
    // ignored, and a quantity of 0 adds no entry.
    installTable(Table::BaseHeroSynthesisCost, {{0, 70, 1, -1, 9}, {1, 6, 5, 70, 2}, {1, 8, 0, -1, 0}});
    // Item 70 is asked once by the grade 0 hero and twice by the grade 1 hero, which makes 3. Two
    // heroes of grade 0 need it twice.
    EXPECT_THAT(tables().getHeroSynthesisCost(1, 0), Optional(ElementsAre(FieldsAre(70, 3), FieldsAre(6, 5))));
    EXPECT_THAT(tables().getHeroSynthesisCost(0, 0), Optional(ElementsAre(FieldsAre(70, 2))));
    EXPECT_FALSE(tables().getHeroSynthesisCost(2, 3));
}

TEST_F(Queries, ProhibitedSkillsAreFoundInAnyOrder) {
    // The third cell is empty for a plain pair, -2 for a pair among three, and a skill for a
    // triple. Each kind of question finds just its own kind of row, while the order of the skills
    // does not matter.
    installTable(Table::BaseHeroSynthesisSkill, {{5, 9}, {6, 7, -2}, {12, 5, 9}});
    EXPECT_TRUE(tables().isProhibitedCombination(9, 5));
    EXPECT_FALSE(tables().isProhibitedCombination(9, 5, OM_BaseTable::kPairAmongThree));
    EXPECT_TRUE(tables().isProhibitedCombination(7, 6, OM_BaseTable::kPairAmongThree));
    EXPECT_FALSE(tables().isProhibitedCombination(7, 6));
    EXPECT_TRUE(tables().isProhibitedCombination(9, 12, 5));
    EXPECT_FALSE(tables().isProhibitedCombination(9, 12, 6));
}

TEST_F(Queries, EquipmentLevels) {
    installTable(Table::BaseEquipmentType, {{1, 20, 0, 0}, {2, 10, 0, 0}, {3, 10, 0, 1}, {4, 30, 0, 1}});
    // Finds the highest level of the category that is not above the one asked. Below the lowest
    // level there is none, so 5 gives the lowest, 10.
    EXPECT_EQ(tables().getSearchEquipmentLevel(0, 25), 20);
    EXPECT_EQ(tables().getSearchEquipmentLevel(0, 5), 10);
    // With -1 all categories count, and each level is represented once: type 3 has level 10 like
    // type 2 and is left out. The order is by level.
    EXPECT_THAT(valuesOf(tables().getBaseEquipmentLevelAry(-1)), ElementsAre(2, 1, 4));
    EXPECT_THAT(valuesOf(tables().getEquipmentTypeWithCategory(1, 29)), ElementsAre(3));

    installTable(Table::BaseEquipmentBonusValue, {{1, 0, 3, 4}, {1, 1, -3, 0}});
    // The result is the mean of the two cells cut towards zero: 3.5 becomes 3 and -1.5 becomes -1.
    EXPECT_EQ(tables().getEquipmentBonusValueForAI(1, 0), 3);
    EXPECT_EQ(tables().getEquipmentBonusValueForAI(1, 1), -1);
}

TEST_F(Queries, TheBestCollectionThatASetReachesWins) {
    installTable(Table::BaseEquipCollection, {{1, -1, 1, 0, 0, 0, 9}, {2, 1, 2, 4, 0, 0, 1}});
    // Both collections are reached here and the second wins. With 20 and 10 as the first two
    // arguments only collection 1 is left, and with a third argument of 0 neither is reached.
    EXPECT_EQ(tables().getEquipCollection(10, 10, 2, 4), 2);
    EXPECT_EQ(tables().getEquipCollection(20, 10, 2, 4), 1);
    EXPECT_EQ(tables().getEquipCollection(10, 10, 0, 4), 0);

    installTable(Table::BaseEquipmentType,
                 {{1, 10, 0, 0}, {2, 10, 0, 1}, {3, 10, 0, 2}, {4, 10, 0, 3}, {5, 10, 0, 4}, {6, 10, 0, 0}});
    // Types 6 and 1 are both of category 0, and the lookup finds 1. Nothing of category 4 is in
    // the set, so it is not valid and has no collection.
    installTable(Table::BaseEquipmentRental, {{6, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {99, 0}});
    EXPECT_EQ(tables().getBaseEquipmentRental(0).getInt(EquipmentRentalCol::Type), 1);
    EXPECT_FALSE(tables().isValidEquipmentRental());
    EXPECT_EQ(tables().getCurrentEquipCollectionForRentalSet(10), 0);
    // Now each of the five categories has a piece. Row 99 has no equipment type and does not spoil
    // the set.
    installTable(Table::BaseEquipmentRental, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {99, 0}});
    EXPECT_EQ(tables().getCurrentEquipCollectionForRentalSet(10), 1);
}

TEST_F(Queries, TheFirstRowDecidesWhetherIntensificationGoesByLevel) {
    int draws = 0;
    const ScopedRandomSource random([&] { return ++draws, 7; });
    // A row of full width: the cells at indexes 10 and 11 carry an equipment level and the stones
    // needed. The shorter rows do not reach that far.
    const Cells wide = {2, 2, 0, 34, 6, 0, 0, 0, 0, 0, 20, 3};

    // The first row is short, so levels are ignored for the whole table, including the wide row.
    // The row {7, 9} does not raise the highest step, which stays 2.
    installTable(Table::BaseEquipmentIntensification, {{2, 1, 0, 33, 5}, wide, {7, 9}});
    EXPECT_EQ(tables().getMaxIntensificationStep(kAnyEquipmentCategory), 2);
    // Step 15 is beyond the last, so the cost of step 2 is used; level 99 plays no part in this
    // mode.
    EXPECT_EQ(tables().getIntensificationCostQtyWithCategory(2, 15, 99), 6);
    EXPECT_EQ(tables().getIntensificationCostStoneQtyWithCategory(2, 2, 20), 1);
    EXPECT_EQ(tables().getRandomIntensificationItemID(), 33);

    // The same rows with the wide one first: now the level counts. Level 20 finds its 3 stones,
    // and level 30 has no row and gives -1.
    installTable(Table::BaseEquipmentIntensification, {wide, {2, 1, 0, 33, 5}});
    EXPECT_EQ(tables().getIntensificationCostStoneQtyWithCategory(2, 2, 20), 3);
    EXPECT_EQ(tables().getIntensificationCostItemWithCategory(2, 2, 30), -1);
    EXPECT_EQ(tables().getRandomIntensificationItemID(), -1);
    EXPECT_EQ(draws, 2);
}

TEST_F(Queries, AttendanceRollsRunFromOneToTenThousand) {
    // Cells are group, day, and in the last two the range of rolls. Group 2 covers each roll, so a
    // lookup that forgot the group would find day 3.
    installTable(Table::BaseRewardSelection,
                 {{1, 1, 0, 0, 0, 1, 1}, {1, 2, 0, 0, 0, 10000, 10000}, {2, 3, 0, 0, 0, 1, 10000}});
    // The roll is the draw modulo 10000 plus 1: 20000 becomes 1 and 9999 becomes 10000, the two
    // ends. A draw of 1 becomes 2, which no row of group 1 covers, so the empty record reads 0.
    for (const auto& [draw, day] : {std::pair{20000, 1}, {9999, 2}, {1, 0}}) {
        const ScopedRandomSource random([draw = draw] { return draw; });
        EXPECT_EQ(tables().getRandomChoiceAttendanceRewardInfo(1).getInt(1), day);
    }
}

TEST_F(Queries, ResearchCategoriesAreTheFirstInDisplayOrder) {
    installTable(Table::BaseResearch, {{1, 97, 5, 2, 0, 11, 0, 4},
                                       {2, 97, 5, 3, 0, 12, 0, 3},
                                       {3, 97, 5, 1, 0, 13, 0, 2},
                                       {4, 97, 5, 3, 0, 14, 0, 1},
                                       {5, 98, 5, 1004, 7, 15, 0, 0}});
    // By the last cell, category 3 comes first through row 4 and category 1 next through row 3;
    // category 2 falls outside the limit of two. The chosen ones are then returned in order of
    // category number.
    EXPECT_THAT(tables().getResearchCategoryInfo(97, 2), ElementsAre(FieldsAre(1, 13), FieldsAre(3, 14)));
    // The research for soldier 4 is stored as 1000 + 4, with the 7 in the cell after it; both have
    // to match.
    EXPECT_EQ(tables().getTargetReserchIDForSoldierResearch(4, 7), 5);
    EXPECT_EQ(tables().getTargetReserchIDForSoldierResearch(4, 6), -1);
}

TEST_F(Queries, ListsOfRulesDungeonsAndWaves) {
    // Rule 2, with 256 in its last cell, and rule 4, with 2 in the fourth, do not apply. The other
    // two are sorted by the second cell, 7 before 9.
    installTable(Table::BaseCompetitionRule, {{1, 9, 0, 3, 1}, {2, 8, 0, 1, 256}, {3, 7, 0, 1, 1}, {4, 6, 0, 2, 1}});
    EXPECT_THAT(valuesOf(tables().getCompetitionRuleAry(1)), ElementsAre(3, 1));
    // Rules of one type keep their order in the table.
    installTable(Table::BaseCompetitionRule, {{1, 7, 0, 1, 1}, {2, 5, 0, 1, 1}, {3, 7, 0, 1, 1}, {4, 5, 0, 1, 1}});
    EXPECT_THAT(valuesOf(tables().getCompetitionRuleAry(1)), ElementsAre(2, 4, 1, 3));

    // Rows with 0 in the last cell are not listed, and the rest keep the order of the table.
    // Dungeon 1 has just such a row and still counts as known, unlike dungeon 2.
    installTable(Table::BaseCityDungeon, {{0, 12, 0, 0, 1}, {0, 5, 0, 0, 0}, {0, 3, 0, 0, 1}, {1, 4, 0, 0, 0}});
    EXPECT_THAT(valuesOf(tables().getCityDungeonInfo(0), 1), ElementsAre(12, 3));
    EXPECT_TRUE(tables().getCityDungeonInfo(1));
    EXPECT_FALSE(tables().getCityDungeonInfo(2));

    installTable(Table::BaseCityMonster, {{1, 0}, {1, 100}, {1, 20}, {2, 110}, {1, 120}});
    // The answer is the nearest lower value in the same city, wherever its row stands: 100, since
    // 110 belongs to city 2.
    EXPECT_EQ(tables().getPriorCityMonsterInfo(1, 120).getInt(1), 100);
    EXPECT_FALSE(tables().getPriorCityMonsterInfo(1, 0));

    installTable(Table::BaseAllianceGrade, {{1, 0, 3}, {2, 3, 9}});
    // The lower bound is exclusive and the upper inclusive: 3 still belongs to grade 1, and 0 is
    // in no band and gets the lowest grade.
    EXPECT_EQ(tables().getBaseAllianceGrade(3), 1);
    EXPECT_EQ(tables().getBaseAllianceGrade(0), kLowestAllianceGrade);
}

TEST_F(Queries, WhoMayEnterTheSixthLand) {
    const auto soldier = [](int type, SoldierKind kind, int soldierClass, int lands) {
        // The order is the negative type, so lists come back with the highest type first.
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::Kind, kind},
                       {SoldierCol::Enabled, 1},
                       {SoldierCol::CountryType, 100},
                       {SoldierCol::Order, -type},
                       {SoldierCol::CityTypeMask, lands},
                       {SoldierCol::Class, soldierClass}});
    };
    using enum SoldierKind;
    installTable(Table::BaseSoldierType,
                 {soldier(1, Soldier, 1, 4), soldier(2, Soldier, 1, 1), soldier(3, SiegeWeapon, 0, 4),
                  soldier(5, Soldier, 0, 4), soldier(6, Soldier, 51, 1), soldier(7, Monster, 61, 4)});
    // Soldier 1 passes by its mask, where bit 2 is set, and soldier 6 by its class 51 in spite of
    // its mask. Soldier 5 has the bit but class 0, and 3 and 7 are of other kinds.
    EXPECT_THAT(valuesOf(tables().getAvailableSoldierListFor6thDungeon(2)), ElementsAre(6, 1));
    // Leaves out the monster alone; siege weapons count as human here.
    EXPECT_THAT(valuesOf(tables().getBaseHumanSoldierList()), ElementsAre(6, 5, 3, 2, 1));
}

TEST_F(Queries, SoldiersMayHaveAnUnlockLevelForEachLand) {
    installTable(Table::BaseSoldierType, {sparse({{SoldierCol::Type, 1},
                                                  {SoldierCol::RequiredBuilding, 9},
                                                  {SoldierCol::RequiredLevel, 2},
                                                  {SoldierCol::Enabled, 1},
                                                  {SoldierCol::CountryType, 100},
                                                  {SoldierCol::CityTypeMask, 63},
                                                  {SoldierCol::RequiredLevelLand2 + 2, 6}})});
    // Land 0 uses the common RequiredLevel of 2. Land 3 has its own column, two after that of
    // Land2, and there level 6 replaces the 2.
    EXPECT_TRUE(tables().getUnlockedSoldierAry(9, 2, 0));
    EXPECT_TRUE(tables().getUnlockedSoldierAry(9, 6, 3));
    EXPECT_FALSE(tables().getUnlockedSoldierAry(9, 2, 3));
}

} // namespace
