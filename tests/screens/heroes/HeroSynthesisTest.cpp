/*
 * Drives the hero synthesis screens inside a headless game, from choosing two heroes to asking for
 * the merge. The fixture enters a city and adds two heroes to the client's model, and each test
 * opens a popup through the scene or builds the confirmation popup directly. Choices are made by
 * calling the popups' own handlers, then checked through option slots, global slots, node
 * positions or the commands sent. In those choices -1 stands for nothing chosen. The heroes' skill
 * lists are fixed, so the tags in the tests depend on their order.
 */
#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/UiScale.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_FullPopupHeroSynthesisSelectHero.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "tables/OM_BaseTable.h"
#include "tests/support/Tables.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/sprites/Gauge.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr std::int64_t kFirst = 9001;
constexpr std::int64_t kSecond = 9002;
// Skills of the design table, whose icons the game has.
enum SkillType { kFireball = 31, kShieldWall = 26, kSteward = 2, kBattleCry = 25 };
constexpr int kSword = 100;

// Two heroes fit to be merged, of the second grade, without equipment, post or troops.
OM_HeroOfCity* addHero(std::int64_t id, std::initializer_list<int> skills) {
    // The hero goes into the current city's list, so a city must have been entered first. The list
    // takes ownership and the returned pointer refers to its node. An id other than kFirst gets
    // the second name, so a third hero shares it.
    auto hero = std::make_unique<OM_HeroOfCity>();
    hero->id = id;
    hero->info.grade = 2;
    hero->info.level = 5;
    hero->info.imageId = 103501;
    hero->info.name = id == kFirst ? "Rowan" : "Isolde";
    // The order given here decides the tags: the skill at index i is part i + 2, so the first
    // hero's shield wall, at index 1, is part 3.
    for (const int type : skills) {
        auto skill = std::make_unique<OM_HeroSkill>();
        skill->type = static_cast<HeroSkillType>(type);
        skill->value = 5;
        hero->info.skills.addNode(std::move(skill));
    }
    return &currentCity()->heroes->addNode(std::move(hero));
}

// Starts every test from the same two heroes: three skills on the first, one on the second. They
// are added after the city is entered because addHero writes to currentCity().
struct HeroSynthesis : testing::Test {
    HeadlessGame game;
    void SetUp() override {
        game.play("enter-city");
        addHero(kFirst, {kFireball, kShieldWall, kSteward});
        addHero(kSecond, {kBattleCry});
    }
    template <class Popup>
    Popup* open() {
        // Gives null when the popup now shown is of another type, which the tests use to check
        // that the right one opened.
        return dynamic_cast<Popup*>(g_GameScene->getUIFullPopup());
    }
    // The first hero is side 0 and the second side 1. Tags 2, 3 and 4 are thus fireball, shield
    // wall and steward, and 12 is the battle cry.
    UI_FullPopupHeroSynthesis* openSynthesis() {
        g_GameScene->showFullPopupHeroSynthesis(kFirst, kSecond);
        return open<UI_FullPopupHeroSynthesis>();
    }
    // Copies the choice in slot order: looks, stats, then the skills. A slot holds the chosen tag,
    // or -1 when empty.
    std::vector<int> slots(const UI_FullPopupHeroSynthesis& popup) {
        std::vector<int> all;
        for (int slot = 0; slot < UI_FullPopupHeroSynthesis::kOptions; ++slot)
            all.push_back(popup.getOptionSlot(slot));
        return all;
    }
    // Looks only at commands sent since the count given in from, so take sentCount() before the
    // action under test; otherwise an earlier command of the same name would match.
    bool sent(std::size_t from, std::string_view command) {
        for (std::size_t index = from; index < game.sentCount(); ++index)
            if (game.sentCommand(index) == command)
                return true;
        return false;
    }
};

