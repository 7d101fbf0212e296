/*
 * Lays out the dialog in which the player chooses how many soldiers of one type to train or heal,
 * and keeps its costs in step with that number. The cost widgets are built first, because they
 * lower the two bounds that the slider is given: the most that may be chosen and the most that the
 * stock pays for. From then on the slider, the Max button and the typed number all end in
 * showCount, which stores the count and updates the widgets. Before confirming, getValue takes in
 * a number still being typed, and checkMissingResource then notes what jewels have to buy.
 */
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/shared/costs/UI_OwnedMagicStone.h"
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
#include "widgets/costs/UI_ProductionTime.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include <algorithm>
#include <limits>

namespace {

using CountContent = UI_CountControlContentForTrainingSoldier;

constexpr float kWidth = 640;
constexpr float kGap = 8;
constexpr float kSliderX = 20;
constexpr float kCostX = 116;
constexpr float kCostAboveDivider = 28;
constexpr int kNameSize = 26;
constexpr int kCostsPerLine = 4;
// Comes to 322, the least width of the cost block when it shows the room left.
constexpr float kLimitWidth = 3 * 114 - 20;
constexpr int kItemCostHelp = 15;
constexpr float kClassMarkScale = 0.7f;
constexpr int kHelpFontSize = 16;
constexpr float kWoundedBoxWidth = 80;
constexpr float kWoundedNumberScale = 0.9f;
constexpr float kMarkScale = 0.7f;
constexpr Color3B kWoundedFull{255, 0, 0};
constexpr Color3B kWoundedRoom{255, 255, 0};

Node* addDivider(Node* parent, float y) {
    return addSprite(parent, "ui_varyPop_divide.png", kAnchorBottom, {kWidth / 2, y});
}

// Classes 1 to 4 have a mark; 0 and 5, for example, leave the name without one.
bool hasClassMark(int soldierClass) {
    return soldierClass >= 1 && soldierClass <= 4;
}

} // namespace

CountContent* CountContent::allocUI_CountControlContentForTrainingSoldier(Row soldier, OM_BuildingOfCity* building,
                                                                          bool healing, int initMax) {
    return makeInit(&CountContent::initUI_CountControlContentForTrainingSoldier, soldier, building, healing, initMax);
}

