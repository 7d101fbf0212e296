/*
 * Checks the equipment screens of a headless game: stat lists, sale prices, the blacksmith's shop
 * and inventory, and the synthesis of pieces. Some tests call the builders directly and inspect
 * the nodes or lines that they return, while others tap through the real screens by script. The
 * city's own data and the installed tables are changed in place to reach the edge cases, so such a
 * change has to come before the call that reads it. Tests that must prove that nothing was sent
 * note the number of sent commands first and search from there.
 */
#include "engine/Director.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/Translations.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/GameScene.h"
#include "screens/equipment/UI_FullPopupBlacksmith.h"
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/costs/UI_OwnedMagicStone.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the lines, so the ElementsAre checks below fix the order of the stats as well
// as their choice.
std::vector<std::string> namesOf(const std::vector<EquipStatLine>& lines) {
    std::vector<std::string> names;
    for (const EquipStatLine& line : lines)
        names.emplace_back(line.name);
    return names;
}

// The piece belongs to the test and is not put into the city's list. Its type of 100 is the one
// whose price the sale test looks up.
std::unique_ptr<OM_Equipment> pieceWithStats(HeroStats stats, bool identified = true) {
    auto piece = std::make_unique<OM_Equipment>();
    piece->id = 7;
    piece->type = 100;
    piece->identified = identified;
    piece->stats = stats;
    return piece;
}

// Returns the first piece of the type in the city's own list, or null if there is none, so callers
// assert it. The pointer refers into that list and must not be used once the piece is deleted
// there.
OM_Equipment* pieceOfType(int type) {
    for (OM_Equipment& piece : *currentCity()->equipment)
        if (piece.type == type)
            return &piece;
    return nullptr;
}

// Looks from the given index onwards, so that commands sent before the step under test do not
// count. The command's name alone is compared.
bool wasSent(const HeadlessGame& game, std::size_t from, std::string_view command) {
    for (std::size_t index = from; index < game.sentCount(); ++index)
        if (game.sentCommand(index) == command)
            return true;
    return false;
}

struct EquipmentScreens : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }
};

TEST_F(EquipmentScreens, StatListsShowAtMostTwoStatsAndCompareAllFive) {
    const auto owned = pieceWithStats({.atk = 30, .def = 0, .mag = 12, .pol = 5, .spd = 0});
    const OM_Equipment& candidate = *owned;
    // Without a third argument at most two stats above 0 are listed: ATK 30 and MAG 12, so POL 5
    // is dropped. The flag puts the level in front and does not use up one of the two places.
    EXPECT_THAT(namesOf(UI_EquipmentCommon::setEquipStatInfo(&candidate, true)), ElementsAre("LV", "ATK", "MAG"));
    EXPECT_THAT(namesOf(UI_EquipmentCommon::setEquipStatInfo(&candidate, false)), ElementsAre("ATK", "MAG"));
    // A null third argument is not the same as leaving it out: it asks for a comparison with
    // nothing worn, which lifts the limit of two, and POL appears.
    EXPECT_THAT(namesOf(UI_EquipmentCommon::setEquipStatInfo(&candidate, true, nullptr)),
                ElementsAre("LV", "ATK", "MAG", "POL"));

    // A stat that the worn piece has is listed even at 0, and what the candidate lacks shows as a loss.
    const auto worn = pieceWithStats({.atk = 10, .def = 20});
    // ATK is 30 against 10, a gain of 20, and DEF is 0 against 20, a loss of 20. SPD is 0 on both
    // pieces and is therefore left out even here.
    const std::vector<EquipStatLine> compared = UI_EquipmentCommon::setEquipStatInfo(&candidate, false, worn.get());
    ASSERT_THAT(namesOf(compared), ElementsAre("ATK", "DEF", "MAG", "POL"));
    EXPECT_EQ(compared[0].difference, 20);
    EXPECT_EQ(compared[1].value, 0);
    EXPECT_EQ(compared[1].difference, -20);
    // Against itself each stat is all that would be lost.
    for (const EquipStatLine& line : UI_EquipmentCommon::setEquipStatInfo(&candidate, false, &candidate))
        EXPECT_EQ(line.difference, -line.value) << line.name;

    // An unidentified piece must not give its stats away: ATK 30 is set, but the level is all that
    // is listed.
    const auto hidden = pieceWithStats({.atk = 30}, false);
    EXPECT_THAT(namesOf(UI_EquipmentCommon::setEquipStatInfo(hidden.get(), true)), ElementsAre("LV"));
}

