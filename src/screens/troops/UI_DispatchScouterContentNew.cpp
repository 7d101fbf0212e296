/*
 * Builds the panel in which one number of scouts is picked, and keeps the scouts left at home,
 * those to be trained and the training cost in step with it. The init measures the target's tower,
 * draws a lower and an upper estimate once and stores them, so that the slider's end, its mark and
 * its label rest on the same numbers. Later changes, from the control or its Max, go through
 * setInitCountForStanding, which clamps the total and redraws what depends on it.
 */
#include "screens/troops/UI_DispatchScouterContentNew.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/menus/UI_Button.h"

#include <cmath>

namespace {

using Content = UI_DispatchScouterContentNew;

constexpr float kGap = 8;
constexpr int kMessageSize = 20;

std::int64_t clampedProduct(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::int64_t{1} << 40;
    return std::clamp<std::int64_t>(a, 0, kMost) * std::clamp<std::int64_t>(b, 0, kMost);
}

// The clamp happens in double, since converting a double beyond int's range to int is undefined.
// The cast then drops the fraction, and the result is at least 1.
int toCount(double value) {
    return static_cast<int>(std::clamp(value, 1.0, static_cast<double>(ScoutDispatchContent::kMostScouts)));
}

} // namespace

Content::Estimate UI_DispatchScouterContentNew::estimateFor(std::int64_t towerPower, std::int64_t scoutPower) {
    // A power below 1 leaves nothing to measure or to divide by, so both ends stay at 1.
    if (towerPower < 1 || scoutPower < 1)
        return {};
    // With r1 = 5 and r2 = 7 the factors are 0.65 and 1.07. A tower of 1005 against scouts of 10
    // then gives 65.3 + 1, cut to 66, and 107.5 + 1, cut to 108.
    const int r1 = nextRandom() % 10;
    const int r2 = nextRandom() % 15;
    const float low = static_cast<float>(r1) * 0.01f + 0.6f;
    const float high = static_cast<float>(r2) * 0.01f + 1.0f;
    const double d = static_cast<double>(scoutPower);
    return {toCount(static_cast<double>(towerPower) * low / d + 1.0),
            toCount(static_cast<double>(towerPower) * high / d + 1.0)};
}

Content* UI_DispatchScouterContentNew::allocUI_DispatchScouterContent() {
    return makeInit(&Content::initUI_DispatchScouterContent);
}