void CountContent::initUI_CountControlContentForTrainingSoldier(Row soldier, OM_BuildingOfCity* building, bool healing,
                                                                int initMax) {
    // The row's values are copied into the content, and all later reading goes through a Row over
    // that copy. A null row leaves the member as it was.
    if (soldier)
        soldier_ = *soldier.array();
    const Row row(soldier_);
    building_ = building;
    healing_ = healing;

    const Node* divider = addDivider(this, kGap);
    // The cost node decides the maximum and the limit, which the slider needs.
    Node* costs = setCostInfoNode(row, initMax);
    const bool tutorial = isAnyTutorialRunning();
    // The cast to int keeps the value, as the maximum starts from an int and capBy holds it
    // between 0 and the largest int. The afterMax step is filled in only while a tutorial runs: it
    // sets the slider to 1.0, hides the menu and moves the script on. Otherwise it is an empty
    // function.
    auto* control = CountControl::allocCountControl({.maximum = static_cast<int>(maximum_),
                                                     .limit = limit_,
                                                     .count = count_,
                                                     .limitMarkBesideMax = false,
                                                     .changed = [this](int count) { showCount(count); },
                                                     .afterMax = tutorial ? std::function<void()>([this] {
                                                         callIf(control_->slider(), &ExSlider::setValue, 1.0);
                                                         hideMenu();
                                                         doNextScript();
                                                     })
                                                                          : std::function<void()>{}});
    control_ = place(this, control, kAnchorBottomLeft, {kSliderX, topOf(divider) + 20});
    limitFraction_ = control->limitFraction();

    const Node* second = addDivider(this, topOf(control) + 20);
    // The layout grows upwards from the bottom divider: slider, second divider, costs, name. Each
    // position is taken from the top of the piece below, so these steps cannot change places.
    place(this, costs, kAnchorBottomLeft, {kCostX, topOf(second) + kCostAboveDivider});

    float nameX = kCostX;
    const float nameY = topOf(costs) + kGap;
    const int soldierClass = row.getInt(SoldierCol::Class);
    if (hasClassMark(soldierClass)) {
        const Node* mark =
            UI_SoldierIcon::addSoldierClassMark(this, soldierClass, kAnchorBottomLeft, {nameX, nameY}, kClassMarkScale);
        nameX = mark ? rightOf(mark) + 4 : nameX;
    }
    Node* name = UI_Common::addLabel(this, baseTable().getSoldierTypeText(row.getUnsignedByte(SoldierCol::Type)),
                                     kAnchorBottomLeft, {nameX, nameY}, {.size = kNameSize});
    // A stock that pays for fewer soldiers than the maximum is marked left of the name, clear of the class mark.
    if (maximum_ > 0 && static_cast<unsigned>(limit_) < maximum_)
        if (Sprite* arrow = addSprite(this, "timedungeon_redarrow.png", kAnchorRight,
                                      {nameX, (bottomOf(name) + topOf(name)) / 2})) {
            // The name moves first, because the arrow's place is taken from the name's new left
            // edge. With nameX at 116 and an arrow 20 wide, the name starts at 140 and the arrow
            // fills 116 to 136.
            name->setPositionX(nameX + widthOf(arrow) + 4);
            arrow->setPositionX(leftOf(name) - 4);
        }
    // The item widget exists only when training costs an item, so healing shows no owned stock.
    if (item_ && baseTable().getItemSlotInfo(item_->getItemID()))
        ownedStone_ = place(this, UI_OwnedMagicStone::allocUI_OwnedMagicStone(item_->getItemID()), kAnchorRight,
                            {kWidth, (bottomOf(name) + topOf(name)) / 2});

    UI_SoldierIcon* icon =
        UI_Common::addSoldierIcon(this, row.getUnsignedByte(SoldierCol::Type), kAnchorTopLeft, {0, topOf(name)});
    if (icon)
        UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForSoldier),
                                       {.info = icon, .priority = TouchPriority::Dialog});
    setContentSize({kWidth, topOf(name) + kGap});
}

// Lowers the bounds by what one cost allows. The limit follows every cost, the maximum only those
// that jewels cannot make up. Starting from 500, food for 300 that can be bought and room for 400
// leave a limit of 300 and a maximum of 400. Since only minima are taken, the order of the calls
// does not matter. The comparison is made in 64 bits because the maximum is unsigned and the
// quantity signed.
void CountContent::capBy(int quantity, bool buyable) {
    limit_ = std::min(limit_, quantity);
    if (!buyable)
        maximum_ = static_cast<unsigned>(
            std::clamp<std::int64_t>(std::min<std::int64_t>(maximum_, quantity), 0, std::numeric_limits<int>::max()));
}

