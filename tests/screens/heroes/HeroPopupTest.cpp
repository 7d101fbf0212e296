// The hero popup's troop editor and status tab, on the first kingdom's own hero.
#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "engine/AtlasLabel.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "realm/rules/CityRules.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/heroes/UI_ChangePremiumHeroName.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/heroes/UI_NewHeroTroop.h"
#include "screens/heroes/UI_RecruitHeroUnit.h"
#include "screens/heroes/UI_SetTroopsContents.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierList.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierUnit.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"
#include "widgets/text/UI_TextField.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

using testing::IsEmpty;

namespace {

// The last two types are named for the command points that one soldier takes, which the first test
// checks against the table.
constexpr SoldierType kMilitia{1};
constexpr SoldierType kTwoPoints{4};
constexpr SoldierType kThreePoints{8};

class HeroPopup : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // The hero as the client holds him, while realmHero is the same hero in the realm's own world.
    // A change to one does not show in the other by itself. Both are looked up anew at each call,
    // so no reference has to be kept over a restart.
    OM_HeroOfCity& hero() { return *currentCity()->getFirstHeroOfCity(); }
    realm::Hero& realmHero() {
        // Every front() needs a list that is not empty, so this relies on the seeded account with
        // its kingdom, city and hero.
        return game.host().realm().world.accounts.front().kingdoms.front().cities.front().heroes.front();
    }
    // The tavern's hiring page opened by taps, and the first hero it offers.
    OM_RecruitHeroOfCity* firstOffer() {
        game.play("tap-building 8\nuntil tButtonTextHire\ntap tButtonTextHire\nuntil tTitleText_Recruit_NormalHero");
        // Callers check the result before use, as it may be null.
        return currentCity()->getRecruitHeroOfCity(0);
    }
    // The question that hiring the offer asks, in its plain form.
    static UI_ChangePremiumHeroName* hireQuestion(OM_RecruitHeroOfCity* recruit) {
        constexpr int kNormalForm = 0;
        return UI_ChangePremiumHeroName::allocUI_ChangePremiumHeroName(recruit, kNormalForm);
    }

    HeadlessGame game;
};

// Fills the lines from the first one down and leaves the rest empty. There must be no more pairs
// than lines, since the index is not checked. A pair of SoldierType::None and 0 skips a line, so
// that a later one can be filled.
TroopCopies lines(std::initializer_list<std::pair<SoldierType, int>> filled) {
    TroopCopies copies = makeTroopCopies(nullptr);
    int line = 0;
    for (const auto& [type, count] : filled) {
        copies[line]->soldierType = type;
        copies[line]->count = count;
        ++line;
    }
    return copies;
}

TEST_F(HeroPopup, ALineTakesTheFewerOfItsSoldiersAndWhatTheCommandLeftAllowsInWholeSoldiers) {
    // The figures in the cases rest on these three values. If the tables change, the test stops
    // here and not at a puzzling maximum.
    ASSERT_EQ(baseTable().getSoldierStat(kTwoPoints, SoldierCol::LDS), 2);
    ASSERT_EQ(baseTable().getSoldierStat(kThreePoints, SoldierCol::LDS), 3);
    ASSERT_EQ(hero().getCMD(), 12) << "a new hero's command, who wears nothing";
    // Worked with 12 points. Two soldiers of 2 points leave 8, and 8 / 3 gives 2 whole soldiers.
    // Twelve of them would take 24, so the answer is 0 and not a negative number. Two on the line
    // and 3 idle make 5, fewer than the command allows. A line's own six soldiers are not counted
    // as used, so 12 / 2 gives 6.
    const struct {
        const char* why;
        TroopCopies lines;
        int line;
        SoldierType type;
        int idle;
        int max;
    } cases[] = {
        {"8 points left, 3 a soldier: 2, not 3", lines({{kTwoPoints, 2}}), 1, kThreePoints, 50, 2},
        {"the other lines take more than there is", lines({{kTwoPoints, 12}}), 1, kThreePoints, 50, 0},
        {"the soldiers are the fewer: those idle and those on the line", lines({{kTwoPoints, 2}, {kMilitia, 2}}), 1,
         kMilitia, 3, 5},
        {"the line's own soldiers do not count against it", lines({{SoldierType::None, 0}, {kTwoPoints, 6}}), 1,
         kTwoPoints, 100, 6},
        {"no type chosen", lines({}), 0, SoldierType::None, 100, 0},
    };
    for (const auto& c : cases) {
        // The pool names just the idle soldiers; calculateMax itself adds those that already stand
        // on the edited line.
        const std::vector<StandingSoldiers> pool{{c.type, c.idle}};
        EXPECT_EQ(UI_SetTroopsContents_SoldierList::calculateMax(c.type, c.line, c.lines, pool, hero()), c.max)
            << c.why;
    }
}

