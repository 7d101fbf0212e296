/*
 * Builds the body of a dialog in which the player splits a purchase of capacity steps between gold
 * and medals and sees the result on a gauge. The init method reads the prices and the step size,
 * lays out the widgets and sets the buttons' first state. A press that is accepted changes one of
 * two step counts, then rewrites that currency's total, moves the gauge and checks whether a
 * further step is affordable. Both counts share one limit, so a press on one side can switch the
 * other side's plus button. Gold and medals are only read here, not spent.
 */
#include "screens/troops/UI_UpgradeMaxSCOContent.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"

namespace {

using Content = UI_UpgradeMaxSCOContent;

constexpr float kWidth = 640;
constexpr float kGaugeWidth = 300;
constexpr float kGap = 8;
constexpr int kItemHelp = 15;
// The help button sits on the medal's corner, clear of the amount at the box's right end.
constexpr float kItemIconRight = 40;
// Applied to the fill of the chosen capacity only. The fill of the current capacity keeps its
// default opacity, so the two can be told apart where they overlap.
constexpr Opacity kAfterOpacity = 125;

} // namespace

// currentCapacity may equal or exceed levelCapacity. The content is then still built in full, but
// with its four step buttons switched off.
Content* UI_UpgradeMaxSCOContent::allocUI_UpgradeMaxSCOContent(int currentCapacity, int levelCapacity, int buildingId,
                                                               int buildingLevel, int buildingType) {
    return makeInit(&Content::initUI_UpgradeMaxSCOContent, currentCapacity, levelCapacity, buildingId, buildingLevel,
                    buildingType);
}

