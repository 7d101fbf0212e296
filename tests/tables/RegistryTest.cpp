/*
 * Checks how the table store takes server answers in, files their rows and answers from them. An
 * answer maps table names to lists of rows, and its version list decides which of those tables are
 * installed; the store remembers the versions, so the same answer has no effect a second time. The
 * remaining tests put tables in directly and look at row keys, scan order, defaults, text clean-up
 * and the check for changed memory. All of them work on the store behind tables() and on global
 * version records, so the order of calls within a test matters.
 */
#include "tests/tables/TablesTest.h"

#include "core/Globals.h"
#include "core/VersionInfoRecord.h"
#include "tables/TamperCheck.h"
#include "tables/TextTables.h"
#include "tables/columns/CommonColumns.h"
#include "wire/SFSObject.h"

#include <functional>
#include <tuple>

namespace {

using Registry = TablesTest;

// The list's own version is 40 higher than the table's, so that a test can tell the two apart:
// version 7 gives a base version of 47.
SFSObject settingsAnswer(int version, int refreshPeriod) {
    return {{"B_Version", toRows({{"B_Version", 40 + version}, {"B_Setting", version}})},
            {"B_Setting", toRows({{Setting::RefreshPeriod, refreshPeriod}})}};
}

TEST_F(Registry, InstallsOnlyWhatTheVersionRowsMarkAsNew) {
    tables().installDesignTables(settingsAnswer(7, 10));
    EXPECT_EQ(setting(Setting::RefreshPeriod), 10);
    EXPECT_EQ(g_pServerVersionInfo->baseVersion, 47);

    // Neither answer changes the setting: the first repeats version 7, and the second has no
    // version list to mark its table as new.
    tables().installDesignTables(settingsAnswer(7, 20));
    tables().installDesignTables({{"B_Setting", toRows({{Setting::RefreshPeriod, 30}})}});
    EXPECT_EQ(setting(Setting::RefreshPeriod), 10);

    tables().installDesignTables(settingsAnswer(8, 40));
    EXPECT_EQ(setting(Setting::RefreshPeriod), 40);
}

TEST_F(Registry, ATableIsNewOnlyAtAHigherVersionOrWhenUnlisted) {
    tables().setBaseTextVersion(toRows({{"T_Item", 5}}));
    for (const auto& [name, version, isNew] :
         {std::tuple{"T_Item", 5, false}, {"T_Item", 6, true}, {"T_Item", 4, false}, {"T_Hero", 1, true}})
        EXPECT_EQ(tables().isNewBaseTable(Table::BaseTextVersion, name, version), isNew) << name << " " << version;
    // The two version lists are separate. T_Item at 5 is known to the text versions but not listed
    // among the base versions, so it is new there.
    EXPECT_TRUE(tables().isNewBaseTable(Table::BaseVersion, "T_Item", 5));
}

TEST_F(Registry, KeepsAVersionWhoseTableDidNotCome) {
    // The list announces version 7 without its table, and the version is remembered anyway. The
    // next answer with version 7 is therefore skipped, and the table stays absent.
    tables().installDesignTables({{"B_Version", toRows({{"B_Setting", 7}})}});
    tables().installDesignTables(settingsAnswer(7, 10));
    EXPECT_FALSE(tables().holds(Table::BaseSetting));
}

TEST_F(Registry, CleaningMakesTheTablesNewAgain) {
    const auto texts = [](const char* name) {
        return SFSObject{{"T_Version", toRows({{"T_Version", 3}, {"T_Item", 1}})}, {"T_Item", toRows({{6, name}})}};
    };
    tables().installTextTables(texts("Medal"));
    // Forgets the versions but not the rows: the old text remains readable until the next answer
    // replaces it, even though that answer has the same version.
    tables().cleanBaseTextVersion();
    EXPECT_EQ(tables().getItemText(6, TextCol::Name), "Medal");
    tables().installTextTables(texts("Orden"));
    EXPECT_EQ(tables().getItemText(6, TextCol::Name), "Orden");
    EXPECT_EQ(g_pServerVersionInfo->textVersion, 3);

    g_pClientVersionInfo.reset();
    // Drops the tables as well, and makes the client's version record again when there is none.
    tables().cleanBaseVersion();
    EXPECT_FALSE(tables().holds(Table::TextItem));
    EXPECT_EQ(g_pClientVersionInfo->baseVersion, kNoVersion);
    EXPECT_EQ(g_pClientVersionInfo->textVersion, kNoVersion);
}

TEST_F(Registry, SurvivesMissingListsNullRowsAndWrongTypes) {
    EXPECT_TRUE(tables().setBaseVersion({}).empty());
    // Elements that are no rows are passed over, and a name without a version still counts as new.
    EXPECT_THAT(tables().setBaseTextVersion(SFSArray{Null(), Int(3), SFSArray{Utf("T_Item")}}), ElementsAre("T_Item"));

    // A null, a text, an empty row, a row with a list where a value belongs, and one good row.
    // Each table has to take them all without failing.
    const SFSArray odd{Null(), Utf("x"), SFSArray{}, SFSArray{Utf("a"), SFSArray{}}, SFSArray{Int(6), Int(65)}};
    for (int table = 0; table < kTableCount; ++table) {
        tables().setTable(static_cast<Table>(table), {});
        tables().setTable(static_cast<Table>(table), odd);
    }
    // Three range tables must not be empty, and all four report each element that is no row.
    EXPECT_EQ(host.takeAssertCount(), 3 + 4 * 2);
    EXPECT_EQ(tables().getItemText(6, TextCol::Name), "");
    EXPECT_EQ(tables().getBaseSettingValue(0), 0);
    // The good row at the end is stored in spite of the bad ones before it.
    EXPECT_EQ(tables().getBaseSettingValue(6), 65);
}

TEST_F(Registry, AMissingTableAndAMissingRowHaveTheirOwnDefaults) {
    // One question with its two answers: when the table was never installed, and when it is
    // installed but has no matching row. The two often differ, as with getAccumExp, which gives 0
    // and then -1.
    struct Case {
        Table table;
        std::function<int()> ask;
        int withoutTable;
        int withoutRow;
    };
    const Case cases[] = {
        {Table::BaseHeroExp, [] { return tables().getAccumExp(3); }, 0, -1},
        {Table::BaseEquipmentType, [] { return tables().getEquipmentLevel(3); }, 0, -1},
        {Table::BaseEquipmentType, [] { return tables().getSearchEquipmentLevel(0, 5); }, 1, 9999},
        {Table::BaseEquipmentIntensification, [] { return tables().getIntensificationCostItemWithCategory(0, 0, 1); },
         -1, 0},
        {Table::BaseEquipmentIntensification,
         [] { return tables().getIntensificationCostStoneQtyWithCategory(0, 0, 1); }, 1, 0},
        {Table::BaseBuildingType, [] { return tables().isCountableBuilding(7); }, false, true},
        {Table::BaseSoldierType, [] { return tables().isHumanSoldier(7); }, true, true},
        {Table::BaseSoldierType, [] { return tables().isAvailableOnTheLine(1, 2); }, false, true},
        {Table::BaseEquipmentRental, [] { return tables().getBaseEquipmentRentalBonusStat(0); }, 0, 0},
        {Table::BaseItem, [] { return static_cast<bool>(tables().getBaseItemAryWithShopType(1)); }, false, true},
        {Table::BaseFlag, [] { return static_cast<bool>(tables().getBaseFlagInfo()); }, false, false},
        {Table::BaseSetting, [] { return settingOrMinus1(Setting::KingdomFlagJewelCost); }, -1, -1},
        {Table::BaseQtyNotationItem, [] { return tables().getQtyNotationItemFrom(1234); }, 1234, 1234},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Every case has to start without tables, since the one before has left its own installed.
        tables().cleanAllBaseTable();
        EXPECT_EQ(test.ask(), test.withoutTable);
        installTable(test.table, {});
        EXPECT_EQ(test.ask(), test.withoutRow);
    }
}

TEST_F(Registry, FilesRowsByKeyNumberOrGroup) {
    installTable(Table::BaseSetting, {{5, 1}, {5, 2}});
    // Of two rows with the same key the later one wins.
    EXPECT_EQ(tables().getBaseSettingValue(5), 2);

    installTable(Table::BaseItemToMany, {{7, 1}, {7, 2}, {8, 3}, {8, 4}, {7, 5}});
    // A group is a run of neighbouring rows. When 7 returns after 8 it starts anew, so the earlier
    // 1 and 2 are gone.
    EXPECT_THAT(valuesOf(tables().getBaseItemToMany(7), 1), ElementsAre(5));
    EXPECT_THAT(valuesOf(tables().getBaseItemToMany(8), 1), ElementsAre(3, 4));

    tables().setTable(Table::BaseQtyNotationWM, SFSArray{SFSArray{Int(0), Int(9)}, Null(), SFSArray{Int(10), Int(19)}});
    // Bands are numbered by the rows that were accepted. The null between them takes no number, so
    // the band from 10 to 19 is 1 and not 2.
    EXPECT_EQ(tables().getBaseWarMedalClassFromQtyNotationWM(10), 1);
    EXPECT_EQ(tables().getBaseWarMedalClassFromQtyNotationWM(20), -1);
    EXPECT_EQ(tables().getMinMaxWarMedalClassOfQtyNotationWM().high, 1);

    installTable(Table::BaseBuildingLevelAbility, {{9, 1, 4, 30}, {9, 1, 0, 99}});
    EXPECT_EQ(tables().getBuildingLevelAbility(9, 4, 1), 30);
    // Level 0 answers 0 even though a row for it holds 99.
    EXPECT_EQ(tables().getBuildingLevelAbility(9, 0, 1), 0);
}

TEST_F(Registry, ScansInTheTextOrderOfTheKeysButRangeListsAsReceived) {
    // Rows 2, 3 and 10 of twelve hold the value 5.
    SFSArray bands;
    for (int row = 0; row < 12; ++row)
        bands.add(SFSArray{Int(0), Int(row == 2 || row == 3 || row == 10 ? 5 : 0), Int(row), Int(row)});
    for (Table table : {Table::BaseHeroExpRatio, Table::BaseWarBonus, Table::BaseSpeedUpCost})
        tables().setTable(table, bands);

    // As text the keys run 0, 1, 10, 11, 2, 3. The first match in that order is row 10, and the
    // last is row 3, which the war bonus returns.
    EXPECT_EQ(tables().getHeroExpRatio(5), 10);
    EXPECT_EQ(tables().getBaseWarBonusItemQty(5)->low, 3);
    // This table is searched as it was received, so row 2 is the first match.
    EXPECT_EQ(tables().getBaseSpeedUpCost(5), 2);
    EXPECT_EQ(tables().getBaseSpeedUpCost(6), 0);
}

TEST_F(Registry, SortsListsByExchange) {
    installTable(Table::BaseFlag, {{1, 5, 1}, {2, 5, 1}, {3, 4, 1}, {4, 0, 0}});
    // Row 3 has the lowest order and changes places with row 1, which puts 1 behind 2 although
    // both have order 5. A stable sort would give 3, 1, 2. Row 4 has 0 in its last cell and is
    // left out.
    EXPECT_THAT(valuesOf(tables().getBaseFlagInfo()), ElementsAre(3, 2, 1));
}

TEST_F(Registry, TextsGetTheirLineBreaksWhereTheTableHasThem) {
    installTable(Table::TextItem, {{1, "a\\nb"}});
    installTable(Table::TextShopType, {{1, "a\\nb"}});
    installTable(Table::BaseString, {{1, "a\tb\\nc"}});
    installTable(Table::TextCompetition, {{1, "  ", " a\\n "}});
    installTable(Table::TextInAppText, {{"tEmpty", ""}, {"tKey", "x\\ny"}});
    installTable(Table::TextBuildingType, {{0, "Castle"}});

    EXPECT_EQ(tables().getItemText(1, 1), "a\nb");
    EXPECT_EQ(tables().getShopTypeText(1, 1), "a\\nb");
    // In a base string the tab and the written line break are both removed, not converted.
    EXPECT_EQ(baseString(BaseStringId::HelpPage), "abc");
    EXPECT_EQ(tables().getTextCompetition(1, 1), std::nullopt);
    // The blanks at both ends go, but the line break made from the text stays. A text of blanks
    // alone counts as none.
    EXPECT_EQ(tables().getTextCompetition(1, 2), "a\n");
    EXPECT_EQ(tables().getTextInAppText("tEmpty"), std::nullopt);
    EXPECT_EQ(tables().getTextInAppText("tKey"), "x\ny");
    EXPECT_EQ(tables().getBuildingTypeText(7, 1), "");
    EXPECT_EQ(host.takeAssertCount(), 1);
}

// Each text table finds its rows under the key its builder makes: the id, or the building type and the ability's
// number joined by "_".
TEST_F(Registry, EachTextTableReadsUnderTheKeyItsBuilderMakes) {
    EXPECT_EQ(TextItem::makeKeyWithItem(61), "61");
    EXPECT_EQ(TextBuildingAbility::makeKeyWithBuildingType(18, 2), "18_2");
    EXPECT_EQ(TextInAppText::makeKeyWithTextID("tKey"), "tKey");

    installTable(Table::TextBuildingAbility, {{18, 2, "Holds\\nmore"}});
    installTable(Table::TextResearch, {{5, "Masonry"}});
    EXPECT_EQ(tables().getBuildingAbilityText(18, 2), "Holds\nmore");
    // A missing ability gives no value at all, unlike a missing research below, which gives an
    // empty text.
    EXPECT_EQ(tables().getBuildingAbilityText(18, 3), std::nullopt);
    EXPECT_EQ(tables().getResearchText(5, 1), "Masonry");
    // A research without a row reads as an empty text, and so does a column beyond its row.
    EXPECT_EQ(tables().getResearchText(6, 1), "");
    EXPECT_EQ(tables().getResearchText(5, 7), "");
    EXPECT_EQ(host.takeAssertCount(), 0);
}

TEST_F(Registry, ATrapsDescriptionTakesThreeNumbersAndNothingElse) {
    installTable(Table::BaseTrapItem, {{201, 1, 50, 10, 2}});
    installTable(Table::TextItem, {{201, "", "%d%% %d %d %d %n %s"}, {202, "", "%d %d %d"}});
    // The first three %d take the trap's 50, 10 and 2, and %% becomes one percent sign. Whatever
    // follows stays as text; a real printf would look for arguments that were not passed.
    EXPECT_EQ(tables().getTrapItemDescription(201), "50% 10 2 %d %n %s");
    // Item 202 has a text but no trap row, so its numbers are 0.
    EXPECT_EQ(tables().getTrapItemDescription(202), "0 0 0");
}

TEST_F(Registry, TheSettingsDecideTheNumberOfFactorySlots) {
    setSetting(Setting::TwoFactorySlots, 1);
    setSetting(Setting::RefreshPeriod, 30);
    // Storing another setting in between leaves the count at 2.
    EXPECT_EQ(g_nMaxSoldierFactorySlotCount, 2);
    setSetting(Setting::TwoFactorySlots, 0);
    EXPECT_EQ(g_nMaxSoldierFactorySlotCount, 4);
}

TEST_F(Registry, NoticesATableThatChangedInMemory) {
    struct Scene final : TamperListener {
        void showNeedUpdateBaseInfoDueToInvalidBase() override { ++shown; }
        int shown = 0;
    } scene;
    // The listener is a local object, so it has to outlive each call of verifyBaseTables below.
    g_TamperListener = &scene;
    // Any one value changed, whatever its kind.
    const struct {
        const char* what;
        std::function<void(SFSArray&)> change;
    } changes[] = {
        {"a number", [](SFSArray& row) { row.set(3, Int(0)); }},
        {"a number's width", [](SFSArray& row) { row.set(3, Short(1)); }},
        {"a text", [](SFSArray& row) { row.set(4, Utf("Pikemen")); }},
        {"a text's end", [](SFSArray& row) { row.set(4, Utf("Archers of the north ")); }},
        {"a column added", [](SFSArray& row) { row.add(Null()); }},
        {"a column taken", [](SFSArray& row) { row.removeElementAt(4); }},
    };
    int shown = 0;
    for (const auto& [what, change] : changes) {
        // Installing again sets a new reference for the check, so each change is tested alone and
        // not on top of the one before.
        installTable(Table::BaseSoldierType, {{1, 9, 9, 1, "Archers of the north"}});
        EXPECT_TRUE(verifyBaseTables()) << what;
        // Writes into the stored row itself. Going through installTable would renew the reference,
        // and the change would pass as a proper one.
        change(*const_cast<SFSArray*>(tables().getSoldierTypeInfo(1).array()));
        EXPECT_FALSE(verifyBaseTables()) << what;
        // Each failed check tells the listener once.
        EXPECT_EQ(scene.shown, ++shown) << what;
    }

    // A different row that arrives by the proper way is accepted, even after all the failures
    // above.
    installTable(Table::BaseSoldierType, {{1, 9, 9, 1}});
    EXPECT_TRUE(verifyBaseTables());
}

} // namespace
