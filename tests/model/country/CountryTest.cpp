/*
 * Exercises the player's country record: how rows of different forms fill it, and how cities,
 * targets, presents, rewards, reports and shortfalls are worked out from it. Many rows are read by
 * position and may stop short, so a missing column has to leave the old value standing. The
 * selected city is kept as an id and looked up on use, which lets it vanish without leaving a dead
 * pointer. Several tests run their steps on one object in sequence, so later expectations depend
 * on earlier calls.
 */
#include "tests/model/country/PlayerStateTest.h"

#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/country/OM_CountryHeader.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_Report.h"
#include "tables/columns/SoldierColumns.h"

namespace {

using Col = OM_Country::Col;

class CountryTest : public PlayerStateTest {
protected:
    static SFSArray countryRow(int allianceId, int allianceRank) {
        return row({kOwnId,     "Orr",  2,  5, 900, 55,           3, 4, 1200, 17, 10, "",
                    allianceId, "Pact", 77, 0, 640, allianceRank, 1, 8, 9});
    }

    // Every third one is of the favoured category.
    static SFSArray targetRows(int count) {
        // Alliance ids are 100 plus the country's id, so a row naming alliance 102 refers to
        // country 2.
        SFSArray rows;
        for (int id = 1; id <= count; ++id)
            rows.add(row(sparse({{Col::Id, id}, {Col::Category, id % 3 == 0 ? 3 : 1}, {Col::AllianceId, 100 + id}})));
        return rows;
    }

    void fillTargets(int count, bool filter = true) {
        targets.setData(targetRows(count), {}, CountryForm::Listed, CityRowForm::Listed, true, filter);
    }

