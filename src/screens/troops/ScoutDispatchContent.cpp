/*
 * Builds the parts shared by the scout dispatch contents: the scouts at home, the message, the
 * count control's link to its text field and the cost of training more. setCostInfoNode makes the
 * cost widgets and lowers two ceilings with them, one for what the stock pays for and one for what
 * can be trained once jewels fill the gaps. The widgets are kept, so that showTrainingCost can put
 * a new count into them and checkMissingResource can ask them what is short. The layout grows
 * upwards, each part handing on the height where the next begins.
 */
#include "screens/troops/ScoutDispatchContent.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/shared/costs/UI_SoldierLimitResource.h"
#include "tables/BuildingRoles.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostShortages.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/UI_Button.h"

namespace {

constexpr int kPerLine = 5;
constexpr float kGap = 2;
constexpr int kItemCostHelp = 15;
constexpr float kWidth = 640;
constexpr float kLineGap = 8;

} // namespace

// Returns the top of the icon, from which the caller can go on upwards. Without a city the scouts
// at home count as 0.
float ScoutDispatchContent::addScoutsAtHome() {
    const OM_City* city = currentCity();
    standing_ = city ? city->getSoldierCount(SoldierType::Scout) : 0;
    icon_ = UI_Common::addSoldierIconWithHelp(this, SoldierType::Scout, kAnchorBottomLeft, {}, {.count = standing_},
                                              TouchPriority::Dialog);
    const float middle = heightOf(icon_) / 2;
    const Node* totalTitle =
        UI_Common::addLabel(this, getStringForIPhoneWithColon("tStringTotalDispatchScouter"), kAnchorLeft,
                            {rightOf(icon_) + kLineGap, middle}, {.colour = kStatColour});
    // Starts at 0 and is kept in total_, to be filled in once counts are chosen.
    total_ = UI_Common::addNumberWithValue(this, 0, kAnchorLeft, {rightOf(totalTitle) + kLineGap, middle});
    return topOf(icon_);
}

// y is the bottom edge of the divider. The width in the options is overwritten, so the text always
// wraps at the content's width.
void ScoutDispatchContent::addMessage(float y, LabelOptions options) {
    options.width = kWidth;
    Sprite* divider = addSprite(this, "ui_varyPop_divide.png", {0.5f, 0}, {kWidth / 2, y});
    if (divider)
        stretchTo(divider, {kWidth, divider->contentHeight()});
    // With the divider at 100 and 4 high the text starts at 104 + 8 = 112; without its picture, at
    // 108.
    y = (divider ? topOf(divider) : y) + kLineGap;
    y = topOf(UI_Common::addLabel(this, getStringForIPhone("tConfirmMsg_DispatchScouter_ForNewScoutSystem"),
                                  kAnchorBottomLeft, {0, y}, options));
    // The content ends at the top of the text, so anything placed higher would lie outside its
    // size.
    setContentSize({kWidth, y});
}

void ScoutDispatchContent::applyTextFieldChangeForStanding() {
    if (standingControl_)
        standingControl_->applyTextFieldChange();
}

// The typed text is applied first, so that the count handed on is the one the control has accepted
// and not the one from before the typing.
void ScoutDispatchContent::changedTextFieldForStanding() {
    applyTextFieldChangeForStanding();
    if (standingControl_)
        setInitCountForStanding(standingControl_->count());
}

Point ScoutDispatchContent::getFocusCountControlMaxButtonPosition() {
    return takeTutorialFocus(standingControl_ ? standingControl_->maxButton() : nullptr, kAnchorRight);
}

Size ScoutDispatchContent::getFocusCountControlMaxButtonSize() {
    const UI_Button* button = standingControl_ ? standingControl_->maxButton() : nullptr;
    // A disabled button gives an empty size, so the tutorial gets no area to point at.
    return button && button->isEnabled() ? tutorialFocusSize(button) : Size();
}

// Every cost lowers what can be paid for, but only one that jewels cannot replace lowers what can
// be trained. With both at 10, food for 4 that can be bought leaves 4 and 10; room for 6 then
// leaves 4 and 6.
void ScoutDispatchContent::capBy(int quantity, bool buyable) {
    affordableMaximum_ = std::min(affordableMaximum_, quantity);
    if (!buyable)
        trainableMaximum_ = std::min(trainableMaximum_, quantity);
}

