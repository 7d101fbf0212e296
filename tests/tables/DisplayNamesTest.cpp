/*
 * Checks the functions that turn building, soldier, battle log and mail numbers into picture file
 * names and display texts. Most tests call them with plain numbers or a list of field strings and
 * compare the whole result. Answers that come from a table need its rows put in first with
 * installTable, and the soldier test asks both before and after that.
 */
#include "tables/FieldTexts.h"
#include "tables/PictureNames.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

namespace {

class DisplayNamesTest : public testing::Test {
protected:
    FakeHost host;
};

TEST_F(DisplayNamesTest, BuildingPictureLevels) {
    // Each entry is type, level and expected picture level. Several levels share one picture: type
    // 5 still has picture 2 at level 6 and changes to 3 at level 7.
    const std::tuple<int, int, int> cases[]{{0, 0, 1},   {0, 12, 10}, {5, 6, 2},   {5, 7, 3},   {5, 20, 4},  {18, 1, 1},
                                            {18, 3, 2},  {18, 4, 3},  {19, 9, 1},  {20, 4, 2},  {21, 3, 3},  {97, 9, 4},
                                            {118, 2, 2}, {122, 2, 1}, {125, 3, 2}, {222, 2, 3}, {225, 3, 4}, {94, 4, 2},
                                            {28, 9, 1},  {96, 9, 1},  {322, 9, 1}};
    for (const auto& [type, level, expected] : cases)
        EXPECT_EQ(getBuildingResourceLevel(type, level), expected) << "type " << type << ", level " << level;
}

TEST_F(DisplayNamesTest, BuildingPictureNames) {
    using enum BuildingPicture;
    // Two numbers change on the way into the name: 255 becomes 0 and type 122 becomes 22. Type 117
    // below keeps its own number.
    EXPECT_EQ(getBuildingResourceName(122, 3, 255, Map), "newBuildings/0_22_2_winged animal nest.png");
    EXPECT_EQ(getBuildingResourceName(117, 1, 4, Selected), "4_117_1_dragon nest_sel.png");
    EXPECT_EQ(getBuildingResourceName(9, 0, 2, Icon), "2_9_icon_barrack.png");
    // Type 77 has no name part, so its file name ends after the number and the suffix.
    EXPECT_EQ(getBuildingResourceName(77, 0, 4, Icon), "4_77_icon.png");
    EXPECT_EQ(getBuildingResourceName(77, 5, 4, Map), "newBuildings/4_77_1.png");
}

TEST_F(DisplayNamesTest, ASoldierWithoutAPictureGetsTheDefault) {
    EXPECT_EQ(getSoldierIconResourceNameWithSoldierType(1), "9999_soldier face.png");
    installTable(Table::BaseSoldierType, {sparse({{0, 1}, {SoldierCol::Picture, 11}, {SoldierCol::Class, 3}}),
                                          sparse({{0, 2}, {SoldierCol::Picture, -1}, {SoldierCol::Class, 4}})});
    int soldierClass = -1;
    EXPECT_EQ(getSoldierIconResourceNameWithSoldierType(1, &soldierClass), "11_soldier face.png");
    EXPECT_EQ(soldierClass, 3);
    EXPECT_EQ(getSoldierIconResourceNameWithSoldierType(2, &soldierClass), "9999_soldier face.png");
    // A picture of -1 leads to the default and sets the class to 0, although the row says 4. The
    // portrait lookup below reports the 4.
    EXPECT_EQ(soldierClass, 0);
    EXPECT_EQ(getSoldierIconResourceNameWithSoldierType(254), "-2_soldier face.png");
    EXPECT_EQ(getSoldierPortraitFileNameWithSoldierType(2, &soldierClass), "Soldiers/9999_soldier portrait.jpg");
    EXPECT_EQ(soldierClass, 4);
}

TEST_F(DisplayNamesTest, BattleLogFields) {
    installTable(Table::TextSoldierType, {{1, "Pikeman"}});
    // Field numbers count from 1, so fields[16] is field 17. Of these 22 fields, number 22 is the
    // last; 0 and 23 give no text.
    std::vector<std::string> fields(22, "1");
    fields[16] = "993";
    const std::tuple<int, int, std::optional<std::string>> cases[]{
        {40, 11, "tBattleLog_Critical_1"},
        {86, 16, "tBattleLog_AttackOrDefense_1"},
        {41, 17, "tST_20140916_008"},
        {80, 18, "tBattleLog_Line_1"},
        {40, 19, "Pikeman"},
        {40, 22, "1"},
        {20, 4, "tStringBattlelog_skilltype_1"},
        {22, 4, std::nullopt},
        {23, 4, "tCategoryHeroBattleType_Defensive"},
        {33, 2, " "},
        {30, 2, std::nullopt},
        {72, 1, std::nullopt},
        {50, 23, std::nullopt},
        {50, 0, std::nullopt},
    };
    for (const auto& [type, number, expected] : cases)
        EXPECT_EQ(getBattleLogEncoding(fields, number, type), expected) << "type " << type << ", field " << number;
    // The critical text depends on the value: field 11 gave one for "1" and gives none for "2".
    fields[10] = "2";
    EXPECT_EQ(getBattleLogEncoding(fields, 11, 40), std::nullopt);

    // A field that the entry's format leaves out may hold any number; it asks for no text that cannot be.
    fields[15] = "1092";
    fields[16] = "0";
    fields[17] = "-1";
    EXPECT_EQ(getBattleLogEncoding(fields, 16, 86), "1092");
    EXPECT_EQ(getBattleLogEncoding(fields, 17, 41), "0");
    EXPECT_EQ(getBattleLogEncoding(fields, 18, 80), "-1");
}

TEST_F(DisplayNamesTest, MailHeaderFields) {
    installTable(Table::TextResourceType, {{3, "Wood"}});
    // The header type decides how a field reads: under type 4, field 3 becomes a resource name,
    // while field 2 with the same "3" stays a number.
    const std::vector<std::string> fields{"Ann", "3", "3"};
    EXPECT_EQ(getMailHeadEncoding(fields, 3, 4), "Wood");
    EXPECT_EQ(getMailHeadEncoding(fields, 2, 4), "3");
    EXPECT_EQ(getMailHeadEncoding(fields, 1, 15), "Ann");
    EXPECT_EQ(getMailHeadEncoding(fields, 5, 7), std::nullopt);
    EXPECT_EQ(getMailHeadEncoding(fields, 1, 0), std::nullopt);
    EXPECT_EQ(getMailHeadEncoding(fields, 1, 17), std::nullopt);
}

} // namespace