    OM_CountryHeader targets;
};

TEST_F(CountryTest, TheFormDecidesWhatTheLastColumnsMean) {
    // The same column with 17 is the category in the short form and the highest hero level in the
    // full one. Columns the short form does not cover keep their defaults.
    country.setData(countryRow(7, 0), CountryForm::Short);
    EXPECT_EQ(std::tuple(country.name, country.jewels, country.score, country.warMedals),
              std::tuple("Orr", 900, 1200, 640));
    EXPECT_EQ(std::tuple(country.allianceName, country.alliancePoints, country.allianceGrade),
              std::tuple("Pact", 77, -1));
    EXPECT_EQ(std::tuple(country.category, country.maxHeroLevel, country.tutorialFinished, country.flagIndex),
              std::tuple(17, 0, false, -1));

    country.setData(countryRow(7, 3), CountryForm::Full);
    EXPECT_EQ(std::tuple(country.maxHeroLevel, country.tutorialFinished, country.flagIndex), std::tuple(17, true, 8));
    EXPECT_EQ(country.allianceGrade, kLowestAllianceGrade);

    // An alliance id of -1 overrules the alliance columns: the name, points and rank in the row
    // are dropped.
    country.setData(countryRow(-1, 3), CountryForm::Listed);
    EXPECT_EQ(std::tuple(country.allianceName, country.alliancePoints, country.allianceRank, country.allianceGrade),
              std::tuple("", 0, 0, -1));
    EXPECT_EQ(country.getFlagIndex(), -1);
    setSetting(Setting::KingdomFlagJewelCost, 0);
    EXPECT_EQ(country.getFlagIndex(), 9);
}

TEST_F(CountryTest, AnAllianceRowGivesAnUnrankedAllianceTheLowestGrade) {
    // The rank is 0 here as well, but in an alliance row that gives the lowest grade, where the
    // short country row left -1.
    country.setAllianceInfo(row({7, "Pact", "", 77, 0, 0, "", 5, 0, 1, 2}), true, true, false);
    EXPECT_EQ(std::tuple(country.allianceId, country.alliancePoints, country.allianceGrade, country.allianceManager),
              std::tuple(7, 77, kLowestAllianceGrade, true));
}

TEST_F(CountryTest, AnUpdateWithoutItemRowsKeepsTheItems) {
    country.setData(countryRow(-1, 0), {}, toRows({{6, 40}}), true, CountryForm::Full);
    country.setData(countryRow(-1, 0), {}, {}, false, CountryForm::Short);
    EXPECT_EQ(country.getItemCount(6), 40);
    // Empty rows passed directly do clear the list, unlike those passed along with a country row.
    country.setItem({});
    EXPECT_EQ(country.items, nullptr);
}

// The records of a list given another owner mark that owner as holding the dungeon's speed-up.
TEST_F(CountryTest, ItemRowsWithAnOwnerFillTheListAsTheOwnedFormDoes) {
    installTable(Table::BaseItem, {{5, 7200, ItemGroup::Buff, 12, 0, 0, 0, 97}, {6, 0, ItemGroup::Other}});
    const SFSArray rows = toRows({{5, 2}, {6, 40}});
    OM_Country owner;
    // The list ends up in the country, while the mark goes to the owner given as the second
    // argument.
    country.setItem(&rows, &owner);
    EXPECT_EQ(std::pair(country.getItemCount(5), country.getItemCount(6)), std::pair(2, 40));
    EXPECT_TRUE(owner.ownsDungeonSpeedUpItem);
    EXPECT_FALSE(country.ownsDungeonSpeedUpItem);
    country.setItem(&rows, &country);
    EXPECT_TRUE(country.ownsDungeonSpeedUpItem);

    country.setItem(nullptr, &owner);
    EXPECT_EQ(country.items, nullptr);
}

TEST_F(CountryTest, ARefreshRowSetsOnlyTheColumnsItHas) {
    country.premiumPoints = 5;
    // The second column packs three values: 3 seconds left, offer kind 12 and 7 new reports, as (3
    // * 100 + 12) * 100 + 7. The row ends before the premium points, so these stay at 5.
    country.setRefreshDataForCountry3(row({250, 31'207, 1, 2, 9, 0, 12}));
    EXPECT_EQ(std::tuple(country.jewels, country.allianceId, country.maxHeroLevel, country.premiumPoints),
              std::tuple(250, 9, 12, 5));
    EXPECT_EQ(country.getNewMail(MailFolder::Reports), 7);
    EXPECT_THAT(scene.notes, ElementsAre("city list"));

    // The offer is withheld until the product list has arrived. The one-column row after it
    // changes the jewels and leaves the offer running until its 3 seconds are over.
    EXPECT_EQ(country.getIapSpecailProductType(), 0);
    country.setIAPInfoArray(toRows({{123}}));
    country.setRefreshDataForCountry3(row({240}));
    EXPECT_EQ(country.getIapSpecailProductType(), 12);
    host.now += 3;
    EXPECT_EQ(country.getIapSpecailProductType(), 0);
}

// The week's jewel sale on its first day: more seconds left than an int's digits can carry with the kind and reports.
TEST_F(CountryTest, AJewelOfferOfSeveralDaysCountsDownFromAllOfThem) {
    // This is 561,600 seconds. Packed with kind and reports it becomes 5,616,001,203, beyond the
    // range of an int, so the column has to be sent as a long.
    constexpr std::int64_t kSixAndAHalfDays = (6 * 24 + 12) * 3600;
    country.setIAPInfoArray(toRows({{123}}));
    country.setRefreshDataForCountry3(SFSArray{Int(240), Long((kSixAndAHalfDays * 100 + 12) * 100 + 3)});
    EXPECT_EQ(country.getIapSpecailRemainTime(), kSixAndAHalfDays);
    EXPECT_EQ(country.getIapSpecailProductType(), 12);
    EXPECT_EQ(country.getNewMail(MailFolder::Reports), 3);
}

TEST_F(CountryTest, MessageSwitchesAreHandedOutFromTheTop) {
    // Asking for a switch also takes it, which is why the position falls by one each time. The
    // assertion ends the test at the first mismatch, as the later positions would all be off too.
    for (int position = kMsgSwitchCount - 1; position >= 0; --position)
        ASSERT_EQ(country.getEmptyMsgSwitch(), position);
    EXPECT_TRUE(country.isStartedMsgSwitch(0));
    EXPECT_FALSE(country.isStartedMsgSwitch(kMsgSwitchCount));
    // Position -1 names no single switch; after this call 49, the first one taken, is free again.
    country.setMsgSwitchStatus(-1, MsgSwitchStatus::Free);

    EXPECT_EQ(country.getEmptyMsgSwitch(), 49);
    EXPECT_FALSE(country.isStartedMsgSwitch(49));
}

TEST_F(CountryTest, AnAIKingdomsPowerIsADigitOfItsId) {
    // The last digit decides: 2 and 0 give 3, 9 gives 1 and 7 gives 2. Ids from 10'001 to
    // 9'999'999 are not AI kingdoms and have no power, and neither has -1.
    const std::pair<std::int64_t, int> cases[] = {{42, 3},        {9, 1},          {10'000, 3}, {10'001, 0},
                                                  {9'999'999, 0}, {10'000'057, 2}, {-1, 0}};
    for (const auto& [id, power] : cases) {
        country.id = id;
        EXPECT_EQ(country.getAIKingdomPower(), power) << id;
    }
}

TEST_F(CountryTest, SteppingThroughCitiesSkipsEmptySlotsAndWraps) {
    addCity(11, CityType::Home);
    // An id of -1 marks an empty slot. With city 11 alone beside it there is nowhere to step to,
    // so the answer is -1 and not 11 itself.
    addCity(-1, CityType::Land2);
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Next, 11), -1);
    addCity(13, CityType::Land3);
    addCity(14, CityType::Land4);

    EXPECT_EQ(country.searchFromToCityID(CityDirection::Next, 11), 13);
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Next, 14), 11);
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Previous, 11), 14);
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Next, 99), -1);
    country.setSelectedCity(std::int64_t{99});
    // The selected id 99 matches no city, so the first one is returned, whatever id is passed
    // along.
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Selected, 14), 11);
}