TEST_F(EquipmentScreens, TheSaleValueIsTheTypesPriceByGradeAndATenthUnidentified) {
    // Each row holds a grade and its percentage of the type's price. The figures are installed
    // here so that the cases do not depend on the game's own table.
    installTable(Table::BaseEquipmentGrade, {{0, 100}, {1, 35}, {2, 10}});
    const int price = baseTable().getEquipmentPriceWithType(100);
    // The unidentified piece has grade 1 on purpose: at a price of 1000 it would bring 350 if its
    // grade counted, but it must bring 100.
    const struct {
        bool identified;
        int grade, percent;
    } cases[] = {{false, 1, 10}, {true, 0, 100}, {true, 1, 35}, {true, 2, 10}};
    for (const auto& c : cases) {
        const auto piece = pieceWithStats({});
        piece->identified = c.identified;
        piece->grade = c.grade;
        EXPECT_EQ(UI_EquipmentCommon::getSalePrice(*piece), price * c.percent / 100) << c.grade << c.identified;
    }
}

TEST_F(EquipmentScreens, AMagicStoneWithoutSlotRowsCannotBeExpandedEvenWithNoSlots) {
    constexpr int kStoneWithoutRows = 987;
    // Both conditions are asserted first, because the test is about a stone that has neither slot
    // rows nor slots. Should the tables ever gain rows for this number, the test stops here
    // instead of passing for another reason.
    ASSERT_FALSE(baseTable().getItemSlotInfo(kStoneWithoutRows));
    ASSERT_LT(g_Country->getItemSlotCount(kStoneWithoutRows), 1);
    UI_OwnedMagicStone* stone = UI_OwnedMagicStone::allocUI_OwnedMagicStone(kStoneWithoutRows);
    ASSERT_TRUE(stone->getExpandButton());
    EXPECT_FALSE(stone->getExpandButton()->isEnabled());
}

// The expand button stands the gauge box's width and a gap from the widget's left, a little over the gauge's end.
TEST_F(EquipmentScreens, AMagicStonesExpandButtonMeetsTheGaugesEnd) {
    const UI_Button* expand = UI_OwnedMagicStone::allocUI_OwnedMagicStone(987)->getExpandButton();
    ASSERT_TRUE(expand);
    EXPECT_FLOAT_EQ(leftOf(expand), 150 + 8);
    EXPECT_FLOAT_EQ(expand->position().y, 25);
}

TEST_F(EquipmentScreens, ABonusWhoseTextHasNotComeIsLeftOut) {
    OM_Equipment* sword = pieceOfType(100);
    ASSERT_TRUE(sword && sword->bonuses);
    Node* parent = makeNode();
    // The same bonuses first give a height above 0 while their text is there. This shows that the
    // 0 further down comes from the emptied text table and not from a sword without bonuses.
    EXPECT_GT(UI_EquipmentCommon::addEquipSkillDesc(parent, sword->bonuses.get(), 300, {}), 0);
    installTable(Table::TextEquipmentBonusType, {});
    Node* bare = makeNode();
    EXPECT_EQ(UI_EquipmentCommon::addEquipSkillDesc(bare, sword->bonuses.get(), 300, {}), 0);
    EXPECT_THAT(bare->children(), IsEmpty());
}