void UI_DispatchScouterContentNew::initUI_DispatchScouterContent() {
    const OM_City* city = currentCity();
    const std::int64_t perScout =
        g_BaseTable ? baseTable().getSoldierTypeInfo(SoldierType::Scout).getInt(SoldierCol::SCO) : -1;
    const OM_BattleInfo* battle = city ? city->battleInfo.get() : nullptr;
    if (const OM_City* target = battle ? battle->targetCity.get() : nullptr) {
        std::int64_t power = perScout < 1 ? 0 : clampedProduct(std::max(target->scoutsInTower, 0), perScout);
        if (target->defenseTowerLevel > 0)
            power += baseTable().getBaseDefTowerValue(target->defenseTowerLevel, DefTowerCol::ScoutPower);
        const Estimate estimate = estimateFor(power, perScout);
        lower_ = estimate.lower;
        upper_ = estimate.upper;
    }

    // From the bottom up: the total with the soldier icon, the count, the training part, and the message on top.
    float y = addScoutsAtHome() + kGap;

    // Training is offered only while the scouts at home fall short of the upper estimate; an equal
    // number needs none.
    trains_ = standing_ < upper_;
    int paid = standing_;
    Node* costs = nullptr;
    if (trains_) {
        costs = setCostInfoNode();
        paid = affordableMaximum_ > 0 ? standing_ + affordableMaximum_ : standing_;
    } else {
        trainableMaximum_ = affordableMaximum_ = 0;
    }
    // Two ceilings apply: maximumCount_ is what can be trained, maxNumber what can also be paid
    // for. With 30 at home, 50 trainable, 20 affordable and an upper estimate of 108, they are 80
    // and 50, on a slider that runs to 108.
    maximumCount_ = std::min(standing_ + trainableMaximum_, upper_);
    const int maxNumber = std::min(paid, upper_);

    auto* control = CountControl::allocCountControl({.maximum = upper_,
                                                     .limit = maxNumber,
                                                     .count = std::min(standing_, maximumCount_),
                                                     .least = 0,
                                                     .changed = [this](int count) { setInitCountForStanding(count); },
                                                     .afterMax = [this] { selectorMax(); }});
    standingControl_ = place(this, control, kAnchorBottomLeft, {0, y});
    if (ExSlider* slider = control->slider(); slider && upper_ > 0) {
        // The mark stands at the lower estimate's share of the slider: 66 of 108 is about 0.61.
        slider->addLimitSprite(Sprite::fromFrame("ui_amountGauge_red.png"), Sprite::fromFrame("bar_scout.png"),
                               static_cast<double>(lower_) / upper_);
        // Under the slider, clear of its thumb, at the middle of the estimate.
        const float share = (static_cast<float>(lower_ + upper_) / 2) / static_cast<float>(upper_);
        UI_Common::addLabel(
            slider, getStringForIPhone("tST_20141124_001"), {0.5f, 1},
            {slider->getInnerSpritePosition().x + slider->getInnerSpriteWidth() * share, -slider->getThumbOverhang()},
            {.size = 18});
    }
    y = topOf(control) + 3 * kGap;

    if (costs) {
        const Node* title = UI_Common::addLabel(this, getStringForIPhoneWithColon("tStringDispatchScouter_Training"),
                                                kAnchorBottomLeft, {0, y});
        training_ =
            UI_Common::addNumberWithValue(this, 0, kAnchorLeft, {rightOf(title) + kGap, y + heightOf(title) / 2});
        y = topOf(title) + kGap;
        y = topOf(place(this, costs, kAnchorBottomLeft, {0, y})) + kGap;
    }

    addMessage(y, {.size = kMessageSize});
    // This runs after the labels are in place, because it fills in the total, the training count
    // and the cost.
    setInitCountForStanding(std::min(standing_, maximumCount_));
    // Called outright, since setInitCountForStanding leaves the control alone when its count
    // already agrees.
    control->showCount(chosen_);
}

// The count is the whole dispatch, not just the scouts at home. With 30 at home, a count of 50
// shows 0 left on the icon, 50 as the total and 20 to train; a count of 12 shows 18, 12 and 0.
void UI_DispatchScouterContentNew::setInitCountForStanding(int count) {
    chosen_ = std::clamp(count, 0, maximumCount_);
    // Only a differing count is written back, for instance one that the clamp has changed.
    if (standingControl_ && standingControl_->count() != chosen_)
        standingControl_->showCount(chosen_);
    if (icon_)
        icon_->setCount(std::max(standing_ - chosen_, 0));
    if (total_)
        total_->setText(formatText("%d", chosen_));
    if (training_)
        training_->setText(formatText("%d", getDispatchScouterForTraining()));
    if (trains_)
        showTrainingCost(getDispatchScouterForTraining());
}

void UI_DispatchScouterContentNew::selectorMax() {
    if (g_bNewTutorial) {
        hideMenu();
        doNextScript();
    }
    // Max goes to the control's limit, which is what can be paid for, and not to the slider's end.
    // The tutorial branch above also falls through to here.
    if (standingControl_)
        setInitCountForStanding(standingControl_->limit());
}

void UI_DispatchScouterContentNew::setViewControlTargetForTextField(Node* scrollTarget) {
    if (standingControl_)
        standingControl_->setViewControlTargetForTextField(scrollTarget);
}

void UI_DispatchScouterContentNew::resetTextFieldPosition() {
    if (standingControl_)
        standingControl_->resetTextFieldPosition();
}
