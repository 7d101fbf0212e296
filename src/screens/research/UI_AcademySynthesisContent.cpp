/*
 * Builds the synthesis form and keeps its count, costs and warehouse figure in step.
 * setCostInfoNode prices one unit of the chosen resource and works out two ceilings for the count,
 * one from what the player holds and one that also counts what jewels can buy; setSliderNode then
 * builds the slider from them. A change of count goes through setInitCountForSynthesis, which
 * clamps it and rewrites the labels. Choosing the other resource replaces both nodes and starts
 * the count afresh. On go-ahead the scene reads the results, the count first.
 */
#include "screens/research/UI_AcademySynthesisContent.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/CallIf.h"
#include "screens/research/ResearchDoor.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostShortages.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_ResourceIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"

#include <algorithm>

namespace {

using Content = UI_AcademySynthesisContent;

constexpr float kWidth = 650;
constexpr float kGap = 8;
constexpr int kFontSize = 20;
// Where both ceilings start; each cost and the room in the warehouse can only lower them.
constexpr int kMostUnits = 9999;
constexpr int kCostsPerLine = 5;
// Each choice stands 100 from the middle of the content, 325 of 650.
constexpr std::array kChoiceX{225.0f, 425.0f};
constexpr Color3B kUnchosen{201, 201, 201};
constexpr int kItemCostHelp = 15;

// Jewels do not buy these here: a shortage of one limits the jewel-assisted ceiling too, and
// checkMissingResource leaves them out.
bool isSpecial(Resource type) {
    return type == Resource::Steel || type == Resource::Essence || type == Resource::Crystal;
}

// The two special resources besides the kingdom's own, the lower first.
std::array<int, 2> othersThan(int own) {
    using enum Resource;
    // The default serves Crystal and also a kingdom without a known specialty, so there are two
    // choices in either case.
    switch (static_cast<Resource>(own)) {
    case Steel: return {static_cast<int>(Essence), static_cast<int>(Crystal)};
    case Essence: return {static_cast<int>(Steel), static_cast<int>(Crystal)};
    default: return {static_cast<int>(Steel), static_cast<int>(Essence)};
    }
}

} // namespace

Content* Content::allocUI_AcademySynthesisContent(int uncollected) {
    return makeInit(&Content::initUI_AcademySynthesisContent, uncollected);
}

void Content::initUI_AcademySynthesisContent(int uncollected) {
    uncollected_ = uncollected;
    ownType_ = g_Country ? g_Country->specialty : OM_Country::kNotChosen;
    choosable_ = othersThan(ownType_);
    selected_ = 0;

    // The form is laid out from the bottom up, each part resting on the top of the one before; the
    // full height is known only at the end.
    const Node* description =
        UI_Common::addLabel(this, getStringForIPhone("tStringDescripiton_Forsynthesis"), kAnchorBottomLeft, {kGap, 0},
                            {.size = kFontSize, .width = kWidth - 2 * kGap});
    const Node* divider =
        addSprite(this, "ui_varyPop_divide.png", kAnchorBottom, {kWidth / 2, topOf(description) + kGap});
    // The cost node is made first: the slider needs its maxima.
    Node* costs = setCostInfoNode(selected_, uncollected_);
    Node* slider = place(this, setSliderNode(), kAnchorBottomLeft, {kGap, topOf(divider) + kGap});
    sliderNode_ = slider;
    costNode_ = place(this, costs, kAnchorBottomLeft, {kGap, topOf(slider) + kGap});

    const float choiceY = topOf(costs) + kGap;
    float top = choiceY;
    for (int index = 0; index < 2; ++index) {
        const auto type = static_cast<Resource>(choosable_[index]);
        const bool chosen = index == selected_;
        ExLabelTTF* name =
            UI_Common::addLabel(this, baseTable().getResourceTypeText(type), kAnchorBottom, {kChoiceX[index], choiceY},
                                {.size = kFontSize, .colour = getLabelColor(chosen)});
        names_[index] = name;
        UI_ResourceIcon* icon = UI_Common::addBoxedResourceIcon(
            this, type, kAnchorBottom, {kChoiceX[index], choiceY + static_cast<float>(g_nFontHeight_24)}, chosen);
        icons_[index] = icon;
        if (icon) {
            // The tag is the index into choosable_, which selectorSelResource reads back.
            UI_Common::addTapArea(icon, {this, &Content::selectorSelResource}, {.tag = index});
            // An icon may be missing, so the height is the larger of the icon's top and the name's
            // top.
            top = std::max(top, topOf(icon));
        }
        top = std::max(top, topOf(name));
    }
    setContentSize({kWidth, top});
}

