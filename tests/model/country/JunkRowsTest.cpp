// Whatever an answer holds, a reader takes what fits and leaves the records that its rows do not name alone.
#include "tests/model/country/PlayerStateTest.h"

#include "model/city/OM_BuildingOfCity.h"
#include "model/city/RowForms.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleLog.h"
#include "model/reports/OM_Report.h"

namespace {

// Prepares the junk and two cities. City 12 holds known values that must survive, while city 11 is
// selected, so that readers working on the current city have somewhere to write. The only numbers
// in the junk are -1, 1 and 3, so no row can name either city by its id.
class JunkRows : public PlayerStateTest {
protected:
    JunkRows() {
        // The columns repeat null, text and -1, so neighbouring fields of a record get different
        // kinds: column 3 is null, 4 is "n" and 5 is -1.
        for (int column = 0; column < 30; ++column)
            mixed_.add(column % 3 == 0 ? Null() : column % 3 == 1 ? SFSDataWrapper(Utf("n")) : SFSDataWrapper(Int(-1)));
        // Texts and long rows alternate, so a list reader has to get past a bad element and still
        // cope with the next. mixed_ must be complete by now, as nested and junk_ are both built
        // from it.
        SFSArray nested;
        for (int element = 0; element < 30; ++element)
            nested.add(element % 2 ? SFSDataWrapper(mixed_) : SFSDataWrapper(Utf("no row")));
        junk_ = SFSArray{Null(), Int(3),           SFSArray{}, SFSArray{Utf("x"), Int(1)}, SFSArray{Null(), Int(1)},
                         mixed_, std::move(nested)};

        OM_City& kept = addCity(12, CityType::Land2);
        kept.name = "Keep";
        // The junk has short rows with a 1 in them, so a reader that took the wrong city could
        // touch building 1, whose level is checked at the end.
        kept.setBuildingArrayOfCity(toRows({{1, BuildingType::Castle, 3}}), &country, true);
        country.setSelectedCity(&addCity(11, CityType::Home));
    }

    // Each element of the answer as a row, and a missing row.
    template <class Read>
    void eachRow(Read read) const {
        // Each reader is called eight times: for the missing row and for the seven elements, the
        // first two of which are not arrays.
        read(Row());
        for (int element = 0; element < junk_.size(); ++element)
            read(Row(junk_.getSFSArray(element)));
    }

    // The answer as a list, also cut to nothing, and a missing list.
    template <class Read>
    void eachList(Read read) const {
        const SFSArray empty;
        for (Rows rows : {Rows(junk_), Rows(mixed_), Rows(empty), Rows(nullptr)})
            read(rows);
    }

    // Leaves city 11 out, since the junk may have changed it. A failed ASSERT_NE returns from this
    // function only: it protects the dereferences that follow, but the calling test goes on.
    void expectTheOtherCityKept() const {
        const OM_City* kept = country.getCityByID(12);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->name, "Keep");
        EXPECT_EQ(kept->cityType, CityType::Land2);
        ASSERT_NE(kept->getBuildingOfCity(1), nullptr);
        EXPECT_EQ(kept->getBuildingOfCity(1)->level, 3);
    }

private:
    SFSArray mixed_; // a long row of nulls, texts and numbers
    SFSArray junk_;
};

// Nothing is reset between the calls, so a reader also meets whatever the earlier ones left in the
// country. Besides the kept city, the selection must come through unchanged.
TEST_F(JunkRows, TheCountrysReadersLeaveOtherCitiesAlone) {
    eachRow([&](Row row) {
        country.setRefreshDataForCountry(row);
        country.setRefreshDataForCountry2(row);
        country.setRefreshDataForCountry3(row);
        country.setItemSlotOne(row);
        country.setEquipmentRental(row);
        country.addSpecialOfferQuest(row);
        country.addResearch(row);
        country.refreshAlliance(row);
        country.setC6DungeonOne(row);
    });
    eachList([&](Rows rows) {
        country.setResourceArrayOfCities(rows);
        country.setItem(rows);
        country.setItemSlotArray(rows);
        country.setIAPInfoArray(rows);
        country.setDailyEvent(rows);
        country.setResearchInfo(rows);
        country.setAllianceMemberHeader(rows);
        country.setApplicantList(rows);
        country.setPresentInfo(rows);
        country.setTrapInfo(rows);
        country.setOtherCountryTrapInfo(rows);
        country.setReportForAttackDungeon(rows);
        country.setBattleLog(rows);
        country.setBattleLogForRefresh(rows);
        country.setDungeonEquipBonus(rows);
        country.setFBInviteRewardInfoHeader(rows);
        country.setFBVisitPageHeader(rows);
        country.setRanking_CountryHeader2(rows, 3);
        for (int list = 0; list < 6; ++list)
            country.setQuest(rows, list, true);
        user.setZoneInfo(rows);
        user.setMyZone(rows);
        user.setFriendsGiftHeader(rows);
        user.setFBFriendCountryInfo(rows);
        user.setInviteListHeader(rows);
        user.setEvent(rows);
        // The city list itself is read last. Cities 11 and 12 must still be in it after the empty
        // and the missing list.
        country.cities->setData(rows, false);
    });
    expectTheOtherCityKept();
    EXPECT_EQ(currentCity(), country.getCityByID(11));
}

