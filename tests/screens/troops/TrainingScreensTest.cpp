// The training screens against the practice kingdom: what a count may be, what the player lacks, what a type needs.
#include "engine/AtlasLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/GameScene.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"
#include "screens/troops/UI_FullPopupManageTroops.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Checks the count control, the training and hospital screens and the dismissal preview against a
// freshly entered city. The tests change the current city's stock, rows or records first and build
// the screen afterwards, because the figures on it are worked out from that state. Two bounds run
// through them: the maximum, up to which the slider reaches, and the limit, which is what Max
// selects. The results are read from the controls or by searching their child nodes for texts and
// pictures.
constexpr int kArcher = 2;

class TrainingScreens : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // Finds the building by its type at each call, so it depends on the type field that the
    // hospital test changes for a while.
    OM_BuildingOfCity* barracks() const { return currentCity()->getBuilding(BuildingType::Barrack); }
    static Row archer() { return baseTable().getSoldierTypeInfo(kArcher); }

    // Builds the count screen for one soldier row at the barracks. Tests pass 9999 as initMax so
    // that the city's own bounds decide and not this one.
    UI_CountControlContentForTrainingSoldier* countFor(Row soldier, int initMax) const {
        return UI_CountControlContentForTrainingSoldier::allocUI_CountControlContentForTrainingSoldier(
            soldier, barracks(), false, initMax);
    }

    HeadlessGame game;
};