// A tag is side × 10 + part: 0 the looks, 1 the stats, 2 and up the skills.
TEST_F(HeroSynthesis, PartsMoveBetweenTheHeroesAndTheLastSkillGivesWayAtTheLimit) {
    UI_FullPopupHeroSynthesis* popup = openSynthesis();
    ASSERT_TRUE(popup);
    // With a limit of 2 the skills fill slots 2 and 3 only, which is why the last slot stays -1
    // throughout this test.
    ASSERT_EQ(popup->getSkillLimit(), 2);

    // Tags 1 and 11 are the same part on different sides, so they compete for slot 1 and the later
    // one wins.
    popup->doSelectHeroOption(1, 1);
    popup->doSelectHeroOption(11, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, 11, -1, -1, -1)) << "the stats follow the second choice";
    popup->doSelectHeroOption(11, 1);
    EXPECT_EQ(popup->getOptionSlot(1), -1) << "a chosen part taps off";

    popup->doSelectHeroOption(2, 1);
    popup->doSelectHeroOption(12, 1);
    // Slots 2 and 3 hold 2 and 12 by now. The limit is reached, so 3 takes the place of 12 and 2
    // stays.
    popup->doSelectHeroOption(3, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, 2, 3, -1)) << "the third skill replaces the last chosen";
    popup->doSelectHeroOption(2, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, 3, -1, -1)) << "the skills close up";
    // Closing up left slot 3 free, so 12 is added there without replacing anything. Looks and
    // stats go to their own slots whatever the order of the taps.
    popup->doSelectHeroOption(12, 1);
    popup->doSelectHeroOption(0, 1);
    popup->doSelectHeroOption(11, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(0, 11, 3, 12, -1));

    // Parts of a card that has no hero do nothing.
    g_GameScene->hideFullPopupHeroSynthesis();
    // With -1 as the second hero, side 1 is empty and tags 11 and 12 have nothing to refer to. The
    // popup is fetched again because the earlier pointer belongs to the one just hidden.
    g_GameScene->showFullPopupHeroSynthesis(kFirst, -1);
    popup = open<UI_FullPopupHeroSynthesis>();
    popup->doSelectHeroOption(12, 1);
    popup->doSelectHeroOption(11, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, -1, -1, -1));
}

// The cards' middle stands 227 points above the chance, whatever the list's height; the content ends 8 points above
// the cards.
TEST_F(HeroSynthesis, TheCardsStandAtTheirHeightOverTheChance) {
    const UI_FullPopupHeroSynthesis* popup = openSynthesis();
    ASSERT_TRUE(popup);
    const Node* ratio = popup->getSuccessRatioNode();
    const Node* card = popup->getCyborgHeroCard();
    ASSERT_TRUE(ratio && card);
    const float s = uiScale();
    // The cards are raised by 4 more points except on the iPad, and both height checks below have
    // to include it.
    const float lift = gbIPad ? 0 : 4 * s;
    const Rect chance = ratio->worldBox();
    const Rect cards = card->worldBox();
    EXPECT_NEAR(cards.y + cards.height / 2 - chance.y, heightOf(ratio) + lift + 227 * s, 0.01f);
    EXPECT_NEAR(chance.y - ratio->parent()->worldBox().y, 0, 0.01f) << "the chance at the content's foot";
    // 454 is twice 227: the cards' middle lies halfway up that stretch, and the last 8 points are
    // the margin above them.
    EXPECT_NEAR(heightOf(ratio->parent()), heightOf(ratio) + lift + (454 + 8) * s, 0.01f);
}

// The caption and the chance keep a margin inside the two ends of the gauge, not of its back.
TEST_F(HeroSynthesis, TheChanceAndItsCaptionStandInsideTheGaugesEnds) {
    const UI_FullPopupHeroSynthesis* popup = openSynthesis();
    ASSERT_TRUE(popup);
    const Node* ratio = popup->getSuccessRatioNode();
    ASSERT_TRUE(ratio);
    const Gauge* gauge = nullptr;
    for (Node* node : ratio->descendants())
        if (auto* found = dynamic_cast<const Gauge*>(node))
            gauge = found;
    ASSERT_TRUE(gauge);
    const Node* back = gauge->parent();
    // The gauge is placed relative to its back, the caption and percentage relative to the ratio
    // node. Only with the back at 0 can their left edges be compared without conversion.
    ASSERT_EQ(leftOf(back), 0) << "the back's ends are the node's";
    const Node* caption = nullptr;
    const Node* percent = nullptr;
    for (const Node* child : ratio->children()) {
        // Once the back and the buttons are skipped, the label reading "Chance" is the caption and
        // whatever child is left is taken as the percentage. Another child added to this node
        // would upset that.
        if (child == back || dynamic_cast<const UI_Button*>(child))
            continue;
        if (const auto* label = dynamic_cast<const TextLabel*>(child); label && label->text() == "Chance")
            caption = child;
        else
            percent = child;
    }
    ASSERT_TRUE(caption && percent);
    const float s = uiScale();
    const float left = leftOf(gauge);
    // If the gauge began where its back does, the checks below could not tell the two ends apart.
    ASSERT_GT(left, 0) << "the gauge is narrower than its back";
    EXPECT_NEAR(leftOf(caption), left + 8 * s, 0.01f);
    EXPECT_NEAR(rightOf(percent), left + gauge->fullWidth() - 8 * s, 0.01f);
}