// Builds the cost widgets and works out both bounds as it goes, so it must run before the slider
// is made. Both start at initMax, with a negative one counted as 0. Only costs above zero get a
// widget that caps them; supply has its own rule below.
Node* CountContent::setCostInfoNode(Row soldier, int initMax) {
    maximum_ = static_cast<unsigned>(std::max(initMax, 0));
    limit_ = std::max(initMax, 0);
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* building = building_.get();
    const bool buyable = jewelsBuyShortages();
    std::size_t kept = 0;
    // Remembers a resource widget for showCount and checkMissingResource. One that no longer fits
    // in the array would still be shown, but its label would not follow the count and its shortage
    // would not be noted.
    const auto keep = [&](UI_ProductionCostResource* widget) {
        if (widget && kept < resources_.size())
            resources_[kept++] = widget;
        return widget;
    };
    // The city works out the cost for this building; without a city the plain value of the
    // soldier's row is used.
    const auto costIn = [&](int column) {
        return city ? city->getTrainingCostResource(building, soldier, column) : soldier.getInt(column);
    };
    const auto resourceCost = [&](int column, bool small) {
        auto* widget = UI_ProductionCostResource::allocUI_ProductionCostResource(
            BaseSoldierType::getResourceTypeFromCostIndex(column), costIn(column), {.small = small});
        return keep(widget);
    };

    std::vector<Node*> grid;
    if (!healing_) {
        // Relies on the resource columns from Food to Crystal being consecutive. A column that
        // costs nothing is left out of the grid and caps nothing.
        for (int column = SoldierCol::Food; column <= SoldierCol::Crystal; ++column) {
            if (costIn(column) <= 0)
                continue;
            UI_ProductionCostResource* widget = resourceCost(column, false);
            capBy(widget->getMaxProductionQty(), buyable);
            grid.push_back(widget);
        }
        const int itemId = soldier.getInt(SoldierCol::Item);
        // An item id of -1 stands for no item.
        if (itemId != -1 && soldier.getInt(SoldierCol::ItemCount) > 0) {
            auto* item =
                UI_ProductionCostItem::allocUI_ProductionCostItem(itemId, soldier.getInt(SoldierCol::ItemCount));
            UI_Common::addHelpButtonOnNode(
                item, withScene(showHelpForItem),
                {.clickHelpID = kItemCostHelp, .info = item, .priority = TouchPriority::Dialog});
            item_ = item;
            // Jewels can stand in for the item only if a single one is worth at least one jewel.
            // Otherwise the owned number lowers the maximum too, even where other shortages may be
            // bought.
            capBy(item->getMaxProductionQty(), buyable && baseTable().getItem2Jewel(itemId, 1) >= 1);
            grid.push_back(item);
        }
    }

    std::vector<Node*> line;
    const int weight = soldier.getInt(SoldierCol::SupplyWeight);
    const auto side = soldier.get<BuildingType>(SoldierCol::TrainingBuilding);
    // A weight of 0 still shows its supply cost, while the widget for the room left, further down,
    // needs a weight above 0. A negative weight shows neither.
    if (weight >= 0) {
        // Made directly and not through resourceCost, so it stays out of the resources whose
        // shortages are noted for jewels.
        auto* supply = UI_ProductionCostResource::allocUI_ProductionCostResource(getSupplyWeightResourceType(side),
                                                                                 weight, {.small = true});
        supply_ = supply;
        capBy(supply->getMaxProductionQty(), false); // room cannot be bought
        line.push_back(supply);
    }
    const int seconds =
        city ? (healing_ ? city->getHealingCostTime(building, soldier) : city->getTrainingCostTime(building, soldier))
             : soldier.getInt(healing_ ? SoldierCol::HealSeconds : SoldierCol::TrainSeconds);
    auto* time = UI_ProductionTime::allocUI_ProductionTime(seconds, "ui_Full_black_time.png");
    time_ = time;
    line.push_back(time);
    if (healing_) {
        if (costIn(SoldierCol::HealFood) > 0) {
            UI_ProductionCostResource* food = resourceCost(SoldierCol::HealFood, true);
            capBy(food->getMaxProductionQty(), buyable);
            line.push_back(food);
        }
    } else {
        if (costIn(SoldierCol::Jewels) > 0) {
            UI_ProductionCostResource* jewels = resourceCost(SoldierCol::Jewels, true);
            // A price in jewels cannot itself be made up with jewels, so it lowers the maximum as
            // well.
            capBy(jewels->getMaxProductionQty(), false);
            line.push_back(jewels);
        }
        if (const int gold = costIn(SoldierCol::Gold); gold > 0) {
            auto* widget = UI_ProductionCostGold::allocUI_ProductionCostGold(gold, "ui_Full_black_gold.png");
            // Gold has a member of its own, because the shortage check takes it apart from the
            // other resources.
            gold_ = widget;
            capBy(widget->getMaxProductionQty(), buyable);
            line.push_back(widget);
        }
    }

    // From the bottom: the costs in resources, the line of room, time and main cost, the wounded, the room left.
    Node* node = makeNode();
    // y is the bottom of the next block and climbs past each one placed; width keeps the furthest
    // right edge. Both become the node's size at the end.
    float y = 0;
    float width = 0;
    if (!grid.empty()) {
        Node* block = place(node, makeCostGrid(grid, kCostsPerLine, kGap), kAnchorBottomLeft, {0, y});
        y = topOf(block) + kGap;
        width = std::max(width, rightOf(block));
    }
    // The time is always in this line, so the number of columns is at least 1, and everything in
    // it stands in one row.
    Node* row = place(node, makeCostGrid(line, static_cast<int>(line.size()), kGap), kAnchorBottomLeft, {0, y});
    y = topOf(row) + kGap;
    width = std::max(width, rightOf(row));

    const OM_SoldierOfCity* record =
        city && city->soldiers ? city->soldiers->getSoldier(soldier.getUnsignedByte(SoldierCol::Type)) : nullptr;
    if (healing_ && record) {
        const Size badge =
            addWoundedInfo(node, kAnchorBottomLeft, {0, y}, city, record, building ? building->level : 0, true);
        y += badge.height + kGap;
        width = std::max(width, badge.width);
    }
    if (weight > 0) {
        auto* limit = UI_SoldierLimitResource::allocUI_SoldierLimitResource(weight, side == BuildingType::Barrack);
        limitWidget_ = place(node, limit, kAnchorBottomLeft, {0, y});
        // The widget starts with the count already held, as showCount runs only when the count
        // changes.
        limit->setCurrentLabel(count_);
        y = topOf(limit);
        width = std::max({width, rightOf(limit), kLimitWidth});
    }
    node->setContentSize({width, y});
    return node;
}