// The order of the steps matters: makeStepGroup and makeGauge need the limits worked out first,
// and the button and gauge updates need the widgets that those two methods store.
void UI_UpgradeMaxSCOContent::initUI_UpgradeMaxSCOContent(int currentCapacity, int levelCapacity, int buildingId,
                                                          int buildingLevel, int buildingType) {
    current_ = currentCapacity;
    levelCapacity_ = levelCapacity;
    buildingId_ = buildingId;
    buildingLevel_ = buildingLevel;
    buildingType_ = buildingType;
    goldPrice_ = setting(Setting::ScoutCapacityGoldCost);
    itemPrice_ = setting(Setting::ScoutCapacityItemCost);
    // One step is worth the scout capacity that the tower table gives for level 1. A value below 1
    // is replaced by 1, which also keeps the division below from dividing by zero.
    const int firstLevel = baseTable().getBaseDefTowerValue(1, DefTowerCol::ScoutCapacity);
    step_ = firstLevel > 1 ? firstLevel : 1;
    // Integer division drops a remainder smaller than a step. With 1000 now, a limit of 3500 and
    // steps of 1000, this gives 2 steps, so the player can reach 3000 but not 3500. The result is
    // zero or negative when there is no room for a whole step.
    maxSteps_ = (levelCapacity_ - current_) / step_;

    // From the bottom up.
    float y = 0;
    // These two widgets show the price of a single step and keep that number. They are stored
    // because their colour changes when the next step cannot be paid.
    auto* goldUnit = UI_ProductionCostGold::allocUI_ProductionCostGold(goldPrice_, "ui_Full_black_gold.png");
    auto* itemUnit = UI_ProductionCostItem::allocUI_ProductionCostItem(ItemId::MedalOfValor, itemPrice_);
    goldUnitPrice_ = goldUnit;
    itemUnitPrice_ = itemUnit;
    const Node* label = UI_Common::addLabel(
        this, getStringForIPhone("tStringUnitPriceForUpgradeScouterCapacity_DefenseTower"), kAnchorBottomLeft, {0, y});
    place(this, goldUnit, kAnchorLeft, {rightOf(label) + kGap, y + heightOf(label) / 2});
    place(this, itemUnit, kAnchorLeft, {rightOf(goldUnit) + kGap, y + heightOf(label) / 2});
    UI_Common::addHelpButtonOnNode(itemUnit, withScene(showHelpForItem), {.clickHelpID = kItemHelp, .info = itemUnit});
    // A cost box can be taller than its label, so the next row starts above the taller of the two.
    y = std::max(topOf(label), topOf(goldUnit)) + kGap;

    label = UI_Common::addLabel(this, getStringForIPhone("tStringUnitUpgradeScouterCapacity_DefenseTower"),
                                kAnchorBottomLeft, {0, y});
    UI_Common::addNumberWithValue(this, step_, kAnchorLeft, {rightOf(label) + kGap, y + heightOf(label) / 2});
    y = topOf(label) + kGap;

    label = UI_Common::addLabel(this, getStringForIPhone("tStringCostForUpgradeScouterCapacity_DefenseTower"),
                                kAnchorBottomLeft, {0, y});
    // The gold group has to be placed first, since the item group takes its left edge from it.
    Node* gold = place(this, makeStepGroup(true), kAnchorLeft, {rightOf(label) + kGap, y + heightOf(label) / 2});
    Node* item = place(this, makeStepGroup(false), kAnchorLeft, {rightOf(gold) + 2 * kGap, y + heightOf(label) / 2});
    y = std::max({topOf(label), topOf(gold), topOf(item)}) + 2 * kGap;

    // Without room for a step, affordability is not checked at all, so the unit prices keep their
    // first colour. Otherwise both minus buttons start off because no step is chosen yet, and the
    // plus buttons depend on what the player owns.
    if (maxSteps_ <= 0) {
        for (UI_Button* button : {goldMinus_.get(), goldPlus_.get(), itemMinus_.get(), itemPlus_.get()})
            if (button)
                button->setEnabled(false);
    } else {
        goldMinus_->setEnabled(false);
        itemMinus_->setEnabled(false);
        enablePlusGoldBtnWithCheckOwned();
        enablePlusItemBtnWithCheckOwned();
    }

    Node* gauge = place(this, makeGauge(), {0.5f, 0}, {kWidth / 2, y});
    y = topOf(gauge) + 2 * kGap;
    // Brings the label and the fainter fill to the state of no steps chosen. It has to follow
    // makeGauge, which leaves that fill at full width.
    refreshCount(current_);

    Sprite* icon =
        makeBuildingIcon(baseTable().getIntBuildingPropertyWithBuildingType(buildingType, BuildingTypeCol::ImageType));
    place(this, icon, kAnchorBottomLeft, {0, y});
    const float left = rightOf(icon) + kGap;
    const Node* limit =
        UI_Common::addLabel(this, formatText(getStringForIPhone("tFormatMaxCapaSCO_DefenseTower"), levelCapacity_),
                            kAnchorBottomLeft, {left, y}, {.width = kWidth - left});
    const Node* level =
        UI_Common::addLabel(this, formatText("Lv.%d", buildingLevel), kAnchorBottomLeft, {left, topOf(limit)});
    const Node* name = UI_Common::addLabel(this, baseTable().getBuildingTypeText(buildingType, TextCol::Name),
                                           kAnchorBottomLeft, {left, topOf(level)}, {.size = 26});
    UI_Common::addLabel(this, getStringForIPhone("tStringScouterCapacity_DefenseTower"), kAnchorBottomLeft,
                        {left, topOf(name)});
    // The topmost label is not kept in a variable, so the height of the name label stands in for
    // its height. The icon decides the height if it reaches further up.
    setContentSize({kWidth, std::max(topOf(icon), topOf(name) + heightOf(name))});
}