Color3B Content::getLabelColor(bool selected) {
    return selected ? kWhite : kUnchosen;
}

// --- The costs of one unit ---

Node* Content::setCostInfoNode(int index, int uncollected) {
    const auto type = static_cast<Resource>(choosable_[index]);
    const Row price = g_BaseTable ? baseTable().getSpecialResourceProductionCost(type) : Row();
    // Everything from the former resource is reset first. The ceilings are only ever lowered
    // below, so an old low value would otherwise stay in force for the new resource.
    affordableMax_ = assistedMax_ = kMostUnits;
    count_ = 0;
    ownPerUnit_ = 0;
    resources_ = {};
    gold_ = nullptr;
    item_ = nullptr;
    const bool buyable = jewelsBuyShortages();
    std::size_t kept = 0;
    std::vector<Node*> widgets;
    // The first ceiling is what the stock pays for, the second what can be reached with jewels. If
    // gold covers 12 units and jewels may buy the rest, only the first falls to 12; if they may
    // not, both do.
    const auto cap = [&](int quantity, bool assistedToo) {
        affordableMax_ = std::min(affordableMax_, quantity);
        if (assistedToo)
            assistedMax_ = std::min(assistedMax_, quantity);
    };

    // Jewels cannot make up for missing jewels, so this cost limits both ceilings.
    if (const int jewels = price.getInt(SpecialResourceCostCol::Jewels); jewels > 0) {
        auto* widget = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, jewels);
        resources_[kept++] = widget;
        cap(widget->getMaxProductionQty(), true);
        widgets.push_back(widget);
    }
    // Walks the cost columns from Gold to Crystal in table order; a column without a positive cost
    // gets no widget and sets no limit.
    for (int column = SpecialResourceCostCol::Gold; column <= SpecialResourceCostCol::Crystal; ++column) {
        const int cost = price.getInt(column);
        if (cost <= 0)
            continue;
        if (column == SpecialResourceCostCol::Gold) {
            auto* widget = UI_ProductionCostGold::allocUI_ProductionCostGold(cost, "ui_Full_black_gold.png");
            gold_ = widget;
            cap(widget->getMaxProductionQty(), !buyable);
            widgets.push_back(widget);
            continue;
        }
        const Resource paid = BaseSpecialResourceProductionCost::getResourceTypeFromCostIndex(column);
        auto* widget = UI_ProductionCostResource::allocUI_ProductionCostResource(paid, cost);
        if (static_cast<int>(paid) == ownType_) {
            // The academy's produce pays for this one, not the warehouse.
            widget->setMaxProductionQty(UI_Common::getMaxProductionQtyWithQty(uncollected, cost));
            // Kept for the produce left over and for the colour of this cost, both of which
            // multiply it by the count.
            ownPerUnit_ = cost;
        }
        // The other special resources limit both ceilings even when jewels may buy shortages.
        cap(widget->getMaxProductionQty(), !buyable || isSpecial(paid));
        // resources_ has a fixed number of slots, one of which the jewels may have taken; the
        // check keeps the writes inside it.
        if (kept < resources_.size())
            resources_[kept++] = widget;
        widgets.push_back(widget);
    }
    const int itemId = price.getInt(SpecialResourceCostCol::Item);
    // An item id of -1 or a number below 1 means that the unit costs no item.
    if (price && itemId != -1 && price.getInt(SpecialResourceCostCol::ItemCount) >= 1) {
        auto* widget =
            UI_ProductionCostItem::allocUI_ProductionCostItem(itemId, price.getInt(SpecialResourceCostCol::ItemCount));
        UI_Common::addHelpButtonOnNode(
            widget, itemHelp(), {.clickHelpID = kItemCostHelp, .info = widget, .priority = TouchPriority::Dialog});
        item_ = widget;
        // An item without a jewel price cannot be bought, so its stock limits both ceilings.
        cap(widget->getMaxProductionQty(), !buyable || baseTable().getItem2Jewel(itemId, 1) <= 0);
        widgets.push_back(widget);
    }

    if (const OM_City* city = currentCity()) {
        // The setting decides between a capacity for this resource and one shared figure.
        warehouseCapacity_ = setting(Setting::PerResourceStorage) > 0 ? city->getNewWarehouseCapacity(type)
                                                                      : city->getWarehouseCapacity();
        warehouseQuantity_ = city->getResourceQty(type);
        // Jewels do not buy storage, so the room limits both ceilings. With 480 of 500 stored it
        // is 20; a stock above the capacity gives 0, not a negative limit.
        const int room = std::max(warehouseCapacity_ - warehouseQuantity_, 0);
        cap(room, true);
    }

    Node* node = makeNode();
    Node* grid = place(node, makeCostGrid(widgets, kCostsPerLine, kGap), kAnchorBottomLeft, {});
    float y = topOf(grid) + kGap;
    // Adds a caption with its value to the right and moves y above it, so later lines stand higher
    // and the count ends up on top.
    const auto addLine = [&](std::string_view key, std::string_view value, Color3B colour) {
        ExLabelTTF* caption =
            UI_Common::addLabel(node, key, kAnchorBottomLeft, {0, y}, {.size = kFontSize, .colour = colour});
        ExLabelTTF* number =
            UI_Common::addLabel(node, value, kAnchorBottomLeft, {rightOf(caption) + kGap, y}, {.size = kFontSize});
        y = topOf(caption) + kGap;
        return number;
    };
    addLine(formatText(getStringForIPhoneWithColon("tStringFormat_ProcucingSpecialResource_ForSynthesis"),
                       baseTable().getResourceTypeText(ownType_)),
            std::to_string(uncollected), kWhite);
    warehouseLabel_ = addLine(getStringForIPhoneWithColon("tStringFormatCurrentQtyPerWarehouseCapacity_ForSynthesis"),
                              formatText("%d/%d", warehouseQuantity_, warehouseCapacity_), kWhite);
    countLabel_ = addLine(getStringForIPhoneWithColon("tStringFormatSpecialResource_ForSynthesis"), "0", kStatColour);
    // y already includes the gap for a further line, which is taken off again.
    node->setContentSize({std::max(widthOf(grid), kWidth - 2 * kGap), y - kGap});
    return node;
}