TEST_F(JunkRows, TheCitysAndTheReportsReadersLeaveOtherCitiesAlone) {
    OM_City& city = *currentCity();
    eachRow([&](Row row) {
        for (CityRowForm form : {CityRowForm::Brief, CityRowForm::Target, CityRowForm::Overview, CityRowForm::NewLand,
                                 CityRowForm::General, CityRowForm::Listed}) {
            // A new city for each form, so that no form runs on values that another has filled in.
            OM_City stranger;
            stranger.setData(row, form);
        }
        city.setNewWarehouseLimit(row, 5);
        city.setMagicFlyInfo(row);
        city.setUnlockedManagerSlotCountOne(row);
        for (BattleKind kind : {BattleKind::None, BattleKind::Dungeon, BattleKind::Scout, BattleKind::City,
                                BattleKind::NewLand, BattleKind::C6Dungeon}) {
            OM_Report report;
            report.setData(kind, row);
            // The copy is taken from whatever the junk left in the report, including the case
            // where the row was missing.
            OM_Report copy;
            copy.setDataWithReport(report);
        }
        // One report goes through all four readers, so the later ones also have to cope with
        // leftovers of the earlier ones.
        OM_Report report;
        report.setData_AttackCity(row);
        report.setData_ScoutCity(row);
        report.setData_ScoutCity2(row);
        report.setDataForBattleCityMail(row);
        OM_BattleBrief brief;
        brief.setData(row);
        brief.setDataWithScoutBrief(row);
        brief.setDataForBattleCityMail(row);
        OM_BattleLog log;
        log.setData(row);
        // Nested in eachRow, so 8 rows meet 4 lists: 32 pairs, each with a new report that four
        // readers fill in turn.
        eachList([&](Rows rows) {
            OM_Report battle;
            battle.setDataForAttackDungeon(BattleKind::Dungeon, row, rows, rows);
            battle.setDataForAttackC6(BattleKind::C6Dungeon, row, rows, rows);
            battle.setDataForAttackC6_ForClientBattle(BattleKind::C6Dungeon, row, rows);
            battle.setData_AttackMonster(row, rows);
        });
    });
    eachList([&](Rows rows) {
        city.setBuildingArrayOfCity(rows, &country, false);
        city.setUnlockedManagerSlotCountAll(rows);
        city.setInstalledTrap(rows);
        city.setRecruitHeroArrayOfCity(rows, rows);
        for (HeroRowForm form : {HeroRowForm::Plain, HeroRowForm::Transfer, HeroRowForm::Full, HeroRowForm::Synthesis})
            city.setHeroArrayOfCity(rows, rows, rows, form, false);
        city.setHeroTroops(1, rows);
        for (EquipmentRowForm form : {EquipmentRowForm::Plain, EquipmentRowForm::Full})
            city.setEquipmentArrayOfCity(rows, rows, form, false);
        for (CountryForm form : {CountryForm::Short, CountryForm::Full, CountryForm::Listed, CountryForm::Ranked})
            for (bool filter : {false, true})
                city.setKingdomArrayOfCity(rows, rows, form, CityRowForm::Listed, false, filter);
        city.setDungeonInfo(rows, rows, rows);
        OM_BattleLogHeader logs;
        logs.setData(rows);
    });
    expectTheOtherCityKept();
}

// The numbers that the screens add to, take from or count with (a city's threat, area and limits, a report's values
// before and after) come from a row of the ends of an int within the bounds that keep such sums within one.
TEST_F(JunkRows, NumbersThatAreCountedWithAreReadWithinBounds) {
    constexpr int kMost = Row::kMostCount;
    // Both ends are needed. The lowest int must be raised, to 0 for a count and to at least -kMost
    // for a signed value, and the highest must come down to kMost or less.
    for (const int edge : {INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(edge);
        SFSArray row;
        // Every column holds the edge, so the checks do not depend on which of the 40 a field is
        // read from.
        for (int column = 0; column < 40; ++column)
            row.addInt(edge);
        const auto bounded = [](int value) { return value >= -kMost && value <= kMost; };
        const auto counted = [](int value) { return value >= 0 && value <= kMost; };

        for (CityRowForm form : {CityRowForm::Overview, CityRowForm::NewLand}) {
            OM_City city;
            city.setData(row, form);
            EXPECT_TRUE(bounded(city.threat)) << city.threat;
            EXPECT_TRUE(counted(city.areaSize)) << city.areaSize;
            for (const int limit : city.storageLimits)
                EXPECT_TRUE(counted(limit)) << limit;
            for (const int count :
                 {city.overview.heroLimit, city.overview.soldierCapacity, city.overview.soldierSupply,
                  city.overview.monsterCapacity, city.overview.monsterSupply, city.overview.warehouseCapacity})
                EXPECT_TRUE(counted(count)) << count;
        }
        // A fresh city, so that the values checked next come from these two calls and not from
        // setData.
        OM_City city;
        city.setMagicFlyInfo(row);
        city.setNewWarehouseLimit(row, 5);
        EXPECT_TRUE(counted(city.magicDefenseLevel)) << city.magicDefenseLevel;
        EXPECT_TRUE(counted(city.storageLimits[0])) << city.storageLimits[0];

        OM_BattleBrief brief;
        brief.setData(row);
        for (const int value :
             {brief.valueBefore, brief.valueAfter, brief.attackerValueBefore, brief.attackerValueAfter})
            EXPECT_TRUE(bounded(value)) << value;
    }
}

} // namespace