// Builds minus button, total and plus button for one currency and stores them in that currency's
// members. The flag picks the handlers, the cost widget and the members alike, so a change to one
// choice has to be matched in the others.
Node* UI_UpgradeMaxSCOContent::makeStepGroup(bool gold) {
    Node* group = makeNode();
    const MenuHandler minus =
        gold ? MenuHandler{this, &Content::selectorGoldMinus} : MenuHandler{this, &Content::selectorItemMinus};
    const MenuHandler plus =
        gold ? MenuHandler{this, &Content::selectorGoldPlus} : MenuHandler{this, &Content::selectorItemPlus};
    UI_Button* less = UI_Common::addButton(group, "ui_Full_hero_stetBtn_dec", minus, kAnchorLeft, {});
    // The cast gives both branches a common type, as the two widget classes are different pointer
    // types. The totals start at 0 to match the zero step counts.
    CostWidget* cost =
        gold ? static_cast<CostWidget*>(UI_ProductionCostGold::allocUI_ProductionCostGold(0, "ui_Full_black_gold.png"))
             : UI_ProductionCostItem::allocUI_ProductionCostItem(ItemId::MedalOfValor, 0);
    place(group, cost, kAnchorLeft, {rightOf(less) + kGap / 2, 0});
    if (!gold)
        UI_Common::addGreenHelpButton(cost, withScene(showHelpForItem),
                                      {kItemIconRight - kGap, cost->contentHeight() - kGap}, {.info = cost});
    UI_Button* more =
        UI_Common::addButton(group, "ui_Full_hero_stetBtn_inc", plus, kAnchorLeft, {rightOf(cost) + kGap / 2, 0});
    (gold ? goldMinus_ : itemMinus_) = less;
    (gold ? goldPlus_ : itemPlus_) = more;
    (gold ? goldCost_ : itemCost_) = cost;
    // The three children were placed with their middle at height 0, so half of each hangs below
    // the group. The group's height is known only once they all exist, and they are then moved up
    // by half of it.
    const float height = std::max({heightOf(less), heightOf(cost), heightOf(more)});
    for (Node* node : {static_cast<Node*>(less), static_cast<Node*>(cost), static_cast<Node*>(more)})
        node->setPosition({node->position().x, node->position().y + height / 2});
    group->setContentSize({rightOf(more), height});
    return group;
}

Node* UI_UpgradeMaxSCOContent::makeGauge() {
    Node* gauge = UI_Common::makeHorizonBox("ui_lds_under", kGaugeWidth);
    const float middle = heightOf(gauge) / 2;
    // A level capacity of zero or less counts as a full gauge, which avoids the division.
    // refreshCount skips its scaling in the same case, so both fills stay full.
    const float share = levelCapacity_ > 0 ? static_cast<float>(current_) / static_cast<float>(levelCapacity_) : 1;
    if (Sprite* after = addSprite(gauge, "ui_lds_on_gage.png", kAnchorLeft, {0, middle}, 1)) {
        // The fill is stretched to the whole gauge before its scale is read, so fillWidth_ is the
        // scale that stands for levelCapacity_.
        stretchTo(after, {kGaugeWidth, after->contentHeight()});
        after->setOpacity(kAfterOpacity);
        fillWidth_ = after->scaleX();
        afterFill_ = after;
    }
    if (Sprite* now = addSprite(gauge, "ui_lds_on_gage.png", kAnchorLeft, {0, middle}, 2))
        stretchTo(now, {kGaugeWidth * std::min(1.0f, share), now->contentHeight()});
    const float stepShare =
        levelCapacity_ > 0 ? std::min(1.0f, static_cast<float>(step_) / static_cast<float>(levelCapacity_)) : 0;
    // Arrow 0 marks the current capacity and each further arrow the capacity after one more step.
    // With 1000 of 4000 and steps of 1000, the arrows stand at 75, 150, 225 and 300. A negative
    // maxSteps_ draws none.
    for (int arrow = 0; arrow <= maxSteps_; ++arrow)
        addSprite(gauge, "timedungeon_redarrow.png", {0.5f, 0},
                  {kGaugeWidth * std::min(1.0f, share + stepShare * static_cast<float>(arrow)), heightOf(gauge)}, 3);
    capacityLabel_ = UI_Common::addNumberWithValue(gauge, current_, kAnchorRight, {kGaugeWidth - kGap, middle});
    return gauge;
}

void UI_UpgradeMaxSCOContent::refreshCount(int capacity) {
    if (capacityLabel_)
        capacityLabel_->setText(formatText("%d", capacity));
    // The casts are needed because an integer division would give 0 for any capacity below the
    // limit. For 3000 of 4000 the fill gets 0.75 of its full scale.
    if (afterFill_ && levelCapacity_ > 0)
        afterFill_->setScaleX(fillWidth_ *
                              std::min(1.0f, static_cast<float>(capacity) / static_cast<float>(levelCapacity_)));
}

