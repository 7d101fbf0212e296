/*
 * Lays out the costs that the player cannot meet, with a text of offer above them, and reports the
 * jewels needed instead. The costs come from the global g_pNotEnoughCostHeader, which is read once
 * while the panel is built, so it has to be filled before that. They become nodes, the nodes a
 * grid, and the panel's height is then measured from the grid upwards.
 */
#include "screens/buildings/construction/UI_ConfirmBuyMissingResource.h"

#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"

namespace {

constexpr float kWidth = 640;
constexpr int kCostsPerRow = 4;
constexpr float kRowHeight = 34;
constexpr float kGap = 8;
constexpr float kMinGridWidth = 114;
constexpr int kItemClickHelp = 15;
// A missing cost is either a resource or an item; the other id is none.
constexpr int kNone = -1;
constexpr float kGridBottom = 16;
constexpr float kOfferGap = 24;
constexpr float kTopMargin = 40;

// The resources, and after them the items.
std::vector<Node*> makeMissingCosts() {
    std::vector<Node*> costs;
    if (!g_pNotEnoughCostHeader)
        return costs;
    // Sorts the shared list itself. Both passes below keep its order within their own kind.
    g_pNotEnoughCostHeader->sort();
    for (const OM_NotEnoughCost& cost : *g_pNotEnoughCostHeader)
        if (cost.resourceType != kNone)
            costs.push_back(UI_ProductionCostResource::allocUI_ProductionCostResource(
                cost.resourceType, cost.missingAmount, {.check = false}));
    for (const OM_NotEnoughCost& cost : *g_pNotEnoughCostHeader) {
        if (cost.itemId == kNone)
            continue;
        auto* item =
            UI_ProductionCostItem::allocUI_ProductionCostItem(cost.itemId, cost.missingAmount, {.check = false});
        // The cost's own node goes along as the info for the help handler.
        UI_Common::addHelpButtonOnNode(item, withScene(&showHelpForItem),
                                       {.clickHelpID = kItemClickHelp, .info = item});
        costs.push_back(item);
    }
    return costs;
}

Node* makeGrid(const std::vector<Node*>& costs) {
    const int count = static_cast<int>(costs.size());
    // Rounds up: 4 costs give 1 row, 5 give (5 + 3) / 4 = 2, and none give 0.
    const int rows = (count + kCostsPerRow - 1) / kCostsPerRow;
    // The gap lies only between rows, so two rows take 2 * (34 + 8) - 8 = 76. With no rows the sum
    // would be -8, hence the floor of 0.
    Size size{kMinGridWidth, std::max(rows * (kRowHeight + kGap) - kGap, 0.0f)};
    Node* grid = makeNode();
    for (int index = 0; index < count; ++index) {
        // Costs differ in width, so each starts 8 after the right edge of the one before, which
        // must already be placed. Every fourth starts a new row at 0.
        const float x = index % kCostsPerRow == 0 ? 0 : rightOf(costs[index - 1]) + kGap;
        const int row = index / kCostsPerRow;
        // Rows run downwards from the top: in a grid 76 high they start at 76 and 34.
        place(grid, costs[index], kAnchorTopLeft, {x, size.height - row * (kRowHeight + kGap)});
        size.width = std::max(size.width, rightOf(costs[index]) + kGap);
    }
    // Set only now, because the widest row is not known until all the costs are placed.
    grid->setContentSize(size);
    return grid;
}

} // namespace

UI_ConfirmBuyMissingResource* UI_ConfirmBuyMissingResource::allocUI_ConfirmBuyMissingResource() {
    return makeInit(&UI_ConfirmBuyMissingResource::initUI_ConfirmBuyMissingResource);
}

void UI_ConfirmBuyMissingResource::initUI_ConfirmBuyMissingResource() {
    // Has to be placed before the text, whose position is measured from the grid's top.
    const Node* grid = place(this, makeGrid(makeMissingCosts()), kAnchorBottom, {kWidth / 2, kGridBottom});
    const Node* offer = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20141002_002"), kAnchorBottomLeft,
                                            {0, topOf(grid) + kOfferGap}, {.width = kWidth});
    // The height follows the text, so a translation with more lines makes the panel taller.
    setContentSize({kWidth, topOf(offer) + kTopMargin});
}

// The jewels are worked out at each call, not stored, and a cost is always returned, never
// nullopt.
std::optional<ConfirmContent::JewelCost> UI_ConfirmBuyMissingResource::confirmJewelCost() const {
    return JewelCost{getNeedJewelForNotEnoughCost()};
}
