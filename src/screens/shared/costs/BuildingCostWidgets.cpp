/*
 * Turns the costs, build time and requirements of a building level into nodes for a screen to
 * place. Each cost record becomes one widget, and makeCostGrid can then set such cells out in
 * lines from their measured widths. The time, the requirement texts and the framed picture are
 * made separately, and nothing is kept here between calls.
 */
#include "screens/shared/costs/BuildingCostWidgets.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "tables/PictureNames.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/costs/UI_ProductionTime.h"

namespace {

constexpr int kItemCostHelp = 15;
constexpr float kCellHeight = 34;
constexpr float kLinePitch = 42;
constexpr int kRequirementFontSize = 20;
constexpr float kIconInset = 6;

} // namespace

// Jewels and materials both carry a resource id and share one widget, while gold needs only its
// amount. Only an item gets past both returns, so nothing else receives the help button, which is
// handed the widget itself as its info.
CostWidget* makeCostWidget(const BuildingCost& cost) {
    if (cost.kind == CostKind::Gold)
        return UI_ProductionCostGold::allocUI_ProductionCostGold(cost.amount, "ui_Full_black_gold.png");
    if (cost.kind != CostKind::Item)
        return UI_ProductionCostResource::allocUI_ProductionCostResource(cost.id, cost.amount);

    auto* item = UI_ProductionCostItem::allocUI_ProductionCostItem(cost.id, cost.amount);
    UI_Common::addHelpButtonOnNode(item, withScene(&showHelpForItem), {.clickHelpID = kItemCostHelp, .info = item});
    return item;
}

std::vector<Node*> makeCostWidgets(const std::vector<BuildingCost>& costs) {
    std::vector<Node*> widgets;
    widgets.reserve(costs.size());
    for (const BuildingCost& cost : costs)
        widgets.push_back(makeCostWidget(cost));
    return widgets;
}

Node* makeBuildTime(Row level) {
    const int seconds = decreasePercentage(level.getInt(BuildingLevelCol::Seconds), supervisorTimeSaving());
    return UI_ProductionTime::allocUI_ProductionTime(seconds, "ui_Full_black_time.png");
}

// Each cell starts at the right edge of the one before it, so columns line up only where widths
// are equal. perLine is a divisor and must be above 0.
Node* makeCostGrid(const std::vector<Node*>& cells, int perLine, float gap) {
    const int count = static_cast<int>(cells.size());
    // Five cells at 2 per line give (5 - 1) / 2 = 2, so y runs 84, 42, 0 from the top line down.
    // The max keeps an empty list at 0.
    const int linesBelowFirst = std::max(count - 1, 0) / perLine;
    Node* grid = makeNode();
    float width = 0;
    for (int index = 0; index < count; ++index) {
        const float x = index % perLine == 0 ? 0 : rightOf(cells[index - 1]) + gap;
        const int line = index / perLine;
        const float y = static_cast<float>(linesBelowFirst - line) * kLinePitch;
        // The widest line decides, since the last one may be shorter.
        width = std::max(width, rightOf(place(grid, cells[index], kAnchorBottomLeft, {x, y})));
    }
    grid->setContentSize({width, kCellHeight + static_cast<float>(linesBelowFirst) * kLinePitch});
    return grid;
}

Node* makeRequirementHeading() {
    return makeLabel(getStringForIPhoneWithColon("tStringTechTreeLimitLabel"), {.size = kRequirementFontSize});
}

Node* makeRequirementLabel(const BuildingRequirement& requirement, bool withComma) {
    const auto& [name, level, met] = requirement;
    const std::string_view format = withComma ? "tStringTechTree_Format2" : "tStringTechTree_Format1";
    // The formats are used only from level 2 on. Below that the name stands alone and the comma is
    // appended here.
    const std::string text =
        level > 1 ? formatText(getStringForIPhone(format), name, level) : name + (withComma ? "," : "");
    return makeLabel(text, {.size = kRequirementFontSize, .colour = met ? kWhite : kShortageRed});
}

Sprite* makeBuildingIcon(IdOf<BuildingType> imageType) {
    Sprite* box = Sprite::fromFrame("Icon_box_building.png");
    if (!box)
        return nullptr;
    // The first picture that loads ends the loop: the one for the player's people, else the one
    // for 0. If neither loads, the box is returned without a picture.
    for (const int people : {getBuildingCountryType(imageType, g_Country.get()), 0}) {
        const std::string frame = getBuildingResourceName(imageType, 0, people, BuildingPicture::Icon);
        if (Sprite* picture = placeInside(box, Sprite::fromFrame(frame, IfMissing::StayQuiet), kAnchorCentre)) {
            shrinkToWidth(picture, box->contentWidth() - 2 * kIconInset);
            break;
        }
    }
    return box;
}