// A huge count on the other lines does not wrap round into room to spare.
// The 6th land's dungeon admits the types of the first n of its rows, as a wire list or as the table's row list.
TEST_F(HeroPopup, TheSixthLandAdmitsOnlyTheTypesOfItsFirstRows) {
    // Each row is a list of its own with the type in its first column, as the wire sends it.
    const SFSArray admitted{SFSArray{Byte(3)}, SFSArray{Byte(7)}};
    using List = UI_SetTroopsContents_SoldierList;
    const struct {
        std::uint8_t type;
        int n;
        bool admits;
    } cases[] = {{3, 2, true}, {7, 2, true}, {7, 1, false}, {3, 5, true}, {4, 2, false}, {255, 2, false}};
    // The number n says how many rows count: type 7 stands in the second row, so 2 admits it and 1
    // does not. With n at 5 there are fewer rows than asked for, and the search has to end with
    // the list.
    for (const auto& c : cases) {
        // The trace packs both inputs in one number: type 7 with 2 rows reads 72.
        SCOPED_TRACE(c.type * 10 + c.n);
        EXPECT_EQ(List::isAvailableSoldierIn6thLandDungeon(c.type, c.n, &admitted), c.admits);
        EXPECT_EQ(List::isAvailableSoldierIn6thLandDungeon(SoldierType{c.type}, c.n, RowList(Rows(admitted))),
                  c.admits);
    }
    // A missing list admits nothing, rather than everything.
    EXPECT_FALSE(List::isAvailableSoldierIn6thLandDungeon(3, 2, static_cast<const SFSArray*>(nullptr)));
}