// Builds the badge with the wounded out of the hospital's places and returns its size, so that the
// caller can stack the next block. Without a city or a soldier nothing is added and the size is
// empty.
Size CountContent::addWoundedInfo(Node* parent, Point anchor, Point position, const OM_City* city,
                                  const OM_SoldierOfCity* soldier, int hospitalLevel, bool withTitle) {
    if (!city || !soldier)
        return {};
    const int limit = city->getHospitalLimitWounded(hospitalLevel);
    // The number shown never exceeds the limit, but the colour is chosen by the true number. With
    // 100 places, 40 wounded read 40/100 in yellow, and 130 read 100/100 in red with the
    // exclamation mark.
    const int shown = std::min(soldier->wounded, limit);
    const Color3B colour = soldier->wounded >= limit ? kWoundedFull : kWoundedRoom;

    Node* badge = makeNode();
    float x = 0;
    const Node* title = nullptr;
    if (withTitle) {
        title = UI_Common::addLabel(badge, getStringForIPhoneWithColon_DBFirst("tST_20141117_001"), kAnchorLeft, {},
                                    {.size = kHelpFontSize});
        x = rightOf(title) + kGap;
    }
    Node* box = place(badge, UI_Common::makeHorizonBox("black_resource_result_smallsize", kWoundedBoxWidth, kMirrored),
                      kAnchorLeft, {x, 0});
    const float height = std::max(heightOf(box), title ? heightOf(title) : 0.0f);
    // Title and box are centred only now, because the badge's height is the greater of the two.
    // The title is null when none was asked for.
    for (Node* child : {const_cast<Node*>(title), box})
        if (child)
            child->setPositionY(height / 2);
    AtlasLabel* number = UI_Common::addNumberWithString(box, formatText("%d/%d", shown, limit), kAnchorCentre,
                                                        box->contentSize().at(kAnchorCentre), colour);
    if (number)
        number->setScale(kWoundedNumberScale);
    // Shown equals the limit exactly when the wounded reach or pass it, so the mark goes with the
    // red number. It is centred on the box's right edge, and its outer half is not counted in the
    // badge's size.
    if (shown == limit)
        addScaledSprite(badge, "ui_basic_exclamationmark.png", kMarkScale, kAnchorCentre, {rightOf(box), height / 2},
                        1);
    badge->setContentSize({rightOf(box), height});
    place(parent, badge, anchor, position, 1);
    return badge->contentSize();
}

