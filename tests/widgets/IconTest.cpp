/*
 * Checks what the icons for soldiers, traps, equipment, rewards and hero skills display, mostly by
 * collecting the texts and pictures below a node. The constructor loads the shipped tables, and a
 * test that needs known numbers replaces a single table afterwards. Help requests reach the
 * fixture as the widget listener, which keeps the last one for comparison.
 */
#include "core/GameTime.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/columns/HeroColumns.h"
#include "tests/support/Tables.h"
#include "tests/widgets/SmallKingdom.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/sprites/UI_FillRect.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class IconTest : public WidgetTest, public WidgetListener {
protected:
    IconTest() {
        UI_Common::loadMainUI();
        installShippedTables();
        setWidgetListener(this);
    }

    // Overwrites the previous request, so a test has to look at it before the next tap.
    void showHelp(HelpTopic topic, Node* sender) override { help = {topic, sender}; }

    // Takes the type as a plain number so that the case tables can list it directly.
    void addSkill(int type, int value) {
        OM_HeroSkill& skill = hero.skills.addNew();
        skill.type = static_cast<HeroSkillType>(type);
        skill.value = value;
    }

    std::pair<HelpTopic, Node*> help{};
    OM_CommonHeroInfo hero;
};

TEST_F(IconTest, SoldierCounts) {
    auto* icon = UI_SoldierIcon::allocUI_SoldierIcon(1, {.count = kStandingSoldierCount});
    EXPECT_THAT(textsIn(icon), ElementsAre("0")) << "without a country";
    icon->setCount(12);
    EXPECT_THAT(textsIn(icon), ElementsAre("12"));

    // Refreshing with None keeps the soldier type the icon had, while the count becomes unknown.
    // From then on setCount has no effect and the question mark stays.
    icon->refresh(SoldierType::None, {.count = kUnknownSoldierCount});
    icon->setCount(12);
    EXPECT_THAT(textsIn(icon), ElementsAre("?"));
    EXPECT_EQ(icon->getSoldierType(), SoldierType{1});
}

TEST_F(IconTest, TapsAskForTheHelpOfWhatIsShown) {
    auto* soldier = UI_Common::addSoldierIconWithHelp(scene, 2, {}, {100, 100}, {}, TouchPriority::Default);
    tap(soldier->getHelpButton());
    EXPECT_EQ(help.first, HelpTopic::Soldier);
    EXPECT_EQ(buttonInfoOf<UI_SoldierIcon>(help.second), soldier);

    auto* trap = place(scene, UI_EquipmentIcon::allocUI_TrapIcon(103, 7), {}, {300, 100});
    EXPECT_THAT(picturesIn(trap), Contains("trap_grade_star.png").Times(4));
    tap(trap);
    EXPECT_EQ(buttonInfoOf<UI_EquipmentIcon>(help.second), trap);

    const std::tuple<RewardInfo, const char*, HelpTopic, int> rewards[] = {
        {{RewardKind::Item, 6, 2}, "Medal of Valor x 2", HelpTopic::Item, 6},
        {{RewardKind::Resource, 3, 500}, "Wood x 500", HelpTopic::Resource, 3},
        {{RewardKind::Jewels, 0, 9}, "Jewels x 9", HelpTopic::CommonText, 50004},
    };
    // The sender's tag says what the help is about: the item or resource number, or a text number
    // for jewels, which have no number of their own.
    for (const auto& [reward, text, topic, tag] : rewards) {
        Node* unit = UI_Common::addRewardUnit(scene, reward, {}, {100, 300}, {.withHelp = true});
        tap(nodeSaying(unit, text));
        EXPECT_EQ(help.first, topic) << text;
        EXPECT_EQ(tagOf(help.second), tag);
        // The next unit is placed at the same point, so this one has to go before the next tap.
        unit->removeFromParent();
    }
}

