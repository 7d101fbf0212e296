// The cost block of the upgrade confirmation: its lines of costs and its height, which places the building's name.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/buildings/construction/UI_ConfirmUpgradeContent.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/shared/costs/BuildingCosts.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kLine = 42;
constexpr float kCell = 34;
constexpr float kMargin = 8;

// An upgrade row: seconds, gold, six resources, an item, then jewels.
SFSArray upgradeRow(int resources, bool item) {
    SFSArray row{Int(0), Int(0), Int(600), Int(100)};
    for (int column = 4; column <= 9; ++column)
        row.addInt(column - 4 < resources ? 50 : 0);
    row.addInt(item ? 1 : -1);
    row.addInt(item ? 1 : 0);
    for (int column = 12; column <= 15; ++column)
        row.addInt(0);
    return row;
}

class UpgradeCosts : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    HeadlessGame game;
};

TEST_F(UpgradeCosts, EachLineOfCostsTakesItsFullPitch) {
    const struct {
        int resources;
        bool item;
        float height;
    } cases[] = {
        {0, false, kLine + kCell + kMargin}, // the grid keeps one line even when empty
        {4, false, kLine + kCell + kMargin},
        {5, true, 2 * kLine + kCell + kMargin},
        {6, true, 2 * kLine + kCell + kMargin},
    };
    for (const auto& c : cases) {
        const SFSArray row = upgradeRow(c.resources, c.item);
        const Node* node = UI_ConfirmUpgradeContent::setCostInfoNode(nullptr, Row(row));
        EXPECT_EQ(heightOf(node), c.height) << c.resources;
        EXPECT_EQ(widthOf(node), 4 * 114 + 3 * kMargin);
    }
}

// Five resources and an item: the first four on the upper line, the fifth and the item below, level with the bottom.
TEST_F(UpgradeCosts, TheFifthCostStartsTheLowerLine) {
    const SFSArray row = upgradeRow(5, true);
    const Node* node = UI_ConfirmUpgradeContent::setCostInfoNode(nullptr, Row(row));
    std::vector<float> bottoms;
    for (const Node* cell : node->descendants())
        if (dynamic_cast<const UI_ProductionCostResource*>(cell))
            bottoms.push_back(node->toLocal(cell->toWorld({})).y);
    ASSERT_EQ(bottoms.size(), 5u);
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(bottoms[cell], kLine) << cell;
    EXPECT_EQ(bottoms[4], 0);
}

// The castle's next level waits for other buildings: a line for each under the costs, a margin above them.
TEST_F(UpgradeCosts, PrerequisitesLieUnderTheCosts) {
    OM_BuildingOfCity* castle = currentCity()->getBuilding(BuildingType::Castle);
    ASSERT_TRUE(castle);
    const SFSArray row = upgradeRow(2, false);
    const Node* bare = UI_ConfirmUpgradeContent::setCostInfoNode(nullptr, Row(row));
    const Node* node = UI_ConfirmUpgradeContent::setCostInfoNode(castle, Row(row));
    const auto lines = static_cast<float>(requirementsOf(castle->type, castle->level + 1).size());
    ASSERT_GT(lines, 0);
    EXPECT_EQ(heightOf(node), heightOf(bare) + lines * heightOf(makeRequirementHeading()) + kMargin);
}

// Right of the building's icon, bottom up: the next level's abilities in a column as wide as the confirmation less two
// icons, the costs straight on them, and the name above.
TEST_F(UpgradeCosts, TheAbilitiesBearTheCostsBesideTheIcon) {
    OM_BuildingOfCity* castle = currentCity()->getBuilding(BuildingType::Castle);
    ASSERT_TRUE(castle);
    const SFSArray row = upgradeRow(2, false);
    const Node* content = UI_ConfirmUpgradeContent::allocUI_ConfirmUpgradeContent(castle, Row(row));
    const std::vector<Node*> parts = content->children();
    ASSERT_GE(parts.size(), 4u);
    const Node* abilities = parts[0];
    const Node* costs = parts[1];
    const float icon = widthOf(makeBuildingIcon(castle->imageType));
    EXPECT_EQ(leftOf(abilities), icon + kMargin);
    EXPECT_EQ(bottomOf(abilities), kMargin);
    EXPECT_LE(widthOf(abilities), 640 - 2 * icon + kMargin) << "the abilities' column, with its indent";
    EXPECT_EQ(leftOf(costs), icon + kMargin);
    EXPECT_EQ(bottomOf(costs), topOf(abilities));
    EXPECT_EQ(widthOf(content), 640);
}

} // namespace
