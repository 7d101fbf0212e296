// The help bubbles that explain a troop under its hero, what a hero's stats give, and a dungeon's stages.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/lands/OM_CityInfoDungeon.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/Tables.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::Contains;
using testing::Not;

namespace {

constexpr int kPikemen = 3;
constexpr int kCatapult = 7;
// Both stance tests use this id for their one research, the offensive one included; the stance
// comes from the hero's battle type and the research's target type.
constexpr int kDefensiveResearch = 77;

// A list of rows; braces round a single array would copy it instead.
SFSArray listOf(std::initializer_list<SFSArray> rows) {
    SFSArray list;
    for (const SFSArray& row : rows)
        list.add(row);
    return list;
}

// Takes the visible labels among the direct children and leaves out hidden ones. A row that is
// hidden instead of removed therefore counts as absent, which the tests for missing texts rely on.
std::vector<std::string> textsOf(const Node* node) {
    std::vector<std::string> texts;
    for (Node* child : node->children())
        if (const auto* label = dynamic_cast<const ExLabelTTF*>(child); label && label->isVisible())
            texts.push_back(label->text());
    return texts;
}

// Strips the hero and the city of whatever could change a troop's values: skills, a managed
// building, stat factors and buffs. What a test then reads are the plain table values plus the one
// effect that it adds itself. The tables are installed here, before any help node is built from
// them.
struct HelpBuilders : testing::Test {
    HeadlessGame game;
    OM_HeroOfCity* hero = nullptr;

