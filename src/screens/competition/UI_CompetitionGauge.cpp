/*
 * Turns a value and its goal into a per cent, the per cent into the index of a ring picture, and
 * shows that picture with the number over it. A new value and a new goal both end in refreshGauge,
 * which redraws when the index differs from the last one drawn. The background is the parent of
 * the fill and the number, so without it neither is made.
 */
#include "screens/competition/UI_CompetitionGauge.h"

#include "core/Format.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "screens/competition/UI_Competition.h"
#include "widgets/UI_Common.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNoFill = -2;
constexpr int kSliver = -1;
constexpr int kLastStep = 15;
constexpr int kHalfSteps = 7; // up to this index the fill covers the right half only
constexpr double kStep = 6.25;
constexpr float kInset = 2;
constexpr Color3B kPercentColour{255, 255, 0};

} // namespace

UI_CompetitionGauge* UI_CompetitionGauge::allocUI_CompetitionGauge(int value, int goal, float scale) {
    return makeInit(&UI_CompetitionGauge::initUI_CompetitionGauge, value, goal, scale);
}

void UI_CompetitionGauge::initUI_CompetitionGauge(int value, int goal, float scale) {
    goal_ = goal;
    background_ = addSprite(this, "gage_bg.png", kAnchorBottomLeft, {});
    if (background_) {
        background_->setScale(scale);
        setContentSize(background_->contentSize() * scale);
    }
    refreshGauge(value, true);
}

void UI_CompetitionGauge::setGoal(int goal) {
    if (goal == goal_)
        return;
    goal_ = goal;
    // Forced, because the value is the same as before and would otherwise end the refresh at once.
    refreshGauge(value_, true);
}

int UI_CompetitionGauge::getGaugeImageIndex(int value) const {
    const double percent = UI_Competition::getPercentage(value, goal_);
    if (percent < 1)
        return kNoFill;
    if (percent < kStep)
        return kSliver;
    // A multiple of 6.25 belongs to the step it completes: 12.5 gives 2 steps and index 1, while
    // 13 also gives 2 steps but index 2. 99 gives 15 steps and is held at 14; 100 gives 16 steps
    // and index 15, the full ring.
    const int steps = static_cast<int>(percent / kStep);
    if (percent <= steps * kStep)
        return std::min(steps - 1, kLastStep);
    return std::min(steps, kLastStep - 1);
}

void UI_CompetitionGauge::refreshGauge(int value, bool force) {
    if (value == value_ && !force)
        return;
    value_ = value;
    const int index = getGaugeImageIndex(value);
    if (index == imageIndex_ || !background_)
        return;

    if (index > kNoFill) {
        const std::string frame = formatText("gage_%02d.png", index);
        if (!fill_) {
            fill_ = addSprite(background_.get(), frame, kAnchorTopLeft, {}, 1);
        } else {
            fill_->showFrame(frame);
        }
        if (fill_) {
            fill_->setVisible(true);
            const Size box = background_->contentSize();
            // The fill hangs from its top left corner: up to index 7 at the middle of the ring,
            // from 8 on at the left edge, so the place is set again with each change of picture.
            fill_->setPosition({index > kHalfSteps ? kInset : box.width / 2, box.height - kInset});
        }
    } else if (fill_) {
        fill_->setVisible(false);
    }
    imageIndex_ = index;

    const std::string text = formatText("%d", static_cast<int>(UI_Competition::getPercentage(value, goal_)));
    if (!percentage_) {
        percentage_ = UI_Common::addNumberWithString(background_.get(), text, kAnchorCentre,
                                                     background_->contentSize().centre(), kPercentColour);
        if (percentage_)
            percentage_->setZOrder(2);
    } else {
        percentage_->setText(text);
    }
}