TEST_F(TrainingScreens, TheCountStaysBetweenOneAndTheMaximumWhateverIsTyped) {
    CountControl* control = CountControl::allocCountControl({.maximum = 40, .limit = 25, .count = 1});
    // Slider values are fractions of the maximum 40, not of the limit 25. 0.4999 * 40 = 19.996
    // must give 20, so the product is rounded and not cut off; 0 is raised to 1, and 2 is held at
    // 40.
    const std::pair<double, int> slides[]{{0, 1}, {0.5, 20}, {0.4999, 20}, {1, 40}, {2, 40}};
    for (const auto& [value, count] : slides) {
        control->sliderMoved(value);
        EXPECT_EQ(control->count(), count) << value;
    }
    control->selectMax();
    EXPECT_EQ(control->count(), 25) << "Max gives the limit, not the maximum";
    EXPECT_DOUBLE_EQ(control->limitFraction(), 25.0 / 40);

    // With a maximum of 0 there is no count to type, so the control has no input field, and code
    // that uses field() must allow for null.
    CountControl* none = CountControl::allocCountControl({.maximum = 0, .limit = 0, .count = 1});
    EXPECT_EQ(none->field(), nullptr) << "nothing can be chosen";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(TrainingScreens, ShortResourcesAreListedForJewelsButTheSupplyNeverIs) {
    // Wood may be passed over as a cap only while the realm sells missing resources for jewels, so
    // a price of at least 1 is required before the rest means anything.
    ASSERT_GE(baseTable().getResource2Jewel(Resource::Gold, 1), 1) << "the realm sells what is missing";
    // Adding the negated stock brings the wood to exactly 0, whatever the practice kingdom starts
    // with.
    currentCity()->addResourceQty(Resource::Wood, -currentCity()->getResourceQty(Resource::Wood));
    UI_CountControlContentForTrainingSoldier* content = countFor(archer(), 9999);
    // Wood that jewels can buy does not cap the count; the city's room does.
    const int room = currentCity()->getResourceQty(Resource::HumanSupply);
    EXPECT_EQ(content->getMaximum(), static_cast<unsigned>(room));
    // The limit counts what the stock can pay for now, and without wood that is no archer at all.
    EXPECT_EQ(content->getLimit(), 0);

    // The list of missing costs is global, so it is emptied first; what is found below then comes
    // from this check alone.
    cleanNotEnoughCost();
    EXPECT_EQ(content->checkMissingResource(), kResourcesMissing);
    ASSERT_TRUE(g_pNotEnoughCostHeader);
    EXPECT_NE(g_pNotEnoughCostHeader->getNotEnoughCostNodeWithResourceType(static_cast<int>(Resource::Wood)), nullptr);
    EXPECT_EQ(g_pNotEnoughCostHeader->getNotEnoughCostNodeWithResourceType(static_cast<int>(Resource::HumanSupply)),
              nullptr)
        << "room cannot be bought";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(TrainingScreens, ALandsOwnRequiredLevelCountsOnlyWhereTheRowReachesIt) {
    // Zeros are appended until the row has Class + 2 columns, which still ends before the land
    // columns. The second row grows from it to RequiredLevelLand2 + 5 columns, so the two differ
    // only in whether those columns exist.
    SFSArray shortRow = *archer().array();
    while (shortRow.size() < SoldierCol::Class + 2)
        shortRow.addInt(0);
    SFSArray longRow = shortRow;
    while (longRow.size() < SoldierCol::RequiredLevelLand2 + 5)
        longRow.addInt(0);
    // The padding must come first, since this column has to exist before it is set. For land 2 the
    // offset is 1, and the 6 is what the first check below expects.
    longRow.set(SoldierCol::RequiredLevelLand2 + 1, Byte(6)); // the second land's column
    // The archer's ordinary required level, which is the answer both for the home land and for a
    // row that is too short.
    const int own = archer().getUnsignedByte(SoldierCol::RequiredLevel);

    EXPECT_EQ(UI_TrainingSoldierInfoUnit::requiredLevelOf(longRow, 2), 6);
    EXPECT_EQ(UI_TrainingSoldierInfoUnit::requiredLevelOf(shortRow, 2), own) << "the row has no column for land 2";
    EXPECT_EQ(UI_TrainingSoldierInfoUnit::requiredLevelOf(longRow, 0), own) << "the home land uses its own column";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(TrainingScreens, WhyATypeCannotBeTrainedNamesEveryReasonOnItsOwnLine) {
    OM_City& city = *currentCity();
    // An empty message means that the type can be trained. This is checked before the city is
    // changed, so that the later text is known to come from the changes.
    EXPECT_EQ(UI_TrainingSoldierInfoUnit::getTrainingErrorMessage(archer(), barracks()), "");
    // Fill every bed of the villages, and take the stone that jewels cannot buy without a price for gold.
    city.addResourceQty(Resource::Gold, -city.getResourceQty(Resource::Gold));
    SFSArray hungry = *archer().array();
    // One soldier now needs one more than all the room there is: with room for 50 the weight
    // becomes 51, so not even a single one fits.
    hungry.set(SoldierCol::SupplyWeight, Int(city.getResourceQty(Resource::HumanSupply) + 1));
    // The whole message is compared, so a further line about the missing gold would make the check
    // fail.
    const std::string text = UI_TrainingSoldierInfoUnit::getTrainingErrorMessage(hungry, barracks());
    EXPECT_EQ(text, getStringForIPhone_DBFirst("tST_20150519_002")) << "gold is bought with jewels here";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(TrainingScreens, AHospitalWithoutWoundedListsNothingAndSaysSo) {
    OM_City& city = *currentCity();
    ASSERT_TRUE(city.soldiers);
    // The wounded of all types are cleared, because a single one would give the hospital something
    // to list.
    for (OM_SoldierOfCity& soldier : *city.soldiers)
        soldier.wounded = 0;
    // The record is kept in a variable because its type is about to change, and a search for the
    // barracks would no longer match it when the type is put back.
    OM_BuildingOfCity* barracksRecord = barracks();
    barracksRecord->type = BuildingType::Hospital; // the popup asks only the type
    auto* popup =
        UI_FullPopupTrainingSoldier::allocUI_FullPopupTrainingSoldier(barracksRecord, g_GameScene, {}, {}, {}, {}, {});
    ASSERT_NE(popup, nullptr);
    // The text must stand in a label that is visible itself; a hidden one with the same words does
    // not count.
    bool said = false;
    for (Node* node : popup->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node))
            said |= label->isVisible() && label->text() == getStringForIPhone("tWarningMsg_NoWounded");
    EXPECT_TRUE(said);
    EXPECT_FALSE(popup->getInfoUnit()->getSoldierTypeInfo()) << "the panel shows no type";
    barracksRecord->type = BuildingType::Barrack;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The result is null for a missing building, so whoever opens this popup has to check it before
// use.
TEST_F(TrainingScreens, WithoutABuildingThePopupIsNotMade) {
    EXPECT_EQ(UI_FullPopupTrainingSoldier::allocUI_FullPopupTrainingSoldier(nullptr, g_GameScene, {}, {}, {}, {}, {}),
              nullptr);
}

TEST_F(TrainingScreens, ALimitShortOfTheMaximumIsMarkedTwiceAndMaxAlwaysMovesTheThumbThere) {
    // Counts the red arrows anywhere below a node; each comparison adds 1 for a match and 0
    // otherwise.
    const auto arrows = [](const Node* control) {
        int count = 0;
        for (const Node* node : control->descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node))
                count += sprite->pictureName() == "timedungeon_redarrow.png";
        return count;
    };
    // Counts the runs of the callback, which holds a reference to this variable; it therefore has
    // to outlive the use of the control.
    int told = 0;
    CountControl* control =
        CountControl::allocCountControl({.maximum = 40, .limit = 25, .count = 25, .afterMax = [&told] { ++told; }});
    EXPECT_EQ(arrows(control), 2) << "beside the Max caption and on the slider";
    // A limit equal to the maximum leaves nothing to point out, so no arrow is drawn.
    EXPECT_EQ(arrows(CountControl::allocCountControl({.maximum = 40, .limit = 40, .count = 1})), 0);
    // The training screen marks a short limit beside the soldier's name in place of beside Max.
    currentCity()->addResourceQty(Resource::Wood, -currentCity()->getResourceQty(Resource::Wood));
    UI_CountControlContentForTrainingSoldier* training = countFor(archer(), 9999);
    // The arrows below depend on a limit short of the maximum, so that is made sure of first. The
    // cast keeps the comparison between signed numbers.
    ASSERT_LT(training->getLimit(), static_cast<int>(training->getMaximum()));
    EXPECT_EQ(arrows(training), 2) << "beside the name and on the slider";

    // The count is at the limit already while the thumb stands elsewhere.
    control->slider()->setValue(0.1);
    // Max must act even though the count does not change: the thumb goes from 0.1 to 25 / 40 =
    // 0.625 and the callback runs once.
    control->selectMax();
    EXPECT_EQ(control->count(), 25);
    EXPECT_DOUBLE_EQ(control->slider()->getValue(), 25.0 / 40);
    EXPECT_EQ(told, 1);
}

// The archer's class mark stands before his name; the mark of a short stock goes between the two, hiding neither.
TEST_F(TrainingScreens, AShortLimitIsMarkedBetweenTheClassMarkAndTheName) {
    currentCity()->addResourceQty(Resource::Wood, -currentCity()->getResourceQty(Resource::Wood));
    UI_CountControlContentForTrainingSoldier* training = countFor(archer(), 9999);
    ASSERT_LT(training->getLimit(), static_cast<int>(training->getMaximum()));
    const Node* arrow = nullptr;
    const Node* classMark = nullptr;
    const Node* name = nullptr;
    // Only direct children are searched. As siblings they share one parent's coordinates, so their
    // edges can be compared directly.
    for (Node* child : training->children()) {
        if (const auto* label = dynamic_cast<const TextLabel*>(child)) {
            if (label->text() == baseTable().getSoldierTypeText(kArcher))
                name = label;
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(child)) {
            if (sprite->pictureName() == "timedungeon_redarrow.png")
                arrow = sprite;
            else if (sprite->pictureName().ends_with("_soldier_class.png"))
                classMark = sprite;
        }
    }
    // All three must be found before their edges are read, since each pointer starts out null.
    ASSERT_TRUE(arrow && classMark && name);
    EXPECT_GE(leftOf(arrow), rightOf(classMark));
    EXPECT_LE(rightOf(arrow), leftOf(name));
    // The vertical middles of arrow and name may differ by half a unit, which leaves room for
    // rounding in the layout.
    EXPECT_NEAR((bottomOf(arrow) + topOf(arrow)) / 2, (bottomOf(name) + topOf(name)) / 2, 0.5f);
}

TEST_F(TrainingScreens, ADismissalPreviewShowsTheReducedSupplyInYellow) {
    // Opens the troops popup by tapping the menu pictures as a player would, with waits so that
    // each screen is there before the next step.
    game.play(
        "tap-picture ui_basic_menu_1D_manage.png \n wait 0.5 \n tap-picture ui_basic_menu_2D_troop.png \n wait 1");
    auto* popup = dynamic_cast<UI_FullPopupManageTroops*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(popup);
    const std::vector<UI_SoldierUnitForTransfer*> rows = popup->rows();
    ASSERT_FALSE(rows.empty());
    UI_SoldierUnitForTransfer* row = rows.front();
    // Searches the popup anew at each call, so the same helper shows the state before and after a
    // change.
    const auto yellowTexts = [popup] {
        std::vector<std::string> texts;
        for (const Node* node : popup->descendants())
            if (const auto* label = dynamic_cast<const AtlasLabel*>(node);
                label && label->color() == Color3B{255, 255, 0})
                texts.push_back(label->text());
        return texts;
    };
    // The row only holds the chosen count; the popup must then be told through resetSoldierLimit
    // to bring its totals up to date.
    row->resetInitCount(1);
    popup->resetSoldierLimit(row);
    // One dismissed soldier frees his own weight: a supply of 100 and a weight of 2 would give a
    // text that starts with 98. Only the start is compared, so more may follow the number.
    const int left = currentCity()->getSoldierSupplyCount() - row->getSupplyWeight();
    EXPECT_THAT(yellowTexts(), testing::Contains(testing::StartsWith(std::to_string(left))));

    // Back at 0 there is nothing to preview, and the yellow has to go again.
    row->resetInitCount(0);
    popup->resetSoldierLimit(row);
    EXPECT_THAT(yellowTexts(), IsEmpty());
}

} // namespace