TEST_F(HeroPopup, CommandPointsAreCountedWithoutOverflow) {
    const TroopCopies huge = lines({{kThreePoints, 1'000'000'000}});
    // A billion soldiers of 3 points pass the 2,147,483,647 that a 32-bit int can hold, so the sum
    // has to be made in 64 bits.
    EXPECT_EQ(commandUsedBy(huge), 3'000'000'000LL);
    const std::vector<StandingSoldiers> pool{{kMilitia, 100}};
    // Wrapped to 32 bits the sum would be -1,294,967,296, and the command left would seem enough
    // for all 100 militia.
    EXPECT_EQ(UI_SetTroopsContents_SoldierList::calculateMax(kMilitia, 1, huge, pool, hero()), 0);
}

TEST_F(HeroPopup, WithoutAHeroTheEditorHasFiveEmptyLinesAndNothingToGive) {
    // The null hero is a permitted argument here: the page must still make its line copies,
    // because the loop below and the confirm button use them.
    auto* page = UI_SetTroopsContents::allocUI_SetTroopsContents(500, 300, nullptr, 0);
    for (const auto& copy : page->lines()) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->soldierType, SoldierType::None);
        EXPECT_EQ(copy->count, 0);
    }
    EXPECT_THAT(page->pool(), IsEmpty());
    // Confirming has no hero to give soldiers to, and must end without a fault.
    page->selectorConfirm();
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(HeroPopup, OnlyLinesZeroToFourCanBeChosen) {
    auto* page = UI_SetTroopsContents::allocUI_SetTroopsContents(500, 300, &hero(), 0);
    g_GameScene->addChild(page);
    // A valid line is chosen first, so that the bad numbers have a choice to leave alone. The 255
    // is what -1 turns into as an unsigned byte.
    page->setSelectedTroopSlot(2);
    for (const int line : {-1, 5, 255})
        page->setSelectedTroopSlot(line);
    EXPECT_EQ(page->getSelectedTroopSlot(), 2);
    page->removeFromParent();
}

TEST_F(HeroPopup, StatPointsAreSpentUpToWhatTheHeroHasAndSentAsHeHadThem) {
    realmHero().statPoints = 3;
    // The points are given in the realm and saved before the restart, so that the client learns of
    // them as it enters the city again; the assertion below confirms that they arrived.
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, game.host().realm().world));
    game.play("restart\nenter-city");
    ASSERT_EQ(hero().statPoints, 3);
    // Attack has index 1 among the realm's stats but 0 among the page's added ones, and it is the
    // stat selected when the page opens.
    const int attack = realmHero().stats[1];

    auto* status = UI_NewHeroStatus::allocUI_NewHeroStatus(&hero(), 500, 500);
    g_GameScene->addChild(status);
    // Five taps with three points to spend: the last two must change nothing.
    for (int tap = 0; tap < 5; ++tap)
        status->selectorPlus();
    EXPECT_EQ(status->getUsedStatPoints(), 3);
    EXPECT_EQ(status->getDisplayStatPoints(), 0);
    // One point goes back, which leaves 2 added and 1 unspent. Those are the figures the realm
    // must end with.
    status->selectorMinus();
    EXPECT_EQ(status->getAddedStat(0), 2);

    status->selectorApply();
    // The command has to go out and its answer come back before either side's hero is read.
    game.play("until-sent hero.stat\nwait 1");
    EXPECT_EQ(realmHero().stats[1], attack + 2);
    EXPECT_EQ(realmHero().statPoints, 1);
    // The client's own hero must show the rest as well, not just the realm's.
    EXPECT_EQ(hero().statPoints, 1);
    status->removeFromParent();
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// What a page draws in words and figures, and its buttons.
std::vector<Rect> labelBoxes(const Node& page) {
    // A label directly under a button is left out, as it is the button's own caption and would
    // count as covered by it.
    std::vector<Rect> boxes;
    for (const Node* node : page.descendants())
        if ((dynamic_cast<const TextLabel*>(node) || dynamic_cast<const AtlasLabel*>(node)) &&
            node->isVisibleInTree() && !dynamic_cast<const UI_Button*>(node->parent()))
            boxes.push_back(node->worldBox());
    return boxes;
}

std::vector<const UI_Button*> buttonsOf(const Node& page) {
    std::vector<const UI_Button*> buttons;
    // Visibility is asked of the whole tree, so a button inside a hidden parent does not count
    // either.
    for (const Node* node : page.descendants())
        if (const auto* button = dynamic_cast<const UI_Button*>(node); button && button->isVisibleInTree())
            buttons.push_back(button);
    return buttons;
}

// The status tab's stat help hangs on the left end of the ATK row, 16 below its top, and covers none of the figures;
// no other button lies over a stat's row, caption or figure. With points to spend and without.
TEST_F(HeroPopup, TheStatHelpHangsOnTheAttackRowAndTheOtherButtonsCoverNoStat) {
    const float g = static_cast<float>(gfMultiply);
    for (const int points : {0, 3}) {
        SCOPED_TRACE(points);
        // The points are set on the client's hero alone, which is enough because nothing is sent
        // here.
        hero().statPoints = points;
        auto* status = UI_NewHeroStatus::allocUI_NewHeroStatus(&hero(), 500, 500);
        g_GameScene->addChild(status);
        std::vector<Rect> rows;
        for (const Node* node : status->descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName() == "ui_Full_hero_stetBack.png")
                rows.push_back(sprite->worldBox());
        ASSERT_EQ(rows.size(), 5u);
        // World y grows upward, so the row with the greatest y is the top one, attack.
        const Rect attack = *std::ranges::max_element(rows, {}, &Rect::y);
        const std::vector<Rect> figures = labelBoxes(*status);
        ASSERT_GE(figures.size(), 5u) << "the five figures";

        int helps = 0;
        for (const UI_Button* button : buttonsOf(*status)) {
            const Rect box = button->worldBox();
            // The face is null when the button's image is not a plain sprite; such a button is
            // then held to the rule for the others.
            const auto* face = dynamic_cast<const Sprite*>(button->getMenuItemSprite()->normalImage());
            if (face && face->pictureName().starts_with("Icon_box_buildingPop_helpBtn")) {
                ++helps;
                EXPECT_NEAR(box.centre().x, attack.x, 0.5f);
                EXPECT_NEAR(box.centre().y, attack.top() - 16 * g, 0.5f);
                // An overlap counts when it is more than half a unit both wide and high, so boxes
                // that merely touch pass.
                for (const Rect& figure : figures)
                    EXPECT_FALSE(box.intersection(figure).width > 0.5f && box.intersection(figure).height > 0.5f);
                // The help button is meant to lie partly on the attack row, so it must not reach
                // the check against the rows below.
                continue;
            }
            std::vector<Rect> parts = figures;
            parts.insert(parts.end(), rows.begin(), rows.end());
            for (const Rect& part : parts)
                EXPECT_FALSE(box.intersection(part).width > 0.5f && box.intersection(part).height > 0.5f);
        }
        // Without this count the test would pass on a page that has no help button at all.
        EXPECT_EQ(helps, 1);
        status->removeFromParent();
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Gives the first sprite of exactly this picture name, ending included, or null when the page has
// none.
const Sprite* pictureOn(const Node& page, std::string_view name) {
    for (const Node* node : page.descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->pictureName() == name)
            return sprite;
    return nullptr;
}

// The stepper's number sits on the MAG row, between its two buttons a row and a half apart.
TEST_F(HeroPopup, TheStatStepperHasItsButtonsARowAndAHalfApart) {
    auto* status = UI_NewHeroStatus::allocUI_NewHeroStatus(&hero(), 500, 500);
    g_GameScene->addChild(status);
    std::vector<Rect> rows;
    for (const Node* node : status->descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->pictureName() == "ui_Full_hero_stetBack.png")
            rows.push_back(sprite->worldBox());
    ASSERT_EQ(rows.size(), 5u);
    // Sorted from the bottom up, the five rows have MAG in the middle, at index 2.
    std::ranges::sort(rows, {}, &Rect::y);
    const Rect magic = rows[2];
    // Both keep their default when the page lacks the button, and the width checks further down
    // catch that.
    Rect plus, minus;
    for (const UI_Button* button : buttonsOf(*status)) {
        const auto* face = dynamic_cast<const Sprite*>(button->getMenuItemSprite()->normalImage());
        if (face && face->pictureName().starts_with("ui_Full_hero_stetBtn_inc"))
            plus = button->worldBox();
        if (face && face->pictureName().starts_with("ui_Full_hero_stetBtn_dec"))
            minus = button->worldBox();
    }
    const Sprite* number = pictureOn(*status, "ui_Full_black_resource_small.png");
    ASSERT_TRUE(number);
    ASSERT_GT(plus.width, 0);
    ASSERT_GT(minus.width, 0);
    const Rect box = number->worldBox();
    EXPECT_NEAR(plus.centre().x, box.centre().x, 0.5f);
    EXPECT_NEAR(minus.centre().x, box.centre().x, 0.5f);
    EXPECT_NEAR(box.centre().y, magic.centre().y, 0.5f);
    // A box's y is its bottom edge, so this is the clear space from the top of the minus button to
    // the foot of the plus button. A row 20 high asks for 30.
    EXPECT_NEAR(plus.y - minus.top(), 1.5f * magic.height, 0.5f);
    status->removeFromParent();
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The experience gauge shows the left share of its picture, cut at the ratio, not squeezed to it.
TEST_F(HeroPopup, TheExperienceGaugeIsCutAtTheHerosShareOfHisLevel) {
    const int needed = baseTable().getLevelUpExp(hero().getLevel());
    // With at least 4 needed, a quarter in whole numbers is 1 or more, so the gauge is not empty.
    ASSERT_GT(needed, 3);
    hero().experience = needed / 4;
    auto* status = UI_NewHeroStatus::allocUI_NewHeroStatus(&hero(), 500, 500);
    const Sprite* gauge = pictureOn(*status, "ui_Full_hero_EXP_gauge.png");
    // A fresh sprite of the same frame gives the uncut size to compare with.
    const Sprite* whole = Sprite::fromFrame("ui_Full_hero_EXP_gauge.png");
    ASSERT_TRUE(gauge && whole);
    EXPECT_FLOAT_EQ(gauge->scaleX(), 1);
    // The share uses the experience after whole-number division: if 10 were needed, the hero has 2
    // and the gauge shows a fifth, not a quarter.
    EXPECT_NEAR(gauge->textureRect().width,
                whole->textureRect().width * static_cast<float>(needed / 4) / static_cast<float>(needed), 0.01f);
    EXPECT_FLOAT_EQ(gauge->textureRect().height, whole->textureRect().height);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The black box keeps the skill icons' band under the stats whether the hero has skills or not, in the first tutorial
// too: the card's stat rows, 80 for the skills and 4 x 6.
TEST_F(HeroPopup, AHeroCardKeepsTheSkillBandForAHeroWithoutSkills) {
    // The test is about a hero without skills, so this must hold before a card is measured.
    ASSERT_EQ(hero().info.getSkillCount(), 0);
    constexpr float kSmallRow = 24 - 4;
    constexpr float kLargeRow = 30 - 4;
    const struct {
        HeroCardMode mode;
        bool tutorial;
        float rowHeight;
    } cases[] = {{HeroCardMode::Manage, false, kSmallRow},
                 {HeroCardMode::Announcement, false, kLargeRow},
                 {HeroCardMode::Recruit, true, kSmallRow},
                 {HeroCardMode::Manage, true, kSmallRow}};
    for (const auto& [mode, tutorial, rowHeight] : cases) {
        SCOPED_TRACE(static_cast<int>(mode) * 10 + tutorial);
        // The flag is global, so it is raised just while the card is made and dropped at once;
        // otherwise it would reach the next case and the tests after it.
        g_bTutorial = tutorial;
        auto* card = UI_HeroCardInfo::allocUI_HeroCardInfo(mode, &hero().info, -1);
        g_bTutorial = false;
        g_GameScene->addChild(card);
        // It stays 0 when the card has no black box, which fails the check. The search takes
        // direct children alone, as pictures deeper in the card are not its own box.
        float height = 0;
        for (const Node* node : card->descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->parent() == card && sprite->pictureName().starts_with("blackblock"))
                height = sprite->worldBox().height;
        // The small rows make 4 x 20 + 80 + 24 = 184 units and the large ones 4 x 26 + 80 + 24 =
        // 208, before the screen's scale.
        EXPECT_NEAR(height, (4 * rowHeight + 80 + 4 * 6) * static_cast<float>(gfMultiply), 0.5f);
        card->removeFromParent();
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Below the castle level that the realm's settings ask, the first city's hero cannot be fired: the alert names the
// level and nothing is sent.
TEST_F(HeroPopup, AFirstCityWhoseCastleIsLowKeepsItsHero) {
    // The level is lowered in the realm's world, one below the level 2 that the alert names, and
    // then saved so that the restarted game starts from it.
    for (realm::Building& building :
         game.host().realm().world.accounts.front().kingdoms.front().cities.front().buildings)
        if (building.type == realm::building::Castle)
            building.level = 1;
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, game.host().realm().world));
    // The script goes through the menus as a player would. It expects the alert in place of the
    // question that asks to confirm the firing.
    game.play("restart\nenter-city\ntap-picture ui_basic_menu_1D_manage.png\n"
              "tap-picture ui_basic_menu_2D_herose.png\nuntil tTabTitleStatus\nwait 1\ntap tButtonTextFire\n"
              "until \"Your castle must reach level 2 first.\"\nexpect-no tConfirmMsg_Fire\nwait 1");
    // The whole record of sent commands is searched, after the script's last wait has given a late
    // one time to go out.
    for (std::size_t sent = 0; sent < game.sentCount(); ++sent)
        EXPECT_NE(game.sentCommand(sent), "hero.fire");
    EXPECT_TRUE(currentCity()->getFirstHeroOfCity() != nullptr);
}

} // namespace

namespace {

// The words, numbers and pictures that a node shows, in drawing order.
std::string shownBy(const Node& root) {
    // Text form of a node for comparing two of them: its size, then a line for each visible label,
    // number and picture. The marks # and [] keep the kinds apart, so a number drawn as plain text
    // makes a difference. Places and colours are not included, so equal strings do not prove an
    // equal layout.
    std::string shown = std::to_string(root.contentSize().width) + " x " + std::to_string(root.contentSize().height);
    for (const Node* node : root.descendants()) {
        if (!node->isVisibleInTree())
            continue;
        if (const auto* label = dynamic_cast<const TextLabel*>(node))
            shown += "\n" + label->text();
        else if (const auto* number = dynamic_cast<const AtlasLabel*>(node))
            shown += "\n#" + number->text();
        else if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            shown += "\n[" + sprite->pictureName() + "]";
    }
    return shown;
}

} // namespace

// Forms over plain numbers and wire rows build the rows and icons that the typed forms build.
TEST_F(HeroPopup, TheTroopEditorsFormsOverNumbersAndWireRowsShowWhatTheTypedFormsShow) {
    auto* page = UI_SetTroopsContents::allocUI_SetTroopsContents(500, 300, &hero(), 0);
    g_GameScene->addChild(page);
    const Row militia = baseTable().getSoldierTypeInfo(kMilitia);
    // Line mask and class come from the soldier table, and the wire row below repeats the same
    // five values in the same order: type, standing, assigned, line mask, class.
    const SoldierChoice choice{.type = kMilitia,
                               .standing = 20,
                               .assigned = 5,
                               .lineMask = militia.getUnsignedByte(SoldierCol::LineMask),
                               .soldierClass = militia.get<SoldierClass>(SoldierCol::Class)};
    const SFSArray row{Int(1), Int(20), Int(5), Int(choice.lineMask), Int(static_cast<int>(choice.soldierClass))};
    OM_HeroTroop* copy = page->lines()[0].get();
    // Both forms are compared once with the row's own type selected and once with another type
    // selected.
    for (const SoldierType selected : {kMilitia, kTwoPoints}) {
        using Unit = UI_SetTroopsContents_SoldierUnit;
        Unit* typed = Unit::allocUI_SetTroopsContents_SoldierUnit(page, 400, {}, selected, 10, copy, choice);
        Unit* numbered = Unit::allocUI_SetTroopsContents_SoldierUnit(page, 400.0, {}, static_cast<uint8_t>(selected),
                                                                     TouchPriority::ScrollList, 10, copy, nullptr,
                                                                     nullptr, 0, 0, &row, nullptr);
        EXPECT_EQ(shownBy(*numbered), shownBy(*typed));
        // The getters are compared too, since a wrong maximum or count need not show in the
        // drawing.
        EXPECT_EQ(std::tuple(numbered->getSoldierType(), numbered->getMaximum(), numbered->getCount()),
                  std::tuple(typed->getSoldierType(), typed->getMaximum(), typed->getCount()));
        // What the row had, less the count, stands idle.
        typed->setInitCount(3);
        // Both rows get the new count, so that the forms are compared after a change as well as
        // when fresh.
        numbered->setInitCount(3);
        EXPECT_EQ(shownBy(*numbered), shownBy(*typed));
    }

    // The icon of a line: the last number changes nothing.
    TroopCopies copies = makeTroopCopies(&hero());
    OM_HeroTroop troop;
    troop.soldierType = kThreePoints;
    troop.count = 9;
    auto* typedLines = UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(&hero(), 500, 300, &copies, 0, nullptr, {}, {});
    auto* numberedLines = UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(&hero(), 500, 300, &copies, 0, nullptr, {}, {});
    typedLines->resetSoldierIcon(&troop, 1);
    numberedLines->resetSoldierIcon(&troop, 1, 7);
    EXPECT_EQ(shownBy(*numberedLines), shownBy(*typedLines));
    // An untouched node must look different. Without this, two calls that both did nothing would
    // pass the comparison above.
    EXPECT_NE(shownBy(*numberedLines),
              shownBy(*UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(&hero(), 500, 300, &copies, 0, nullptr, {}, {})));

    auto* typedPane =
        UI_SetTroopsContents_Line::allocUI_SetTroopsContents_Line(&hero(), {500, 300}, &copies, 0, nullptr, {}, {});
    auto* numberedPane =
        UI_SetTroopsContents_Line::allocUI_SetTroopsContents_Line(&hero(), {500, 300}, &copies, 0, nullptr, {}, {});
    typedPane->resetSoldierIcon(&troop, 2);
    // The explicit byte types pick the form over plain numbers.
    numberedPane->resetSoldierIcon(&troop, uint8_t{2}, uint8_t{0});
    EXPECT_EQ(shownBy(*numberedPane), shownBy(*typedPane));
    page->removeFromParent();
}

// In the troop editor a line that holds soldiers has its minus button, which takes touches before the list's rows;
// a line without soldiers has none to press.
TEST_F(HeroPopup, AnEditedLineWithSoldiersHasItsMinusButton) {
    // The hero's own lines may hold soldiers, so all are emptied and the first is filled by hand;
    // that makes one minus button the right answer.
    TroopCopies copies = makeTroopCopies(&hero());
    for (auto& copy : copies) {
        copy->soldierType = SoldierType::None;
        copy->count = 0;
    }
    copies[0]->soldierType = kMilitia;
    copies[0]->count = 4;
    const auto* lines = UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(&hero(), 500, 300, &copies, 0, nullptr, {},
                                                                      MenuHandler{g_GameScene, [] {}});
    // The minus button is known by a picture somewhere inside it, so a button's own descendants
    // are searched as well.
    std::vector<const UI_Button*> shown;
    for (const Node* node : lines->descendants())
        if (const auto* button = dynamic_cast<const UI_Button*>(node); button && button->isVisible())
            for (const Node* part : button->descendants())
                if (const auto* sprite = dynamic_cast<const Sprite*>(part);
                    sprite && sprite->pictureName() == "Icon_box_Troop_subtractBtn.png")
                    shown.push_back(button);
    ASSERT_EQ(shown.size(), 1u) << "the first line's alone";
    // The touch priority belongs to the menu inside the button, not to the button, so the menu has
    // to be found first.
    for (const Node* part : shown.front()->descendants())
        if (const auto* menu = dynamic_cast<const ExMenu*>(part))
            EXPECT_EQ(menu->touchPriority(), TouchPriority::PopupButton);
}

// An offer's row built from its values at once is the row that the creator builds, and keeps them for a refresh.
TEST_F(HeroPopup, AnOffersRowBuiltFromItsValuesIsTheCreatorsRow) {
    OM_RecruitHeroOfCity* recruit = firstOffer();
    ASSERT_TRUE(recruit);
    const MenuHandler hire{g_GameScene, [] {}};
    UI_RecruitHeroUnit* made = UI_RecruitHeroUnit::allocUI_RecruitHeroUnit(recruit, 0, true, 380, g_GameScene, hire);
    // This row starts without an offer, page or handler and is then emptied, so everything it
    // shows later comes from setPage.
    UI_RecruitHeroUnit* built = UI_RecruitHeroUnit::allocUI_RecruitHeroUnit(nullptr, 0, false, 100, nullptr, {});
    built->removeAllChildren();
    built->setPage(recruit, 1, 380.0, g_GameScene, hire);
    EXPECT_EQ(shownBy(*built), shownBy(*made));
    // The refresh is given nothing but the offer, so width, page and handler must have been kept
    // from setPage for the two rows to stay alike.
    built->refresh(recruit);
    made->refresh(recruit);
    EXPECT_EQ(shownBy(*built), shownBy(*made));
}

// A hire's confirmation whose text is shorter than the hero's card is as high as the card wants: the card, hung 30
// under the top, ends no more than 14 below the dialog's bottom, above the Confirm button that the box puts there.
TEST_F(HeroPopup, AShortHireDialogIsAsHighAsItsCardWants) {
    OM_RecruitHeroOfCity* recruit = firstOffer();
    ASSERT_TRUE(recruit);
    UI_ChangePremiumHeroName* dialog = hireQuestion(recruit);
    // A named copy, so that the found iterator and end() in the check belong to the same list.
    const auto children = dialog->children();
    const auto card = std::ranges::find_if(children, [](Node* child) { return dynamic_cast<UI_HeroCardInfo*>(child); });
    ASSERT_NE(card, children.end());
    EXPECT_NEAR((*card)->position().y, dialog->contentHeight() - 30, 0.01f);
    // Measured in the dialog, whose bottom is 0: the card may hang down to -14, with 0.01 for
    // rounding.
    EXPECT_GE(bottomOf(*card), -14 - 0.01f);
}

// The hire's question has room for three lines of the 22-point font as this device draws it, and the column goes on
// 16 above that.
TEST_F(HeroPopup, AHireQuestionHasRoomForThreeLinesOfItsFont) {
    OM_RecruitHeroOfCity* recruit = firstOffer();
    ASSERT_TRUE(recruit);
    UI_ChangePremiumHeroName* dialog = hireQuestion(recruit);
    const ExLabelTTF* question = nullptr;
    // The question is an item of the column inside the dialog, hence the search two levels down.
    // It is known by its English opening words.
    for (Node* child : dialog->children())
        for (Node* item : child->children())
            if (auto* label = dynamic_cast<ExLabelTTF*>(item); label && label->text().starts_with("Hire "))
                question = label;
    ASSERT_TRUE(question);
    // The font height is measured while the game runs. If it were still 0, the next check would
    // ask for a label of no height.
    ASSERT_GT(g_nFontHeight_22, 0);
    EXPECT_FLOAT_EQ(question->contentHeight(), 3.0f * g_nFontHeight_22);
    EXPECT_FLOAT_EQ(bottomOf(question), 16);
}

// A wide screen's card keeps room under its information box for the price; a 4:3 screen's card has none, and its price
// and Hire button stand under the card, halfway down the room the row leaves there.
TEST(RecruitRows, ThePriceLineIsInTheCardOnAWideScreenAndUnderItOnA43One) {
    for (const auto& [size, under] : {std::pair{SurfaceSize{1280, 720}, false}, {SurfaceSize{1024, 768}, true}}) {
        SCOPED_TRACE(size.width);
        // The window's size is fixed when the game is made, so each round has a game of its own
        // and the test does without the fixture.
        HeadlessGame game({.size = size});
        game.play("enter-city\ntap-building 8\nuntil tButtonTextHire\ntap tButtonTextHire\n"
                  "until tTitleText_Recruit_NormalHero\nwait 1");
        int rows = 0;
        for (const Node* node : director().runningScene()->descendants()) {
            const auto* row = dynamic_cast<const UI_RecruitHeroUnit*>(node);
            const UI_HeroCardInfo* card = nullptr;
            // A node that is not a row gives an empty list here and is passed over below; for a
            // row, the first card inside it is taken.
            for (const Node* inner : row ? row->descendants() : std::vector<Node*>{})
                if (!card)
                    card = dynamic_cast<const UI_HeroCardInfo*>(inner);
            if (!card)
                continue;
            ++rows;
            // Both heights are compared in world coordinates, where a button under the card has
            // the smaller y.
            const float cardFoot = card->toWorld(card->portraitBounds().origin()).y;
            const float buttonTop = row->getFocusRecruitButtonPosition().y;
            EXPECT_EQ(buttonTop < cardFoot, under) << buttonTop << " against the card's foot " << cardFoot;
        }
        // The count shows that all three offers were checked and that the loop did not simply find
        // nothing.
        EXPECT_EQ(rows, 3);
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

// The troop editor's open row shows all six of its stats inside its own box, at both sizes of the window.
TEST(HeroPopupRow, TheOpenRowKeepsEveryStatInsideItsBox) {
    for (const SurfaceSize size : {SurfaceSize{1280, 720}, SurfaceSize{1024, 768}}) {
        HeadlessGame game({.size = size});
        // The tap on the class icon opens a row, and the Confirm caption tells that the page is
        // ready to be measured.
        game.play("enter-city\ntap-picture ui_basic_menu_1D_manage.png\ntap-picture ui_basic_menu_2D_herose.png\n"
                  "until tTabTitleStatus\ntap tTabTitleTroops\nuntil-shown ui_classnumber.png\ntap-picture "
                  "ui_classnumber.png\n"
                  "until tButtonTextConfirm");
        const UI_SetTroopsContents_SoldierUnit* open = nullptr;
        // A count control is what marks the open row, since the closed ones have none.
        for (const Node* node : g_GameScene->descendants())
            if (const auto* row = dynamic_cast<const UI_SetTroopsContents_SoldierUnit*>(node);
                row && row->countControl())
                open = row;
        ASSERT_NE(open, nullptr);
        const Rect row = open->worldBox();
        // Counts the labels and pictures that were measured, so that a row which drew next to
        // nothing cannot pass.
        int drawn = 0;
        for (const Node* node : open->descendants())
            if (node->isVisibleInTree() &&
                (dynamic_cast<const TextLabel*>(node) || dynamic_cast<const Sprite*>(node))) {
                const Rect box = node->worldBox();
                // Just the left and right edges are held to the row's box; the height is not
                // looked at.
                EXPECT_GE(box.x, row.x) << size.width;
                EXPECT_LE(box.x + box.width, row.x + row.width) << size.width;
                ++drawn;
            }
        EXPECT_GT(drawn, 12);
    }
}

// The open row's gauge gives the maximum times its value, rounded half up; its number field gives what was typed, up
// to the maximum, and moves the gauge there; the line takes the count.
TEST_F(HeroPopup, TheOpenRowsGaugeAndFieldApplyTheirCountToTheLine) {
    auto* page = UI_SetTroopsContents::allocUI_SetTroopsContents(500, 300, &hero(), 0);
    g_GameScene->addChild(page);
    const Row militia = baseTable().getSoldierTypeInfo(kMilitia);
    // The rows below are given their maximum as an argument, 7 and then 120, so it is not the 60
    // that standing and assigned add up to.
    const SoldierChoice choice{.type = kMilitia,
                               .standing = 50,
                               .assigned = 10,
                               .lineMask = militia.getUnsignedByte(SoldierCol::LineMask),
                               .soldierClass = militia.get<SoldierClass>(SoldierCol::Class)};
    // The rows write to this copy, which belongs to the page, so the page must outlive them.
    OM_HeroTroop* copy = page->lines()[0].get();
    using Unit = UI_SetTroopsContents_SoldierUnit;

    Unit* seven = Unit::allocUI_SetTroopsContents_SoldierUnit(page, 400, {}, kMilitia, 7, copy, choice);
    page->addChild(seven);
    // With a maximum of 7, a gauge at 0.5 means 3.5 and gives 4, 0.07 means 0.49 and gives 0, and
    // 1.0 gives all 7.
    for (const auto& [value, count] : {std::pair{0.5, 4}, {0.07, 0}, {1.0, 7}}) {
        seven->observeValueForKeyPath(value);
        EXPECT_EQ(seven->getCount(), count) << value;
        // The line changes as soon as the gauge moves, without a confirmation.
        EXPECT_EQ(copy->count, count) << value;
    }

    Unit* row = Unit::allocUI_SetTroopsContents_SoldierUnit(page, 400, {}, kMilitia, 120, copy, choice);
    page->addChild(row);
    UI_TextField* field = row->countControl()->field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(row->getUIView(), field->getUIView());
    // With a maximum of 120, a typed 9999 is cut to 120 and the gauge stands at 1; 30 puts it at
    // 0.25, and 0 empties the line and the gauge.
    for (const auto& [typed, count] : {std::pair{"9999", 120}, {"30", 30}, {"0", 0}}) {
        // The text has to be in the field before the row is told of the change, because the call
        // passes the field and not the number.
        field->setTextFieldText(typed);
        row->changedTextField(field);
        EXPECT_EQ(row->getCount(), count) << typed;
        EXPECT_EQ(copy->count, count) << typed;
        EXPECT_DOUBLE_EQ(row->countControl()->slider()->getValue(), count / 120.0) << typed;
    }
    page->removeFromParent();
}