TEST_F(HeroSynthesis, AProhibitedPairIsRefusedOnlyWhenThePlayerChoosesIt) {
    // The row names the shield wall first, while the test chooses the battle cry first, so the
    // pair has to match in reverse order as well.
    installTable(Table::BaseHeroSynthesisSkill, {{kShieldWall, kBattleCry, -1}});
    UI_FullPopupHeroSynthesis* popup = openSynthesis();
    popup->doSelectHeroOption(12, 1);
    popup->doSelectHeroOption(3, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, 12, -1, -1))
        << "the battle cry and the shield wall, in either order";
    popup->doSelectHeroOption(2, 1);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, 12, 2, -1));

    // Taps 2 off to free slot 3, then repeats the refused choice with 0 as the second argument,
    // which marks a replay instead of a player's tap.
    popup->doSelectHeroOption(2, 1);
    popup->doSelectHeroOption(3, 0);
    EXPECT_THAT(slots(*popup), ElementsAre(-1, -1, 12, 3, -1)) << "a replayed choice is never refused";
}

// The merged hero may keep fewer skills than were chosen; its help lists what it has, and the cards take no choice.
TEST_F(HeroSynthesis, AfterAMergeTheHelpListsTheMergedHerosOwnSkills) {
    UI_FullPopupHeroSynthesis* popup = openSynthesis();
    for (const int tag : {0, 1, 2, 12})
        popup->doSelectHeroOption(tag, 1);
    // The second hero stands in for the result: it has one skill, although two, 2 and 12, were
    // chosen.
    popup->setSuccessHeroInfo(currentCity()->getHeroOfCity(kSecond));
    Node* help = popup->makeHelpForHeroSkill();
    ASSERT_TRUE(help);
    EXPECT_EQ(outermostBelow<TextLabel>(help).size(), 1u) << "one skill, one line";
    EXPECT_EQ(outermostBelow<Sprite>(help).size(), 2u) << "and its icon";
    // Before the merge this tap would have put 3 in place of 12, so an unchanged slot 3 shows that
    // choices are closed.
    popup->doSelectHeroOption(3, 1);
    EXPECT_EQ(popup->getOptionSlot(3), 12);
}

TEST_F(HeroSynthesis, TheChooserTogglesTheMaterialsAndMovesToTheEmptyBox) {
    // The seeded hero puts on the kingdom's sword.
    const auto sword = [] {
        // Searches the list again on each call, so the check after the reply sees the equipment as
        // it is then.
        return currentCity()->equipment->findIf([](const OM_Equipment& piece) { return piece.type == kSword; });
    };
    const OM_HeroOfCity* seeded = currentCity()->getFirstHeroOfCity();
    ASSERT_TRUE(seeded && sword());
    sendForCity("hero.equip", MsgFlags::Busy, {Long(-1), Long(sword()->id), Long(seeded->id), Int(0), Int(0)});
    game.play("until-sent hero.equip\nuntil-idle");
    ASSERT_TRUE(sword() && sword()->isWorn());

    g_GameScene->showFullPopupHeroSynthesisSelectHero();
    auto* chooser = open<UI_FullPopupHeroSynthesisSelectHero>();
    ASSERT_TRUE(chooser);
    // Keyed by hero id, so the test does not depend on the order in which the chooser lists its
    // rows.
    std::map<std::int64_t, UI_HeroUnitForTransfer*> rows;
    for (UI_HeroUnitForTransfer* row : outermostBelow<UI_HeroUnitForTransfer>(chooser))
        rows[row->getHero()->id] = row;
    ASSERT_TRUE(rows.contains(kFirst) && rows.contains(kSecond));
    const auto first = [] { return getTSlot64Value(TSlot64::SynthesisHero1); };
    const auto second = [] { return getTSlot64Value(TSlot64::SynthesisHero2); };
    // 0 means the first box is the next to be filled, 1 the second.
    const auto filling = [] { return getTSlotValue(TSlot::SynthesisMaterialSlot); };

    rows[kFirst]->selectorSelectHeroForSynthesis(nullptr);
    EXPECT_EQ(first(), kFirst);
    EXPECT_EQ(filling(), 1) << "the empty box is the one being filled";
    rows[kFirst]->selectorSelectHeroForSynthesis(nullptr);
    EXPECT_EQ(first(), -1) << "the same hero again takes it out";
    EXPECT_EQ(filling(), 0);

    rows[kSecond]->selectorSelectHeroForSynthesis(nullptr);
    rows[kFirst]->selectorSelectHeroForSynthesis(nullptr);
    EXPECT_EQ(first(), kSecond);
    EXPECT_EQ(second(), kFirst);

    // The seeded hero wears equipment and is of the lowest grade: one alert gives both reasons, and nothing moves.
    rows[kSecond]->selectorSelectHeroForSynthesis(nullptr);
    // The second hero was just taken out, so the first box is free and a refusal can only come
    // from the hero itself. The loop taps the rows of all heroes but the two added ones.
    for (auto& [id, row] : rows)
        if (id != kFirst && id != kSecond)
            row->selectorSelectHeroForSynthesis(nullptr);
    EXPECT_EQ(first(), -1);
    EXPECT_EQ(second(), kFirst);
    game.play("expect tST_20141211_009\nexpect tST_20141211_010");
}