// Takes one more step for gold if the shared limit allows it. While steps remain it returns early
// and leaves the plus button as the affordability check set it. At the limit it falls through and
// turns off both plus buttons, because the reset has looked at the gold side only.
void UI_UpgradeMaxSCOContent::selectorGoldPlus() {
    if (goldSteps_ + itemSteps_ < maxSteps_) {
        ++goldSteps_;
        goldMinus_->setEnabled(true);
        resetInputCostGold();
        if (goldSteps_ + itemSteps_ < maxSteps_)
            return;
    }
    goldPlus_->setEnabled(false);
    itemPlus_->setEnabled(false);
}

void UI_UpgradeMaxSCOContent::selectorItemPlus() {
    if (goldSteps_ + itemSteps_ < maxSteps_) {
        ++itemSteps_;
        itemMinus_->setEnabled(true);
        resetInputCostItem();
        if (goldSteps_ + itemSteps_ < maxSteps_)
            return;
    }
    goldPlus_->setEnabled(false);
    itemPlus_->setEnabled(false);
}

// Giving back a gold step also frees room under the shared limit, so the item side is checked
// again. With a limit of 2 and one step of each kind, both plus buttons are off; this press can
// turn both on again.
void UI_UpgradeMaxSCOContent::selectorGoldMinus() {
    if (goldSteps_ < 1)
        return;
    --goldSteps_;
    resetInputCostGold();
    enablePlusItemBtnWithCheckOwned();
    if (goldSteps_ == 0)
        goldMinus_->setEnabled(false);
}

void UI_UpgradeMaxSCOContent::selectorItemMinus() {
    if (itemSteps_ < 1)
        return;
    --itemSteps_;
    resetInputCostItem();
    enablePlusGoldBtnWithCheckOwned();
    if (itemSteps_ == 0)
        itemMinus_->setEnabled(false);
}

// Expects goldSteps_ to be changed already, since the total, the gauge and the button are all
// worked out from it.
void UI_UpgradeMaxSCOContent::resetInputCostGold() {
    if (goldCost_)
        goldCost_->setCostLabelWithCost(getGoldUpgradeCost());
    refreshCount(getAfterCapaSCO());
    enablePlusGoldBtnWithCheckOwned();
}

void UI_UpgradeMaxSCOContent::resetInputCostItem() {
    if (itemCost_)
        itemCost_->setCostLabelWithCost(getItemUpgradeCost());
    refreshCount(getAfterCapaSCO());
    enablePlusItemBtnWithCheckOwned();
}

// Tests the gold for the chosen steps plus one more: at a price of 1000 with 2 steps chosen, the
// city must hold 3000. The product is taken in 64 bits, as a high price times the steps could pass
// the range of int. The colour shows a lack of gold only, not a reached limit, and no city counts
// as a lack.
void UI_UpgradeMaxSCOContent::enablePlusGoldBtnWithCheckOwned() {
    const OM_City* city = currentCity();
    const bool isShort =
        !city || city->getResourceQty(Resource::Gold) < static_cast<std::int64_t>(goldPrice_) * (goldSteps_ + 1);
    goldPlus_->setEnabled(!isShort && goldSteps_ + itemSteps_ < maxSteps_);
    if (goldUnitPrice_)
        goldUnitPrice_->setCostColor(isShort);
}

// Same rule as for gold, except that medals are counted for the country rather than for the city.
void UI_UpgradeMaxSCOContent::enablePlusItemBtnWithCheckOwned() {
    const bool isShort = !g_Country || g_Country->getItemCount(ItemId::MedalOfValor) <
                                           static_cast<std::int64_t>(itemPrice_) * (itemSteps_ + 1);
    itemPlus_->setEnabled(!isShort && goldSteps_ + itemSteps_ < maxSteps_);
    if (itemUnitPrice_)
        itemUnitPrice_->setCostColor(isShort);
}