TEST_F(CountryTest, TheSelectedCityReadsNullOnceItIsGone) {
    country.setSelectedCity(&addCity(11, CityType::Home));
    EXPECT_EQ(g_pSelectedCity, "11");

    // An empty row takes the cities away while the selection still says 11. The lookups that
    // follow must cope with that, and together they raise a single assertion.
    country.setData(Row(), {}, {}, true, CountryForm::Full);
    EXPECT_EQ(currentCity(), nullptr);
    EXPECT_EQ(country.searchFromToCityID(CityDirection::Selected, -1), -1);
    EXPECT_EQ(country.getDefenseTowerTrapSlot(), 0);
    EXPECT_EQ(country.getCityByID(11), nullptr);
    EXPECT_EQ(host.takeAssertCount(), 1);
    country.setSelectedCity(currentCity());
    EXPECT_EQ(g_pSelectedCity, std::nullopt);
}

TEST_F(CountryTest, AVisitShowsACopyOfTheOtherKingdom) {
    addCity(11, CityType::Home);
    country.setCurrentVisitCountry(&country);
    // The argument is the very copy that is about to be replaced, so it must not be destroyed
    // before it has been read.
    country.setCurrentVisitCountry(country.visitedCountry.get());
    country.visitedCountry->setSelectedCity(std::int64_t{-1});
    EXPECT_EQ(country.getCurrentVisitCity(), nullptr);

    setGameStatusOn(GameStatus::Visiting);
    // The selection of -1 fits no city, so the visit falls back to city 11. It is the copy's city
    // and not the player's own object.
    ASSERT_NE(country.getCurrentVisitCity(), nullptr);
    EXPECT_EQ(country.getCurrentVisitCity()->id, 11);
    EXPECT_NE(country.getCurrentVisitCity(), country.getCityByID(11));
    country.clean();
    EXPECT_EQ(country.getCurrentVisitCity(), nullptr);
}

TEST_F(CountryTest, TheOwnPlaceInARankingWinsOverTheGivenRank) {
    country.setRanking_CountryHeader2(toRows({{5, "Far", 1, -1, "stale", 800, 1, 30, 4, 2}}), 90);
    EXPECT_EQ(country.rank, 90);
    const OM_Country& far = *country.getRanking_CountryHeader()->getCountry(5);
    EXPECT_EQ(std::tuple(far.score, far.warMedals, far.allianceName, far.allianceRank), std::tuple(800, 30, "", 0));

    // The player is in the second row, and that place is used instead of 90.
    country.setRanking_CountryHeader2(toRows({{5}, {kOwnId}}), 90);
    EXPECT_EQ(country.rank, 2);
}