TEST_F(IconTest, EquipmentShowsOnlyWhatIsKnownOfIt) {
    installTable(
        Table::BaseEquipmentType,
        {sparse({{EquipmentTypeCol::Type, 7}, {EquipmentTypeCol::Level, 11}, {EquipmentTypeCol::Picture, -1}})});
    // With no id and not identified, the piece is a mere sample: its grade and blessing stay
    // hidden, and the icon does not hand out the piece. Picture -1 in the table falls back to icon
    // 0.
    auto piece = std::make_unique<OM_Equipment>();
    piece->type = 7;
    piece->grade = 2;
    piece->blessing = 1;
    const auto* sample = UI_EquipmentIcon::allocUI_EquipmentIcon(piece.get());
    EXPECT_THAT(picturesIn(sample), ElementsAre(kItemBoxFrame, "Equipment icon_0.png"));
    EXPECT_EQ(sample->getEquipmentInfo(), nullptr);

    piece->id = 1;
    piece->identified = true;
    OM_HeroOfCity wearer;
    // The table asks for level 11, so a wearer of level 10 gets one filled rectangle over the icon
    // and one of level 11 gets none. The comparison uses the bool as 1 or 0.
    for (int level : {10, 11}) {
        wearer.info.level = level;
        const auto* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(piece.get(), &wearer);
        EXPECT_THAT(picturesIn(icon), Contains("ui_equip_grade_star_2.png").Times(3));
        EXPECT_EQ(outermostBelow<UI_FillRect>(icon).size(), level < 11);
    }
    const auto* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(piece.get());
    EXPECT_EQ(icon->getEquipmentInfo(), piece.get());
    // The icon does not own the piece. It must notice that the piece is gone and answer null
    // instead of a dangling pointer.
    piece.reset();
    EXPECT_EQ(icon->getEquipmentInfo(), nullptr);
}

TEST_F(IconTest, SkillValuesFollowTheHerosStats) {
    // The last number of each row is the hero's factor. Type 30 shows 80 raised by 25 percent,
    // which is 100, and type 44 shows 10 + 4 with a sign.
    installTable(Table::BaseHeroStatFactor, {{StatFactor::SoldierDefense, 0, 999, 300},
                                             {StatFactor::ActiveSkill, 0, 999, 25},
                                             {StatFactor::DragonCommand, 0, 999, 4}});
    const std::tuple<int, int, const char*> cases[] = {
        {42, 10, "30"}, {42, 20, "50"}, {44, 10, "+14"}, {30, 80, "100"}, {6, 15, "-15"}, {0, 2, "+2"}, {506, 5, "5"},
    };
    for (const auto& [type, value, shown] : cases) {
        // Emptied first, since getSkill(0) would otherwise keep returning the skill of the first
        // case.
        hero.skills.freeList();
        addSkill(type, value);
        Node* card = makeNode();
        UI_Common::addSkillValueForIcon(card, hero.getSkill(0), 0, hero, {}, {});
        EXPECT_THAT(textsIn(card), ElementsAre(shown)) << type;
    }
}

TEST_F(IconTest, OnlyARunningBuffRaisesAnAttackSkill) {
    // A factor of 0 keeps the hero's stats out of the sum, so the rise from 100 to 120 comes from
    // the buff's 20 percent alone.
    installTable(Table::BaseHeroStatFactor, {{StatFactor::ActiveSkill, 0, 999, 0}});
    addSkill(30, 100);
    OM_BuffOfCity& buff = ensure(foundKingdom().buffs).addNew();
    buff.type = BuffType::AttackSkill3;
    buff.value = 20;
    buff.time = {serverNow(), serverNow() + 10};
    const auto show = [&](const SkillValueOptions& options) {
        return UI_Common::addSkillValueForIcon(scene, hero.getSkill(0), 2, hero, {}, {}, options);
    };

    const SkillValue raised = show({.useCityBuff = true});
    EXPECT_EQ(raised.value, 120);
    EXPECT_EQ(raised.number->color(), kPurple);
    EXPECT_EQ(raised.number->tag(), kSkillTagBase + 2);
    EXPECT_EQ(show({}).value, 100);
    // A bonus given by the caller takes precedence over the city's buff, even when it is 0.
    EXPECT_EQ(show({.bonusPercent = 0, .useCityBuff = true}).value, 100);
    // The clock now stands exactly at the end of the buff, which no longer counts, and the number
    // changes from purple to green.
    host.now += 10;
    EXPECT_EQ(show({.useCityBuff = true}).number->color(), kGreen);
}

TEST_F(IconTest, ASkillRowSpacesItsBoxesEvenly) {
    addSkill(25, 5);
    addSkill(107, 0);
    addSkill(30, 80);
    const SkillRow row = UI_Common::addHeroSkillIcon(scene, hero, 3, 326, {}, {});
    // The first and third boxes begin 200 points apart, so neighbours are 100 apart. The middle
    // skill has no box but keeps its place in the row.
    EXPECT_FLOAT_EQ(leftOf(row.slots[0].box), 10);
    EXPECT_FALSE(row.slots[1].box);
    EXPECT_FLOAT_EQ(leftOf(row.slots[2].box), 210);
    EXPECT_FLOAT_EQ(bottomOf(row.slots[1].icon), 22);
    // The icon without a box stands 22 points up, and its top edge sets the height of the whole
    // row.
    EXPECT_FLOAT_EQ(row.height, topOf(row.slots[1].icon));
}

} // namespace