TEST_F(EquipmentScreens, TheInventoryGridNeverHasMoreBoxesThanTheInventoryCanHold) {
    // Counts the icon boxes among the grid's direct children, so other nodes in the grid do not
    // matter.
    const auto boxesOf = [](const Node* grid) {
        return std::ranges::count_if(grid->children(),
                                     [](Node* node) { return dynamic_cast<UI_EquipmentIcon*>(node); });
    };
    currentCity()->equipmentCapacity = 6;
    EXPECT_EQ(boxesOf(UI_EquipmentsBoxListForInven::allocUI_EquipmentsBoxListForInven(4, {})), 6);
    // A capacity beyond the setting must not be followed: the setting caps the number of boxes,
    // which also bounds the nodes that are built.
    currentCity()->equipmentCapacity = 100000;
    EXPECT_EQ(boxesOf(UI_EquipmentsBoxListForInven::allocUI_EquipmentsBoxListForInven(4, {})),
              setting(Setting::MaxEquipmentInventory));
}

TEST_F(EquipmentScreens, WithoutHeroesTheEquippedListIsOnlyTheWarningFromTheLeft) {
    // Empties the list but keeps the object, so the screen meets a city with no heroes and not one
    // without a hero list.
    currentCity()->heroes->freeList();
    const Size pane{400, 300};
    const UI_EquippedList* list = UI_EquippedList::allocUI_EquippedList(pane, {});
    ASSERT_EQ(list->children().size(), 1U);
    const auto* warning = dynamic_cast<const TextLabel*>(list->children().front());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->alignment(), TextAlignment::Left);
    EXPECT_EQ(warning->contentWidth(), pane.width);
    // The list keeps the full size of its pane although it holds just one label.
    EXPECT_EQ(list->contentSize(), pane);
}

TEST_F(EquipmentScreens, AFullInventoryOrAnEmptyPurseStopsAPurchaseBeforeItIsSent) {
    auto* contents = UI_BlacksmithEquipShopContents::allocUI_BlacksmithEquipShopContents(500);
    place(g_GameScene, contents, kAnchorBottomLeft, {});
    OM_City* city = currentCity();
    const std::size_t before = game.sentCount();

    // The capacity is set to exactly the number of pieces held, the smallest case of a full
    // inventory. The message is closed again so that it does not stand in the way of the next one.
    city->equipmentCapacity = city->getInventoryEquipmentCount();
    contents->buyEquipment(100);
    game.play("expect tErrorMsg_25 \n tap tButtonTextClose");
    EXPECT_FALSE(wasSent(game, before, "equip.buy"));

    city->equipmentCapacity = 20;
    // Leaves the city one gold short: at a price of 1000 and 300 in hand it adds 699, making 999.
    // The amount is negative if the city holds more. The capacity was raised just before, so that
    // the purchase fails for the gold and not for the room.
    city->addResourceQty(Resource::Gold,
                         baseTable().getEquipmentPriceWithType(100) - 1 - city->getResourceQty(Resource::Gold));
    contents->buyEquipment(100);
    game.play("expect tErrorMsg_900000 \n tap tButtonTextClose");
    EXPECT_FALSE(wasSent(game, before, "equip.buy"));
}