    void SetUp() override {
        game.play("enter-city");
        hero = currentCity()->getFirstHeroOfCity();
        ASSERT_TRUE(hero);
        hero->info.skills.freeList();
        hero->managedBuildingId = -1;
        // A row holds a stat, the lowest and highest value of a range, and the factor in percent.
        // The range from -2 to -1 lies below any real stat, so the row never applies while the
        // table is still not empty.
        installTable(Table::BaseHeroStatFactor, {{0, -2, -1, 0}}); // no factor for any stat
        // Each with the game's picture of its type.
        installTable(Table::BaseSoldierType, {sparse({{SoldierCol::Type, kPikemen},
                                                      {SoldierCol::Picture, kPikemen},
                                                      {SoldierCol::HP, 50},
                                                      {SoldierCol::ATK, 100},
                                                      {SoldierCol::DEF, 40},
                                                      {SoldierCol::SPD, 10}}),
                                              sparse({{SoldierCol::Type, kCatapult},
                                                      {SoldierCol::Picture, kCatapult},
                                                      {SoldierCol::Kind, static_cast<int>(SoldierKind::SiegeWeapon)},
                                                      {SoldierCol::ATK, 300}})});
        currentCity()->buffs.reset();
    }
};

TEST_F(HelpBuilders, ASoldierWithoutBonusesShowsItsBaseValuesOnBothSidesOfTheArrow) {
    TroopStatLines lines;
    const Node* help = UI_HelpSimpleDesc::makeHelpNodeForSetTroops(kPikemen, lines, hero);
    ASSERT_TRUE(help);
    const auto texts = textsOf(help);
    // These are the table's speed 10, defence 40 and attack 100. With nothing to add, the value
    // before the arrow equals the one after it. The life of 50 is in the table too, but gets no
    // row of its own here.
    EXPECT_THAT(texts, Contains("10 ▶ 10"));
    EXPECT_THAT(texts, Contains("40 ▶ 40"));
    EXPECT_THAT(texts, Contains("100 ▶ 100"));
    EXPECT_THAT(texts, Not(Contains("HP"))) << "no HP rows without an HP bonus";
    // Entry 2 of the lines is the attack, as the other tests of this fixture also assume.
    EXPECT_EQ(lines[2].baseValue, 100);
    EXPECT_FALSE(lines[0].buffIcon) << "no buff runs";
}

TEST_F(HelpBuilders, ASiegeWeaponShowsOnlyItsAttack) {
    TroopStatLines lines;
    const Node* help = UI_HelpSimpleDesc::makeHelpNodeForSetTroops(kCatapult, lines, hero);
    ASSERT_TRUE(help);
    EXPECT_THAT(textsOf(help), Contains("300 ▶ 300"));
    // The first two entries stay without a label for a siege weapon, so code that updates the
    // lines later must expect null labels.
    EXPECT_FALSE(lines[0].valueLabel);
    EXPECT_FALSE(lines[1].valueLabel);
    EXPECT_TRUE(lines[2].valueLabel);
    EXPECT_EQ(UI_HelpSimpleDesc::makeHelpNodeForSetTroops(kPikemen, lines, nullptr), nullptr) << "no hero";
}

// The defensive stance's research takes from the attack and adds to the life.
TEST_F(HelpBuilders, ADefensiveHerosResearchLowersAttackAndRaisesLife) {
    installTable(Table::BaseResearch, {sparse({{ResearchCol::Id, kDefensiveResearch},
                                               {ResearchCol::Category, kSoldierResearchCategoryBase + kPikemen},
                                               {ResearchCol::TargetType, 8},
                                               {ResearchCol::Order, 1}})});
    // Effect1 is the attack's share and Effect2 the life's, both in percent and both written as
    // positive numbers. The stance decides which is added and which is taken away.
    installTable(Table::BaseResearchLevel, {sparse({{ResearchLevelCol::Id, kDefensiveResearch},
                                                    {ResearchLevelCol::Level, 1},
                                                    {ResearchLevelCol::Effect1, 10},
                                                    {ResearchLevelCol::Effect2, 20}})});
    g_Country->researches = std::make_unique<OM_ResearchHeader>();
    // The country holds the research at level 1, the one level that the table above describes.
    g_Country->researches->setData(listOf({SFSArray{Short(kDefensiveResearch), Byte(1)}}));
    hero->battleType = HeroBattleType::Defensive;

    TroopStatLines lines;
    const auto texts = textsOf(UI_HelpSimpleDesc::makeHelpNodeForSetTroops(kPikemen, lines, hero));
    EXPECT_THAT(texts, Contains("-10%"));
    EXPECT_THAT(texts, Contains("+20%"));
    // 100 less 10% is 90, and the life of 50 plus 20% is 60. As no buff runs, the value without
    // buffs is the same 90: the research is part of it.
    EXPECT_THAT(texts, Contains("100 ▶ 90"));
    EXPECT_THAT(texts, Contains("50 ▶ 60"));
    EXPECT_EQ(lines[2].valueWithoutBuff, 90);
}

// The offensive stance's research adds to the attack and takes from the life; a life share that the table gives
// below zero still counts in the sum, but has no row of its own.
TEST_F(HelpBuilders, AnOffensiveHerosResearchRaisesAttackAndShowsOnlyALifeItLowers) {
    installTable(Table::BaseResearch, {sparse({{ResearchCol::Id, kDefensiveResearch},
                                               {ResearchCol::Category, kSoldierResearchCategoryBase + kPikemen},
                                               {ResearchCol::TargetType, 9},
                                               {ResearchCol::Order, 1}})});
    // The offensive stance subtracts the life's share, and subtracting -20% adds it: 50 becomes 60
    // and not 40.
    installTable(Table::BaseResearchLevel, {sparse({{ResearchLevelCol::Id, kDefensiveResearch},
                                                    {ResearchLevelCol::Level, 1},
                                                    {ResearchLevelCol::Effect1, 10},
                                                    {ResearchLevelCol::Effect2, -20}})});
    g_Country->researches = std::make_unique<OM_ResearchHeader>();
    g_Country->researches->setData(listOf({SFSArray{Short(kDefensiveResearch), Byte(1)}}));
    hero->battleType = HeroBattleType::Offensive;

    TroopStatLines lines;
    const auto texts = textsOf(UI_HelpSimpleDesc::makeHelpNodeForSetTroops(kPikemen, lines, hero));
    EXPECT_THAT(texts, Contains("+10%"));
    EXPECT_THAT(texts, Contains("100 ▶ 110"));
    EXPECT_THAT(texts, Contains("50 ▶ 60")) << "the life's summary still follows the research";
    // This is what a row would read if a minus sign were simply put before the negative share.
    EXPECT_THAT(texts, Not(Contains("--20%")));
    // The research's name stands in brackets beside each row that it causes, so counting the name
    // counts the rows. The life's row would have made it two.
    EXPECT_EQ(std::ranges::count(texts, "(" + baseTable().getResearchText(kDefensiveResearch, 1) + ")"), 1)
        << "one research row: the attack's";
}

// Points that move a stat into the next range show the difference of the two ranges' factors; taking them back hides
// it again.
TEST_F(HelpBuilders, TheStatFactorBubbleFollowsThePendingPoints) {
    constexpr int kSoldierAttack = 8;
    const int attack = hero->getATK();
    // The two ranges meet right at the hero's present attack: up to it the factor is 2, from one
    // point more it is 7. A single added point would be enough to cross over.
    installTable(Table::BaseHeroStatFactor,
                 {{kSoldierAttack, 0, attack, 2}, {kSoldierAttack, attack + 1, attack + 100, 7}});
    auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleForHeroStatFactor("", {}, {}, hero, {0, 0, 0, 0, 0});
    ASSERT_TRUE(bubble);
    // The contents are the last child of the bubble's box. The node is fetched once and read again
    // after each refresh, so the refresh has to update it in place.
    const Node* contents = bubble->boxNode()->children().back();
    EXPECT_THAT(textsOf(contents), Contains("+2%"));
    EXPECT_THAT(textsOf(contents), Not(Contains("+5%")));

    // The first of the five points is the attack's. Three points move it into the second range,
    // and the bubble shows the gain of 7 - 2 = 5 percent beside the points themselves.
    bubble->refreshHelpForHeroStatFactor(hero, {3, 0, 0, 0, 0});
    EXPECT_THAT(textsOf(contents), Contains("+5%"));
    EXPECT_THAT(textsOf(contents), Contains("+3"));

    bubble->refreshHelpForHeroStatFactor(hero, {0, 0, 0, 0, 0});
    EXPECT_THAT(textsOf(contents), Not(Contains("+5%")));
    EXPECT_THAT(textsOf(contents), Not(Contains("+3")));
}

// An explored dungeon steps through its stages, and no further than its first and last.
TEST_F(HelpBuilders, AnExploredDungeonStepsThroughItsStages) {
    constexpr int kDungeon = 12;
    installTable(Table::BaseDungeonType, {sparse({{DungeonCol::Type, kDungeon},
                                                  {DungeonCol::StageCount, 2},
                                                  {DungeonCol::MinLevelCode, 105},
                                                  {DungeonCol::MaxLevelCode, 107},
                                                  {DungeonCol::LineSoldier, kPikemen},
                                                  {DungeonCol::LineSoldier + 3, 255},
                                                  {DungeonCol::LineSoldier + 6, 255},
                                                  {DungeonCol::LineSoldier + 9, 255}})});
    // The last list gives the monsters of each stage: 30 pikemen in stage 1 and 4 catapults in
    // stage 2. As the first monster differs between the stages, a step that changed the number but
    // not the monsters would be noticed.
    currentCity()->setDungeonInfo(listOf({SFSArray{Int(kDungeon), Byte(1)}}),
                                  listOf({SFSArray{Int(kDungeon), Byte(5), Byte(5)}}),
                                  listOf({SFSArray{Int(kDungeon), Int(1), Int(0), Byte(kPikemen), Int(30), Byte(255),
                                                   Int(0), Byte(255), Int(0), Byte(255), Int(0)},
                                          SFSArray{Int(kDungeon), Int(2), Int(0), Byte(kCatapult), Int(4), Byte(255),
                                                   Int(0), Byte(255), Int(0), Byte(255), Int(0)}}));
    ASSERT_TRUE(currentCity()->getDungeonInfo(kDungeon));
    Node* frame = UI_HelpSimpleDesc::makeDungeonInfoFrame(kDungeon, -129);
    ASSERT_TRUE(frame);
    // Tag 2000 is the label with the stage's number and tag 3000 the first monster's icon. The
    // bubble finds its parts in the frame, so the frame is made first and then handed over.
    ASSERT_TRUE(frame->childByTag<ExLabelTTF>(2000));
    auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleWithContentsNode(frame, HelpBoxKind::Bare, "", {}, {}, -129);
    bubble->setDungeonInfoModeWithInitStage(0, 2, kDungeon);
    // Both helpers look the node up by its tag at each call, so they stay right even if a step
    // replaces the label or the icon.
    const auto stageText = [&] { return frame->childByTag<ExLabelTTF>(2000)->text(); };
    const auto firstMonster = [&] {
        return static_cast<int>(frame->childByTag<UI_SoldierIcon>(3000)->getSoldierType());
    };
    EXPECT_EQ(stageText(), "1");
    EXPECT_EQ(firstMonster(), kPikemen);

    // Mode 0 steps back and mode 1 forward. At either end the step is ignored: the stages do not
    // wrap round from 2 to 1 or from 1 to 2.
    bubble->refreshDungeonMonsterInfoWithMode(0);
    EXPECT_EQ(stageText(), "1") << "no stage below the first";
    bubble->refreshDungeonMonsterInfoWithMode(1);
    EXPECT_EQ(stageText(), "2");
    EXPECT_EQ(firstMonster(), kCatapult);
    bubble->refreshDungeonMonsterInfoWithMode(1);
    EXPECT_EQ(stageText(), "2") << "no stage beyond the last";

    // A type that the table does not have gives null instead of an empty frame, so callers must
    // check before they build a bubble on it.
    EXPECT_EQ(UI_HelpSimpleDesc::makeDungeonInfoFrame(99, -129), nullptr) << "no such dungeon";
}

} // namespace