TEST_F(CountryTest, FavouredTargetsHeadTheListUpToTheirShare) {
    fillTargets(6);
    EXPECT_THAT(keysOf(targets), ElementsAre(3, 6, 1, 2, 4, 5));

    setSetting(Setting::TargetSearchByWarMedal, 1);
    setSetting(Setting::TargetListSize, 5);
    // Six of the twenty are favoured, but their share of a list of five is a single place, so
    // ordinary targets fill the rest. The event set below lets them take all five.
    fillTargets(20);
    EXPECT_THAT(keysOf(targets), ElementsAre(3, 1, 2, 4, 5));

    country.setDailyEvent(toRows({{3, 0, 2400, 150, 1}}));
    fillTargets(20);
    EXPECT_THAT(keysOf(targets), ElementsAre(3, 6, 9, 12, 15));

    // Without the filter the rows keep their order, and the list size of 5 does not apply either.
    fillTargets(7, false);
    EXPECT_THAT(keysOf(targets), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(CountryTest, ATargetRowIsTakenOnlyInItsOwnPassAndUpdatedInPlace) {
    const SFSArray rows = targetRows(3);
    const auto take = [&](int index, bool filter, bool favouredPass) {
        return targets.checkExistAndAddNode(Rows(rows)[index], {}, CountryForm::Listed, CityRowForm::Listed, filter,
                                            favouredPass);
    };
    // Country 3 is favoured and is refused in the ordinary pass; country 1 is refused in the
    // favoured one. With the filter off the pass no longer matters, and the known country 1 is
    // updated in its old record.
    EXPECT_EQ(take(2, true, false), nullptr);
    EXPECT_EQ(take(0, true, true), nullptr);
    OM_Country* first = take(0, true, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(take(2, true, true), nullptr);
    EXPECT_EQ(take(0, false, true), first);
    EXPECT_THAT(keysOf(targets), ElementsAre(1, 3));
}

TEST_F(CountryTest, TargetsAreRatedSortedAndHidden) {
    fillTargets(3, false);
    // Resources add up per country, 100 and 50 making 150, whereas a second item row replaces the
    // first: 4, not 13.
    const SFSArray resources = toRows({{1, 0, 100}, {1, 1, 50}, {2, 0, 400}, {3, 0, 200}});
    EXPECT_EQ(targets.setKingdomResourceInfoForNewPvpList(resources, toRows({{1, 9}, {1, 4}}), toRows({{102}})), 3);
    EXPECT_EQ(std::pair(targets.at(0)->totalResources, targets.at(0)->totalItems), std::pair(150, 4));
    targets.sortWithOrder(kSortDescending);
    EXPECT_THAT(keysOf(targets), ElementsAre(2, 3, 1));

    setSetting(Setting::TargetLimitPeriod, 60);
    setPreference64Config(Preference64::CityAttackLimitTime, host.now);
    EXPECT_EQ(targets.checkVisibleCountOnlyForNewPvpList(), 2);
    // The end of the period does not bring the hidden target back; the history has to be reset for
    // that.
    host.now += 60;
    EXPECT_EQ(targets.checkVisibleCountOnlyForNewPvpList(), 2);
    targets.resetBlindHistory();
    EXPECT_EQ(targets.checkVisibleCountOnlyForNewPvpList(), 3);
}

TEST_F(CountryTest, AnAllyGetsOnePresentFromEachGiverWhileThereIsRoom) {
    setSetting(Setting::PresentCount, 8);
    EXPECT_FALSE(country.isPossibleToGiveAPresent());
    country.presentCount = 1;
    EXPECT_TRUE(country.isPossibleToGiveAPresent());
    country.setPresentInfo(toRows({{0, kOwnId}}));
    EXPECT_FALSE(country.isPossibleToGiveAPresent());
    // Four presents from others leave room for one more, five do not.
    country.setPresentInfo(toRows({{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    EXPECT_TRUE(country.isPossibleToGiveAPresent());
    country.setPresentInfo(toRows({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_FALSE(country.isPossibleToGiveAPresent());
}

TEST_F(CountryTest, GivingATrapNeedsBothOffices) {
    // At level 1 the player's office may give 2 traps and the ally's may hold 1. The one trap from
    // country 5 therefore fills it, and 3 sent out of 2 leaves 0, not -1.
    installTable(Table::BaseBuildingLevelAbility,
                 {{18, Ability::OfficeTrapsToGive, 1, 2}, {18, Ability::OfficeTrapsToReceive, 1, 1}});
    country.setAllinaceOfficeLevel(1);
    EXPECT_FALSE(country.isPossibleToGiveATrap());
    country.setOtherCountryAllinaceOfficeLevel(1);
    EXPECT_TRUE(country.isPossibleToGiveATrap());
    country.setOtherCountryTrapInfo(toRows({{0, 5, "Far", 1}}));
    EXPECT_FALSE(country.isPossibleToGiveATrap());
    country.setSentTrapCount(3);
    EXPECT_EQ(country.getProvidableTrapCount(), 0);
}

TEST_F(CountryTest, ResearchOnASoldierTypeRaisesItsPrice) {
    // The target 1003 stands for soldier type 3. Researches 1 and 2 add up to 5 + 7 = 12 percent,
    // while the 100 of research 3 is meant for type 4.
    installTable(Table::BaseResearch, {{1, 97, 5, 1003}, {2, 97, 5, 1003}, {3, 97, 5, 1004}});
    const auto level = [](int id, int percent) {
        return sparse(
            {{ResearchLevelCol::Id, id}, {ResearchLevelCol::Level, 1}, {ResearchLevelCol::TrainTimePercent, percent}});
    };
    // The levels fill in just the training time, so the resource price stays the same.
    installTable(Table::BaseResearchLevel, {level(1, 5), level(2, 7), level(3, 100)});
    country.setResearchInfo(toRows({{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(country.getIncreaseCostTimePercentageByUnitResearch(3), 12);
    EXPECT_EQ(country.getIncreaseCostResourcePercentageByUnitResearch(3), 0);
}

TEST_F(CountryTest, ArrowsAreClaimedOneByOneAndOtherRewardsOnce) {
    const SFSArray rewards = toRows({{8, 4, 0, 3}, {9, 3, 0, 50}});
    // The arrows are a reward of 3, so after two claims one remains and after three none. Under
    // 306 a single claim uses up the reward whatever its amount, and 307 has nothing to claim from
    // the start.
    const std::tuple<int, int, bool> cases[] = {
        {20'305, 2, true}, {20'305, 3, false}, {306, 0, true}, {306, 1, false}, {307, 0, false}};
    for (const auto& [value, claimed, remains] : cases) {
        country.setAttendInfo(value, claimed, rewards);
        EXPECT_EQ(country.isRemainAttendanceReward(), remains) << value << " " << claimed;
    }
}

TEST_F(CountryTest, TheBackupReportOutlivesARestore) {
    ensure(country.report).kind = BattleKind::Scout;
    country.backupReport();
    // The second round shows that restoring copies the backup instead of using it up. Once the
    // backup is cleared, restoring leaves no report at all, even though one was there.
    for (int restores = 0; restores < 2; ++restores) {
        country.clearReport(false);
        country.restoreReport();
        ASSERT_NE(country.report, nullptr);
        EXPECT_EQ(country.report->kind, BattleKind::Scout);
    }
    country.clearBackupReport();
    country.restoreReport();
    EXPECT_EQ(country.report, nullptr);
}

TEST_F(CountryTest, ShortfallsReplaceEachOtherAndDoNotOverflow) {
    country.setSelectedCity(&addCity(11, CityType::Home));
    country.setItem(toRows({{6, 4}}));
    // 2 times 2 needs 4, just what is in stock, so nothing is recorded. 2 times 5 is 6 short.
    addNotEnoughItemCost(6, 2, 2);
    EXPECT_TRUE(g_pNotEnoughCostHeader->empty());

    addNotEnoughItemCost(6, 2, 5);
    addNotEnoughResourceCost(Resource::Wood, 10, 1);
    // The product is 10,000,000,000, which is held at the largest int. It replaces the earlier
    // wood entry, so the list has one line for the item and one for the wood.
    addNotEnoughResourceCost(Resource::Wood, 100'000, 100'000);
    ASSERT_EQ(g_pNotEnoughCostHeader->count(), 2);
    EXPECT_EQ(g_pNotEnoughCostHeader->at(0)->missingAmount, 6);
    EXPECT_EQ(g_pNotEnoughCostHeader->at(1)->missingAmount, std::numeric_limits<int>::max());

    setBuyMissingResourceMessageInfo("bldg.upgrade", SFSArray{Int(1)});
    setBuyMissingResourceMessageInfo(std::nullopt, std::nullopt);
    EXPECT_FALSE(g_pNotEnoughCostHeader->command || g_pNotEnoughCostHeader->params);
}

TEST_F(CountryTest, SocialListsAnswerSafelyBeforeTheyArrive) {
    // Until the history is there the answer is yes, so no reward is offered on a guess.
    EXPECT_TRUE(country.isAlreadyRewardedFBShareID(4));
    country.setFBShareRewardHistory(toRows({{3}}), true);
    EXPECT_FALSE(country.isAlreadyRewardedFBShareID(4));

    setSetting(Setting::FacebookGiftsPerDay, 1);
    country.setFBGiftHistory(toRows({{5, 50}, {6, 60}}), true);
    // The second id is enough for a match, as 9 is not in the history. Two gifts against one a day
    // leave 0, not -1.
    EXPECT_TRUE(country.isAlreadyGive(9, 60));
    EXPECT_EQ(country.getFBRemainGiftCount(), 0);

    // The first page has ended and is passed over. Both others are running; the earlier one is
    // taken, with the blanks around its name removed.
    country.setFBVisitPageHeader(
        toRows({{"over", in(-9), in(-1), 1}, {" b ", in(0), in(9), 2}, {"c", in(0), in(9), 3}}));
    EXPECT_EQ(country.getFBVisitPage(), "b");
}

} // namespace