TEST_F(EquipmentScreens, SynthesisListsPiecesOfTheSameStepAndLetsGoOfAMaterialThatIsGone) {
    OM_Equipment* target = pieceOfType(100);
    OM_Equipment* material = pieceOfType(201);
    ASSERT_TRUE(target && material);
    g_GameScene->showFullPopupSynthesisEquip(target);
    game.play("until tTitleTextEquipSynthesis \n expect \"Leather Cuirass\" \n expect-no \"Padded Jerkin\"");
    auto* popup = dynamic_cast<UI_FullPopupSynthesisEquip*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(popup);
    // Without a material there is no chance of success; the ratio appears once a material is
    // selected.
    EXPECT_EQ(popup->getSuccessRatio(), 0);

    game.play("tap-row \"Leather Cuirass\" tButtonTextSelectMaterailForEquipSynthesis \n wait 1");
    // The ratio is 100 less the decrease that the table gives for this pair. It is worked out
    // while the material still exists, as the lookup reads the piece itself.
    EXPECT_EQ(popup->getSuccessRatio(), 100 - baseTable().getDecreaseRatioForSynthesis(target, material));
    EXPECT_GT(popup->getSuccessRatio(), 0);

    // The piece goes, as an answer can take it: the ratio and the start button no longer lean on it.
    const std::size_t before = game.sentCount();
    currentCity()->deleteEquipmentOfCity(material->id);
    EXPECT_EQ(popup->getSuccessRatio(), 0);
    game.play("tap tButtonTextStartEquipSynthesis \n wait 0.5 \n expect-no tButtonTextStartEquipSynthesisForConfirm");
    // Tapping start brought up no confirmation, and no synthesis command left the game either, so
    // the missing material was not sent by another way.
    EXPECT_FALSE(wasSent(game, before, "equip.synthesis"));

    // Without its target the popup closes, and the workshop opens with nothing in focus.
    currentCity()->deleteEquipmentOfCity(target->id);
    popup->refreshSynthesisEquip();
    game.play("until tTitleTextIntensifyEquipments");
    // Faults gathered along the way would otherwise go unnoticed, since the deleted pieces could
    // cause some without changing what is on the screen.
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The pieces offered as material stand in the middle of the list, as wide on the left as on the right.
TEST_F(EquipmentScreens, SynthesisCandidatesStandInTheMiddleOfTheList) {
    OM_Equipment* target = pieceOfType(100);
    ASSERT_TRUE(target);
    g_GameScene->showFullPopupSynthesisEquip(target);
    game.play("until tTitleTextEquipSynthesis \n until \"Leather Cuirass\"");
    const UI_FullPopup* popup = g_GameScene->getUIFullPopup();
    ASSERT_TRUE(popup);
    const Node* row = nullptr;
    // Finds the label by the start of its text and climbs to the ancestor that sits directly in
    // the scroll layer. That ancestor is the whole row, whose centre matters here, and not the
    // label's. The first row found is kept.
    for (const Node* node : popup->descendants())
        if (const auto* label = dynamic_cast<const ExLabelTTF*>(node);
            label && label->text().starts_with("Leather Cuirass"))
            for (const Node* up = label; up->parent() && !row; up = up->parent())
                if (dynamic_cast<const ExClippingScrollLayer*>(up->parent()))
                    row = up;
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->worldBox().centre().x, popup->frameNode()->worldBox().centre().x, 1);
}

// On either screen the information popup of a piece on sale and of an owned piece, and the close button on its
// corner, stay on the screen.
class BlacksmithInfoPopup : public testing::TestWithParam<SurfaceSize> {
protected:
    // The surface size comes from the test's parameter and is fixed when the fixture is built,
    // before the body runs its script.
    HeadlessGame game{{.size = GetParam()}};
};

