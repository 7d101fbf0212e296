// The battle forms of the hero card: who gets the stat plate and the skill slots, how a firing skill is lit, and which
// card each side's panel holds.
#include "engine/AtlasLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

namespace {

// Skill types as plain numbers, which battleHero casts to HeroSkillType. The tests put kFire first
// in the list, so it belongs in slot 0.
constexpr int kFire = 30;
constexpr int kGuard = 26;

// Builds a hero by hand, so that a test knows its skills and their order exactly. The caller owns
// the hero; cards and panels are given a raw pointer, and the tests keep the hero alive until they
// are done with them.
std::unique_ptr<OM_BattleHero> battleHero(std::initializer_list<int> skills) {
    auto hero = std::make_unique<OM_BattleHero>();
    hero->id = 77;
    hero->info = std::make_unique<OM_CommonHeroInfo>();
    hero->info->level = 4;
    hero->info->grade = 2;
    hero->info->imageId = 103502;
    hero->info->stats = {.atk = 11, .def = 12, .mag = 13, .pol = 14, .spd = 15};
    for (const int type : skills) {
        auto skill = std::make_unique<OM_HeroSkill>();
        skill->type = static_cast<HeroSkillType>(type);
        skill->value = 5;
        // The list takes the skill over, and the order of adding is the order of the slots.
        hero->info->skills.addNode(std::move(skill));
    }
    return hero;
}

// An empty slot reads as -1, so the own card of a hero with two skills gives {30, 26, -1}.
std::vector<int> slotTypes(const UI_HeroCardInfo& card) {
    std::vector<int> types;
    for (int slot = 0; slot < UI_HeroCardInfo::kSkillSlots; ++slot)
        types.push_back(card.getSkillTypeForAnimating(slot));
    return types;
}

struct BattleHeroCard : testing::Test {
    HeadlessGame game;
    void SetUp() override {
        game.play("enter-city");
        // The replay's sheet, which holds the card's frames.
        UI_Common::loadPlist("newUI-NewBattleAnimation_Common_0.json");
    }
};

TEST_F(BattleHeroCard, OnlyTheOwnCardHasSkillSlotsAndAFiringSkillIsLitThere) {
    const auto hero = battleHero({kFire, kGuard});
    struct Case {
        const char* form;
        UI_HeroCardInfo* card;
        bool enemy;
        std::vector<int> slots;
    };
    // The enemy's form gets the very same hero as the own form, so its three -1 come from the form
    // and not from a hero without skills. The monster's form has no hero, just a monster type.
    for (const Case& shown :
         {Case{"own",
               UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(hero.get(), 0, true, false),
               false,
               {kFire, kGuard, -1}},
          Case{"enemy",
               UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(hero.get(), 0, false, true),
               true,
               {-1, -1, -1}},
          Case{"monster",
               UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithMonsterType(21),
               true,
               {-1, -1, -1}}}) {
        SCOPED_TRACE(shown.form);
        ASSERT_TRUE(shown.card);
        EXPECT_EQ(shown.card->isEnemyCard(), shown.enemy);
        EXPECT_EQ(slotTypes(*shown.card), shown.slots);
        EXPECT_GT(shown.card->contentSize().height, 0) << "the card takes its picture's size";
        // The light is looked up by its tag, 1100 plus the slot: kFire in slot 0 gives 1100, and
        // 1101 would be kGuard's. On the two cards without slots the call must add nothing.
        shown.card->showHeroSkillSelectForLast(kFire, "HeroAttack");
        EXPECT_EQ(shown.card->childByTag(1100) != nullptr, !shown.enemy) << "the light of the first slot";
        EXPECT_FALSE(shown.card->childByTag(1101)) << "the other skill stays unlit";
        // This also runs on the cards where nothing was lit, which must be no trouble.
        shown.card->hideHeroSkillSelectForLast();
        EXPECT_FALSE(shown.card->childByTag(1100));
    }
}

// The defender's card is the enemy's when the player attacked, and without a report; its own when the player defended.
TEST_F(BattleHeroCard, TheDefendersCardIsTheEnemysUnlessThePlayerDefended) {
    OM_Report report;
    report.defender = battleHero({kFire});
    report.brief = std::make_unique<OM_BattleBrief>();
    for (const bool attacked : {true, false}) {
        // The defender stays the same hero in both rounds, and the attacker's kingdom alone
        // decides whose card it is. The id plus 1 is simply a kingdom other than the player's.
        report.brief->attackerId = attacked ? g_Country->id : g_Country->id + 1;
        auto* fromReport = UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(&report, -1);
        ASSERT_TRUE(fromReport && fromReport->card());
        EXPECT_EQ(fromReport->card()->isEnemyCard(), attacked);
        // The slot agrees with the side: -1 on the enemy's card when the player attacked, 30 on
        // the own card when he defended.
        EXPECT_EQ(fromReport->card()->getSkillTypeForAnimating(0), attacked ? -1 : kFire);
    }

    auto* withoutReport = UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(nullptr, -1);
    ASSERT_TRUE(withoutReport && withoutReport->card());
    EXPECT_TRUE(withoutReport->card()->isEnemyCard());

    // The second argument is a monster type, with -1 for no monster; a real type makes the card
    // the monster's even without a report.
    auto* monster = UI_BattleHeroPannel::allocUI_LastBattleDefenderHeroPannelWithReport(nullptr, 21);
    ASSERT_TRUE(monster && monster->card());
    EXPECT_EQ(monster->card()->getMonsterType(), 21);

    // The card nudges, and the panel's size is the card's as it stands.
    auto* attacker =
        UI_BattleHeroPannel::allocUI_LastBattleHeroPannelWithBattleHero(report.defender.get(), true, false);
    ASSERT_TRUE(attacker && attacker->card());
    // The panel is measured against the card's scaled size, since the card may be drawn at a scale
    // other than 1.
    EXPECT_FLOAT_EQ(attacker->contentSize().width, attacker->card()->scaledSize().width);
    const float x = attacker->card()->position().x;
    // The shift is relative to where the card stands, and it moves the card inside the panel.
    attacker->moveHero(12);
    EXPECT_FLOAT_EQ(attacker->card()->position().x, x + 12);
}

// The label starts from a value that the hero's MAG has already raised. A positive buff is put on
// top of that figure, while zero and a negative buff show the figure itself.
TEST_F(BattleHeroCard, AMagBuffOfNothingLeavesTheAttackSkillsAsTheyAre) {
    // A MAG whose factor raises the attack skills.
    int mag = 1;
    // The lowest MAG whose factor reaches 20 is searched for, so the test does not hang on one row
    // of the table. The bound of 5000 ends the search, and the assertion after it fails if no MAG
    // was found.
    while (mag < 5000 && baseTable().getBaseHeroStatFactor(mag, StatFactor::ActiveSkill) < 20)
        ++mag;
    const int factor = baseTable().getBaseHeroStatFactor(mag, StatFactor::ActiveSkill);
    ASSERT_GE(factor, 20);
    const auto hero = battleHero({kFire});
    hero->info->stats.mag = mag;
    for (OM_HeroSkill& skill : hero->info->skills)
        skill.value = 90;
    UI_HeroCardInfo* card =
        UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(hero.get(), 0, true, false);
    auto* label = dynamic_cast<AtlasLabel*>(card->getHeroSkillValue(0));
    ASSERT_TRUE(label);
    // The slots just outside both ends must answer null and -1 instead of reading beyond the
    // card's slots.
    for (const int missing : {-1, UI_HeroCardInfo::kSkillSlots}) {
        EXPECT_EQ(card->getHeroSkillValue(missing), nullptr);
        EXPECT_EQ(card->getSkillTypeForAnimating(missing), -1);
    }
    // The raised value is cut to a whole number: with a factor of 20, 90 becomes 108.
    const int factored = static_cast<int>(90 * (1 + factor / 100.0));
    EXPECT_EQ(label->text(), std::to_string(factored));

    card->resetMAGBuff(0);
    EXPECT_EQ(label->text(), std::to_string(factored));
    card->resetMAGBuff(10);
    // The buff works on the figure that was already cut, in float, and is cut again: 108 gives
    // 118.8, shown as 118. Another order or type could differ in the last digit.
    EXPECT_EQ(label->text(), std::to_string(static_cast<int>(static_cast<float>(factored) * 1.1f)));
    card->resetMAGBuff(-10);
    // Coming after the buff of 10, this also shows that each call starts from the unbuffed figure
    // and that buffs do not pile up.
    EXPECT_EQ(label->text(), std::to_string(factored));
}

} // namespace