Node* Content::setSliderNode() {
    // The slider runs to the jewel-assisted ceiling, with the affordable one as its limit: 12 and
    // 40 give a limit of 12 on a scale to 40. Raising the upper bound to at least 0 keeps the
    // clamp's range valid.
    auto* control = CountControl::allocCountControl({.maximum = std::max(assistedMax_, 0),
                                                     .limit = std::clamp(affordableMax_, 0, std::max(assistedMax_, 0)),
                                                     .count = count_,
                                                     .scrollTarget = scrollTarget_.get(),
                                                     .changed = [this](int count) { setInitCountForSynthesis(count); },
                                                     .afterMax = {}});
    control_ = control;
    // With no unit possible the slider is put at 0 explicitly.
    if (assistedMax_ < 1)
        callIf(control->slider(), &ExSlider::setValue, 0.0);
    return control;
}

// --- The count ---

void Content::refreshCostLabels(int count) {
    // The own resource gets false here because it is paid from the produce;
    // setInitCountForSynthesis colours its cost itself.
    for (const auto& widget : resources_)
        if (widget)
            widget->setCostLabelWithCount(count, static_cast<int>(widget->getResourceType()) != ownType_);
    if (gold_)
        gold_->setCostLabelWithCount(count);
    if (item_)
        item_->setCostLabelWithCount(count);
}

void Content::setInitCountForSynthesis(int count) {
    // The upper bound is applied last, so it wins. With a ceiling of 40, 0 becomes 1 and 60
    // becomes 40; with a ceiling of 0 the count is 0 and not 1.
    count_ = std::min(std::max(count, 1), assistedMax_);
    // The slider is left where it stands: after a new resource it stays at 0 while the count is 1.
    if (control_ && control_->count() != count_)
        control_->showCountInField(count_);
    if (countLabel_)
        countLabel_->setText(std::to_string(count_));
    // Shows the stock as it would be after the synthesis: 480 stored and a count of 5 read
    // 485/500.
    if (warehouseLabel_)
        warehouseLabel_->setText(formatText("%d/%d", count_ + warehouseQuantity_, warehouseCapacity_));
    // Comes before the loop below, so that the colour of the own resource is the last one set.
    refreshCostLabels(count_);
    // The own resource is judged against the produce, not the stock.
    for (const auto& widget : resources_)
        if (widget && static_cast<int>(widget->getResourceType()) == ownType_)
            widget->setCostColor(std::int64_t{ownPerUnit_} * count_ > uncollected_);
}

void Content::observeValueForKeyPath(double value) {
    callIf(control_, &CountControl::sliderMoved, value);
}