TEST_P(BlacksmithInfoPopup, StaysOnTheScreenWithItsCloseButton) {
    game.play(
        "enter-city \n tap-building 13 \n tap tButtonTextEquipmentShop \n until tTitleTextEquipments \n wait 0.5");
    const float screenWidth = windowSize().width;
    for (const char* box : {"Equipment icon_100.png", "Equipment icon_300.png"}) {
        SCOPED_TRACE(box);
        game.play(std::string("tap-picture \"") + box + "\" \n wait 0.5");
        const UI_EquipmentInfoPopup* info = nullptr;
        // Searched anew for each box, as the tap may have changed which popup is shown. Hidden
        // popups are passed over so that an old one is not measured.
        for (Node* node : g_GameScene->descendants())
            if (auto* found = dynamic_cast<UI_EquipmentInfoPopup*>(node); found && found->isVisible())
                info = found;
        ASSERT_TRUE(info);
        EXPECT_GE(info->toWorld({}).x, 0);
        // The close button reaches past the popup's right edge, so its overhang is added before
        // the corner is turned into world coordinates. Checking the popup's own width alone would
        // miss a button cut off by the screen.
        EXPECT_LE(info->toWorld({info->contentWidth() + UI_EquipmentInfoPopup::kCloseOverhang, 0}).x, screenWidth);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The popup of a piece opens over the other pane, so that the box it tells of stays in sight: a ware's over the
// inventory, an owned piece's over the wares.
TEST_P(BlacksmithInfoPopup, OpensOverTheOtherPane) {
    game.play(
        "enter-city \n tap-building 13 \n tap tButtonTextEquipmentShop \n until tTitleTextEquipments \n wait 0.5");
    const UI_BlacksmithShopListContents* wares = nullptr;
    const UI_BlacksmithInvenListContents* inventory = nullptr;
    for (Node* node : g_GameScene->descendants()) {
        // Both panes are picked out by type in one pass, and the assertion after the loop guards
        // the pointers used later.
        if (auto* found = dynamic_cast<UI_BlacksmithShopListContents*>(node))
            wares = found;
        if (auto* found = dynamic_cast<UI_BlacksmithInvenListContents*>(node))
            inventory = found;
    }
    ASSERT_TRUE(wares && inventory);
    int seen = 0;
    for (const char* box : {"\"Equipment icon_100.png\" beside \"Wares\"", "\"Equipment icon_300.png\""}) {
        SCOPED_TRACE(box);
        game.play(std::string("tap-picture ") + box + " \n wait 0.5");
        const UI_EquipmentInfoPopup* info = nullptr;
        for (Node* node : g_GameScene->descendants())
            if (auto* found = dynamic_cast<UI_EquipmentInfoPopup*>(node); found && found->isVisible())
                info = found;
        ASSERT_TRUE(info);
        const float middle = info->worldBox().centre().x;
        // An owned piece has equipment info and its popup belongs over the wares; a ware has none
        // and belongs over the inventory. The popup's middle is compared, so its edges may still
        // reach into the other pane.
        const Rect under = info->getEquipmentInfo() ? wares->worldBox() : inventory->worldBox();
        EXPECT_GT(middle, under.x);
        EXPECT_LT(middle, under.right());
        // Bit 1 stands for an owned piece and bit 2 for a ware. Only if both kinds came up is the
        // sum 3; without this, two popups of the same kind would pass.
        seen |= info->getEquipmentInfo() ? 1 : 2;
    }
    EXPECT_EQ(seen, 3) << "a ware and an owned piece";
}

// Runs both tests of the fixture on a wide and on a narrower surface, four runs in all.
INSTANTIATE_TEST_SUITE_P(Screens, BlacksmithInfoPopup, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

// The category lists of the blacksmith and of the equipment popup begin with the word the market's filters use for
// no filter, in the player's language, before the categories' own names.
TEST(EquipmentCategories, TheFirstChoiceSaysAllInThePlayersLanguage) {
    for (const auto& [language, all, weapons] :
         {std::tuple{"en", "All", "Weapon"}, std::tuple{"ko", "전체", "무기"}, std::tuple{"ja", "すべて", "武器"}}) {
        // A new game is started for each language and is gone at the end of the pass, before the
        // next one is built, so no texts are carried over.
        HeadlessGame game({.language = languageNumbered(language)});
        game.play("enter-city");
        const std::vector<std::string> choices = equipmentCategoryChoices();
        // The size is asserted before the entries are read: one entry for no filter and five
        // categories.
        ASSERT_EQ(choices.size(), 6U) << language;
        EXPECT_EQ(choices[0], all) << language;
        EXPECT_EQ(choices[1], weapons) << language;
    }
}

} // namespace