Node* ScoutDispatchContent::setCostInfoNode() {
    const Row scout = baseTable().getSoldierTypeInfo(SoldierType::Scout);
    const bool buyable = jewelsBuyShortages();
    std::vector<Node*> cells;
    // Counts the widgets put into resources_, so that columns without a cost leave no holes there.
    std::size_t kept = 0;

    // A weight of 0 still shows its room, which limits nothing; only one below 0 means the scout takes none.
    if (const int weight = scout.getInt(SoldierCol::SupplyWeight); weight >= 0) {
        const auto side = scout.get<BuildingType>(SoldierCol::TrainingBuilding);
        auto* room = UI_ProductionCostResource::allocUI_ProductionCostResource(getSupplyWeightResourceType(side),
                                                                               weight, {.small = true});
        capacity_ = room;
        capBy(room->getMaxProductionQty(), false); // room cannot be bought
        cells.push_back(room);
    }
    for (int column = SoldierCol::Jewels; column <= SoldierCol::Crystal; ++column) {
        const int cost = scout.getInt(column);
        if (cost <= 0)
            continue;
        CostWidget* widget = nullptr;
        // Gold has its own widget and member, since checkMissingResource asks that widget directly
        // and passes over gold in its loop.
        if (column == SoldierCol::Gold) {
            widget = UI_ProductionCostGold::allocUI_ProductionCostGold(cost, "ui_Full_black_gold.png");
            gold_ = widget;
        } else {
            widget = UI_ProductionCostResource::allocUI_ProductionCostResource(
                BaseSoldierType::getResourceTypeFromCostIndex(column), cost);
            if (kept < resources_.size())
                resources_[kept++] = widget;
        }
        // Jewels themselves, and everything while jewels buy nothing, limit the count.
        capBy(widget->getMaxProductionQty(), buyable && column != SoldierCol::Jewels);
        cells.push_back(widget);
    }
    const int itemId = scout.getInt(SoldierCol::Item);
    // An id of -1 means that no item is needed, and a count below 1 is treated the same.
    if (itemId != -1 && scout.getInt(SoldierCol::ItemCount) >= 1) {
        auto* item = UI_ProductionCostItem::allocUI_ProductionCostItem(itemId, scout.getInt(SoldierCol::ItemCount));
        UI_Common::addHelpButtonOnNode(item, withScene(showHelpForItem), {.clickHelpID = kItemCostHelp, .info = item});
        item_ = item;
        // An item counts as buyable only if a single one has a price of at least 1 jewel;
        // otherwise the stock of it limits the training.
        capBy(item->getMaxProductionQty(), buyable && baseTable().getItem2Jewel(itemId, 1) >= 1);
        cells.push_back(item);
    }
    // Neither ceiling goes below 0, whatever quantities the widgets gave.
    trainableMaximum_ = std::max(trainableMaximum_, 0);
    affordableMaximum_ = std::max(affordableMaximum_, 0);
    Node* grid = makeCostGrid(cells, kPerLine, kGap);
    const int weight = scout.getInt(SoldierCol::SupplyWeight);
    // A weight of 0 has its room among the costs but gets no line for the supply, as training
    // would not change it.
    if (weight <= 0)
        return grid;
    // The supply after the training stands on top, a line of its own: beside the costs it would pass the width.
    auto* limit = UI_SoldierLimitResource::allocUI_SoldierLimitResource(weight, true);
    limit_ = limit;
    Node* block = makeNode();
    place(block, grid, kAnchorBottomLeft, {});
    place(block, limit, kAnchorBottomLeft, {0, topOf(grid) + kGap});
    // The block is as wide as the wider of the two, so neither sticks out when the caller places
    // it.
    block->setContentSize({std::max(widthOf(grid), widthOf(limit)), topOf(limit)});
    return block;
}

// A scout need not cost everything, so each widget that was not made is passed over.
void ScoutDispatchContent::showTrainingCost(int count) {
    for (const auto& widget : resources_)
        if (widget)
            widget->setCostLabelWithCount(count);
    for (CostWidget* widget : {capacity_.get(), gold_.get(), static_cast<CostWidget*>(item_.get())})
        if (widget)
            widget->setCostLabelWithCount(count);
    if (limit_)
        limit_->setCurrentLabel(count);
}

// Records each cost that the trained scouts lack and returns kResourcesMissing if there was one,
// otherwise 0. Scouts at home cost nothing and are not counted. While jewels buy no shortages
// there is nothing to offer, so nothing is recorded.
int ScoutDispatchContent::checkMissingResource() {
    const int count = getDispatchScouterForTraining();
    if (count <= 0 || !jewelsBuyShortages())
        return 0;
    const Row scout = baseTable().getSoldierTypeInfo(SoldierType::Scout);
    bool recorded = false;
    if (gold_ && gold_->isNotEnoughResource()) {
        addNotEnoughResourceCost(Resource::Gold, gold_->getUnitValue(), count);
        recorded = true;
    }
    if (item_ && item_->isNotEnoughResource()) {
        addNotEnoughItemCost(scout.getInt(SoldierCol::Item), item_->getUnitValue(), count);
        recorded = true;
    }
    for (int column = SoldierCol::Food; column <= SoldierCol::Crystal; ++column) {
        const int cost = scout.getInt(column);
        const Resource type = BaseSoldierType::getResourceTypeFromCostIndex(column);
        // Gold was dealt with above, and jewels cannot be bought with jewels.
        if (column == SoldierCol::Gold || cost <= 0 || type == Resource::Jewel)
            continue;
        // The whole order is asked about as if it were one piece: 4 scouts at 50 make 200, and a
        // stock of 150 yields 0 such pieces, so the resource is short.
        if (UI_Common::getMaxProductionQty(static_cast<unsigned>(cost) * count, type) < 1) {
            // The cost of one scout and the count are passed separately, not the product tested
            // above.
            addNotEnoughResourceCost(type, cost, count);
            recorded = true;
        }
    }
    return recorded ? kResourcesMissing : 0;
}