void Content::selectorMaxForSynthesis() {
    callIf(control_, &CountControl::selectMax);
}

void Content::changedTextFieldForSynthesis(Node*) {
    if (!control_)
        return;
    // The typed text has to be applied first, because the next line reads the control's count.
    applyTextFieldChangeForSynthesis(control_->field());
    setInitCountForSynthesis(control_->count());
}

void Content::applyTextFieldChangeForSynthesis(UI_TextField* field) {
    if (control_ && field && field == control_->field())
        control_->applyTextFieldChange();
}

void Content::selectorSelResource(Node* sender) {
    // Without a sender the index equals the current choice, and the method ends below without a
    // change.
    const int index = sender ? sender->tag() : selected_;
    // Choosing the same resource again must not reset the count, and an index outside 0 and 1
    // would miss the two-element arrays.
    if (index == selected_ || index < 0 || index > 1)
        return;
    selected_ = index;
    for (int each = 0; each < 2; ++each) {
        callIf(icons_[each], &UI_ResourceIcon::refresh, static_cast<Resource>(choosable_[each]), each == selected_);
        if (names_[each])
            names_[each]->setColor(getLabelColor(each == selected_));
    }
    // Place and anchor are read before the old node is removed, so the new one can stand exactly
    // there.
    const Point costAt = costNode_ ? costNode_->position() : Point();
    const Point costAnchor = costNode_ ? costNode_->anchor() : kAnchorBottomLeft;
    if (costNode_)
        costNode_->removeFromParent();
    costNode_ = place(this, setCostInfoNode(selected_, uncollected_), costAnchor, costAt);

    // Has to reach the old control: setSliderNode below puts a new one into control_.
    callIf(control_, &CountControl::hideKeyPad, false);
    const Point sliderAt = sliderNode_ ? sliderNode_->position() : Point();
    const Point sliderAnchor = sliderNode_ ? sliderNode_->anchor() : kAnchorBottomLeft;
    if (sliderNode_)
        sliderNode_->removeFromParent();
    sliderNode_ = place(this, setSliderNode(), sliderAnchor, sliderAt);
    // The new control has a text field of its own, which needs its position and scroll target set
    // again now that it is in place.
    resetTextFieldPosition();
    setViewControlTargetForTextField(scrollTarget_.get());
    // Puts the new slider at its start; the next call then raises the count to 1 if at least one
    // unit can be made.
    callIf(control_, &CountControl::showCount, 0);
    setInitCountForSynthesis(0);
}

void Content::onEnter() {
    // The form opens with a count of 1, or 0 when not even one unit can be made.
    setInitCountForSynthesis(0);
    Node::onEnter();
}

// --- What the game scene reads ---

int Content::getSelectedSpecialResourceType() const {
    return choosable_[selected_];
}

int Content::getSpecialResourceCount_ForSynthesis() {
    // Closes the keypad and then takes over the control's count, so a number still being typed is
    // included. The other getters do not do this and rely on count_ being up to date.
    callIf(control_, &CountControl::hideKeyPad, true);
    if (control_)
        setInitCountForSynthesis(control_->count());
    return count_;
}

int Content::getRemainUncollectedSpecialResource() {
    // The product is taken in 64 bits: a cost of 300000 times 9999 units is 2999700000, more than
    // an int holds. Clamping at 0 comes before the narrowing.
    return static_cast<int>(std::max<std::int64_t>(uncollected_ - std::int64_t{ownPerUnit_} * count_, 0));
}

int Content::checkMissingResource() {
    // When jewels may not buy shortages, both ceilings are equal and the count never passes what
    // the stock covers, so there is nothing to offer.
    if (count_ <= 0 || !jewelsBuyShortages())
        return 0;
    return noteCostShortages(gold_.get(), item_.get(), resources_, count_,
                             [](Resource type) { return !isSpecial(type); });
}

void Content::setViewControlTargetForTextField(Node* scrollTarget) {
    // Remembered because choosing the other resource builds a new control, which needs the same
    // target.
    scrollTarget_ = scrollTarget;
    callIf(control_, &CountControl::setViewControlTargetForTextField, scrollTarget);
}

void Content::resetTextFieldPosition() {
    callIf(control_, &CountControl::resetTextFieldPosition);
}

void Content::onCleanUp() {
    // Closed while the control can still be reached, so the keypad does not outlast the form.
    callIf(control_, &CountControl::hideKeyPad, false);
    Node::onCleanUp();
}