TEST_F(HeroSynthesis, TooFewSkillsBetweenTheTwoAreRefused) {
    addHero(kSecond + 1, {});
    g_GameScene->showFullPopupHeroSynthesisSelectHero();
    auto* chooser = open<UI_FullPopupHeroSynthesisSelectHero>();
    OM_HeroOfCity* bare = currentCity()->getHeroOfCity(kSecond + 1);
    EXPECT_FALSE(chooser->checkSkillCount(bare)) << "nothing to compare with yet";
    // The slots are set directly, as if the second hero were already in the first box and the
    // second box were being filled.
    setTSlot64Value(TSlot64::SynthesisHero1, kSecond);
    setTSlotValue(TSlot::SynthesisMaterialSlot, 1);
    // True means refused: 0 and 1 skills make one, which is too few, while the first hero's 3 and
    // 1 make four and pass.
    EXPECT_TRUE(chooser->checkSkillCount(bare)) << "one skill between them";
    EXPECT_FALSE(chooser->checkSkillCount(currentCity()->getHeroOfCity(kFirst)));
}

// The merged hero's card gives each carried skill one line of the 18-point text, the first skill on top.
TEST_F(HeroSynthesis, TheMergeCardGivesEachCarriedSkillAnEighteenPointLine) {
    // Looks from the first hero, no stats, and all three of its skills, so three skill lines are
    // expected.
    std::array<int, 5> choice{0, -1, 2, 3, 4};
    const auto* popup = UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis(
        "", 0, {}, {}, currentCity()->getHeroOfCity(kFirst), currentCity()->getHeroOfCity(kSecond), choice.data());
    std::vector<float> feet;
    // The skill lines are recognised by their pure green colour; another green label on the card
    // would break the count.
    for (const Node* node : popup->descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->color() == Color3B{0, 255, 0})
            feet.push_back(label->worldBox().y);
    ASSERT_EQ(feet.size(), 3u);
    // Greater y is higher on the screen, so this puts the top line first and makes the differences
    // below positive.
    std::ranges::sort(feet, std::greater<>());
    const float line = static_cast<float>(g_nFontHeight_18) * gfMultiply;
    EXPECT_NEAR(feet[0] - feet[1], line, 0.5f);
    EXPECT_NEAR(feet[1] - feet[2], line, 0.5f);
}

// Side × 10 + part again; the third skill may be left out, the looks and the first two skills may not.
TEST_F(HeroSynthesis, TheMergeIsAskedForOnlyWithLooksStatsAndTwoSkills) {
    OM_HeroOfCity* first = currentCity()->getHeroOfCity(kFirst);
    OM_HeroOfCity* second = currentCity()->getHeroOfCity(kSecond);
    const struct {
        // The first case mixes both sides and leaves out the third skill; the second fills all
        // five slots. The refused ones lack the looks, the stats and the second skill, in that
        // order.
        std::array<int, 5> choice;
        bool sends;
    } cases[] = {
        {{0, 11, 2, 12, -1}, true},  {{10, 1, 12, 3, 4}, true},   {{-1, 11, 2, 12, -1}, false},
        {{0, -1, 2, 12, -1}, false}, {{0, 11, 2, -1, -1}, false},
    };
    for (const auto& c : cases) {
        // The cases are const, so a copy is made to pass a pointer to modifiable ints.
        std::array<int, 5> choice = c.choice;
        auto* popup =
            UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis("", 0, {}, {}, first, second, choice.data());
        const std::size_t before = game.sentCount();
        popup->requestHeroSynthesis(70, 1, 0);
        // The message prints entries 0, 1 and 3, the ones that are -1 in the refused cases, so a
        // failure names its case.
        EXPECT_EQ(sent(before, "hero.synthesis"), c.sends) << c.choice[0] << c.choice[1] << c.choice[3];
        game.play("wait 6");
    }
}

} // namespace