// --- The count ---

void CountContent::showCount(int count) {
    // Stores the count and brings the labels into line with it. It does not move the slider.
    // Widgets for costs that this soldier does not have are null and are skipped.
    count_ = count;
    for (CostWidget* widget : {static_cast<CostWidget*>(supply_.get()), static_cast<CostWidget*>(gold_.get()),
                               static_cast<CostWidget*>(item_.get())})
        if (widget)
            widget->setCostLabelWithCount(count);
    for (const auto& widget : resources_)
        if (widget)
            widget->setCostLabelWithCount(count);
    // Time and room left are updated apart from the list above, each through its own type.
    callIf(time_, &UI_ProductionTime::setCostLabelWithCount, count);
    callIf(limitWidget_, &UI_SoldierLimitResource::setCurrentLabel, count);
}

// The slider's value goes to the control first; the count comes back through the changed callback
// given at creation, which calls showCount.
void CountContent::observeValueForKeyPath(double value) {
    callIf(control_, &CountControl::sliderMoved, value);
}

void CountContent::applyTextFieldChange() {
    if (!control_)
        return;
    control_->applyTextFieldChange();
    // A typed number that the control reads as 0 counts as 1 here, so an emptied field does not
    // leave the costs at nothing.
    showCount(std::max(control_->count(), 1));
}

void CountContent::changedTextField(Node*) {
    applyTextFieldChange();
}

void CountContent::selectorMax() {
    callIf(control_, &CountControl::selectMax);
}

void CountContent::hideKeyPad(bool apply) {
    if (!control_)
        return;
    // The control is told false whatever the caller wants. Applying is done here instead, so that
    // the typed number passes through the floor of 1 and reaches the cost labels.
    control_->hideKeyPad(false);
    if (apply)
        applyTextFieldChange();
}

// Not a plain getter: it closes the keypad and applies what was typed, which may change the count
// and the labels. Call it before checkMissingResource, which reads the stored count as it is.
int CountContent::getValue() {
    hideKeyPad(true);
    return count_;
}

int CountContent::checkMissingResource() {
    // With no count, or where jewels may not buy shortages, nothing is noted and the answer is 0.
    // Otherwise gold, item and resources are checked for the whole count; supply room is left out,
    // as it cannot be bought.
    if (count_ <= 0 || !jewelsBuyShortages())
        return 0;
    return noteCostShortages(gold_.get(), item_.get(), resources_, count_);
}

void CountContent::refreshOwnedMagicStone() {
    callIf(ownedStone_, &UI_OwnedMagicStone::refresh);
}

void CountContent::setViewControlTargetForTextField(Node* scrollTarget) {
    callIf(control_, &CountControl::setViewControlTargetForTextField, scrollTarget);
}

void CountContent::resetTextFieldPosition() {
    callIf(control_, &CountControl::resetTextFieldPosition);
}

Point CountContent::getFocusCountControlMaxButtonPosition() {
    const UI_Button* button = control_ ? control_->maxButton() : nullptr;
    // The button is null when there is no control, and it is passed on like that.
    return takeTutorialFocus(button, kAnchorRight);
}

Size CountContent::getFocusCountControlMaxButtonSize() {
    const UI_Button* button = control_ ? control_->maxButton() : nullptr;
    // A disabled Max button gives an empty size, as a missing one does.
    return button && button->isEnabled() ? tutorialFocusSize(button) : Size();
}

void CountContent::dealloc() {
    // Closes the keypad without applying the typed text, as the content is going away and the
    // count no longer matters.
    callIf(control_, &CountControl::hideKeyPad, false);
}

void CountContent::onCleanUp() {
    // The keypad is closed before the base class cleans up, while this content is still whole.
    dealloc();
    Node::onCleanUp();
}
