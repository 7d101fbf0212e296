/*
 * Keeps one count in step across a slider, a text field and an optional Max button. User input is
 * brought into range by clamp, stored in count_, shown on the other parts and then reported by
 * tell. Calls from the owner, such as showCount and resetMaximum, update the parts without calling
 * tell themselves.
 */
#include "widgets/menus/CountControl.h"

#include "core/Texts.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGap = 8;
constexpr Color3B kCountTint{255, 255, 255};
constexpr Color3B kNoCountTint{166, 166, 166};
constexpr int kCaptionSize = 14;

} // namespace

CountControl* CountControl::allocCountControl(Setup setup) {
    return makeInit(&CountControl::initCountControl, std::move(setup));
}

void CountControl::initCountControl(Setup setup) {
    maximum_ = std::max(setup.maximum, 0);
    // Needs maximum_ already raised to at least 0, because std::clamp requires a lower bound no
    // greater than the upper one.
    limit_ = std::clamp(setup.limit, 0, maximum_);
    least_ = setup.least;
    count_ = setup.count;
    changed_ = std::move(setup.changed);
    afterMax_ = std::move(setup.afterMax);

    auto* slider = ExSlider::sliderWithBackgroundSpriteFrameName("ui_amountGauge_back_02.png", "ui_amountGauge_btn.png",
                                                                 "ui_amountGauge_color2.png", setup.sliderScale);
    // All parts are anchored at the middle of their left edge and share this line. A slider 50
    // high still gives 30, half of the minimum of 60.
    const float middle = std::max(heightOf(slider), 60.0f) / 2;
    // In either order the second part is placed from the right edge of the first, so the first has
    // to be in the control already.
    if (setup.boxFirst) {
        entryBox_ = UI_Common::addTextField(this, kAnchorLeft, {0, middle});
        slider_ = place(this, slider, kAnchorLeft, {rightOf(entryBox_) + setup.sliderGap, middle});
    } else {
        slider_ = place(this, slider, kAnchorLeft, {0, middle});
        entryBox_ = UI_Common::addTextField(this, kAnchorLeft, {rightOf(slider) + setup.sliderGap, middle});
    }
    // The rightmost part so far: the Max button starts after it, or the control ends there.
    const Node* last = setup.boxFirst ? static_cast<Node*>(slider) : entryBox_.get();
    if (setup.withMax) {
        maxButton_ =
            UI_Common::addNumberButton(this, "ui_Full_hero_stetBtn_max", limit_, {this, &CountControl::selectMax},
                                       kAnchorLeft, {rightOf(last) + kGap, middle});
        Node* caption = UI_Common::addLabel(this, getStringForIPhone("tStringMax"), kAnchorBottom,
                                            {(leftOf(maxButton_) + rightOf(maxButton_)) / 2, topOf(maxButton_)},
                                            {.size = kCaptionSize, .colour = kLightGrey});
        maxCaption_ = caption;
        // The caption stands on top of the button, so it may reach higher than the slider's row.
        setContentSize({rightOf(maxButton_), std::max(2 * middle, topOf(caption))});
    } else {
        setContentSize({rightOf(last), 2 * middle});
    }

    // With nothing to choose, the parts are laid out but disabled or greyed. The return comes
    // before the text field is made, so field_ stays null and the other methods test it before
    // use.
    if (maximum_ <= 0) {
        slider->setEnabled(false);
        if (maxButton_)
            maxButton_->setEnabled(false);
        entryBox_->setColor(kNoCountTint);
        return;
    }
    slider->setValueHandler([this](float value) { sliderMoved(value); });
    field_ = UI_TextField::addOverBox(entryBox_, setup.scrollTarget, setup.hostView);
    field_->setTextFieldWithNumber(count_, UI_TextField::getTextFieldRect(entryBox_), setup.digits,
                                   {this, &CountControl::changedTextField}, {.keyboardOffset = 0});
    // A limit short of the maximum is marked twice: beside the Max caption and at its place on the slider.
    if (limit_ < maximum_) {
        if (const Node* caption = maxCaption_.get(); caption && setup.limitMarkBesideMax)
            addSprite(this, "timedungeon_redarrow.png", {1, 0.5f},
                      {leftOf(caption) - kGap, bottomOf(caption) + heightOf(caption) / 2}, 2);
        // limitFraction runs along the inner sprite only, so the slider's left edge and the inner
        // sprite's offset are added first. A limit of 30 out of 120 puts the arrow a quarter of
        // the way along.
        addSprite(this, "timedungeon_redarrow.png", kAnchorBottom,
                  {leftOf(slider) + slider->getInnerSpritePosition().x +
                       static_cast<float>(limitFraction()) * slider->getInnerSpriteWidth(),
                   topOf(slider)},
                  2);
    }
    showCount(count_);
}

// Gives 1 when the limit equals the maximum, and also for a maximum of 0, which avoids dividing by
// it. The cast matters: 30 / 120 in whole numbers would be 0, not 0.25.
double CountControl::limitFraction() const {
    return maximum_ > 0 && limit_ < maximum_ ? static_cast<double>(limit_) / maximum_ : 1.0;
}

// The lower bound is capped by the maximum because least_ may exceed it. A least of 1 with a
// maximum of 0 gives 0, where std::clamp with crossed bounds would be undefined.
int CountControl::clamp(int count) const {
    return std::clamp(count, std::min(least_, maximum_), maximum_);
}

void CountControl::sliderMoved(double value) {
    // Adding 0.5 before the floor rounds to the nearest count: with a maximum of 10, a value of
    // 0.24 gives 2 and 0.26 gives 3.
    const int count = clamp(static_cast<int>(std::floor(maximum_ * value + 0.5)));
    // Small movements within one step are not reported.
    if (count == count_)
        return;
    count_ = count;
    if (field_)
        field_->setTextFieldText(std::to_string(count_));
    tell();
}

// Writes the clamped number back, so 500 typed with a maximum of 99 turns into 99 in the field and
// moves the thumb to the end. Reporting is left to the caller.
void CountControl::applyTextFieldChange() {
    if (!field_)
        return;
    count_ = clamp(field_->getInputValue());
    showCount(count_);
}

void CountControl::changedTextField() {
    applyTextFieldChange();
    tell();
}

// Selects limit_, which may lie below maximum_: with 30 out of 120 the count becomes 30 and the
// thumb goes to 0.25.
void CountControl::selectMax() {
    count_ = clamp(limit_);
    if (field_)
        field_->setTextFieldText(std::to_string(count_));
    // The thumb goes to the limit even when the count stood there already.
    if (slider_)
        slider_->setValue(limitFraction());
    if (afterMax_)
        afterMax_();
    // Comes last and reads count_ afresh, so a count that afterMax_ set through showCount is the
    // one reported.
    tell();
}

// Takes the count as given, without clamping, and leaves the thumb where it is.
void CountControl::showCountInField(int count) {
    count_ = count;
    if (field_)
        field_->setTextFieldText(std::to_string(count));
}

void CountControl::showCount(int count) {
    count_ = count;
    if (field_)
        field_->setTextFieldText(std::to_string(count));
    // The cast keeps the fraction, and the test on the maximum prevents a division by zero.
    if (slider_ && maximum_ > 0)
        slider_->setValue(static_cast<double>(count) / maximum_);
}

// Replaces any earlier limit with the whole new maximum. count_ and the text in the field stay as
// they are; only the thumb follows, held at the end of the slider at most. A count of 20 with a
// new maximum of 80 puts it at 0.25.
void CountControl::resetMaximum(int maximum) {
    maximum_ = std::max(maximum, 0);
    limit_ = maximum_;
    const bool any = maximum_ > 0;
    if (slider_) {
        slider_->setEnabled(any);
        slider_->setValue(any ? std::min(static_cast<double>(count_) / maximum_, 1.0) : 0.0);
    }
    if (entryBox_)
        entryBox_->setColor(any ? kCountTint : kNoCountTint);
    if (maxButton_) {
        maxButton_->setButtonNumber(limit_);
        maxButton_->setEnabled(any);
    }
}

void CountControl::tell() {
    if (changed_)
        changed_(count_);
}

void CountControl::hideKeyPad(bool apply) {
    if (!field_)
        return;
    field_->hideKeyPad();
    // Without apply, this method does not read the typed text into count_. With it, the number is
    // clamped and shown, but tell is not called from here.
    if (apply)
        applyTextFieldChange();
}

void CountControl::setViewControlTargetForTextField(Node* scrollTarget) {
    if (field_)
        field_->setViewControlTargetForTextField(scrollTarget);
}

void CountControl::resetTextFieldPosition() {
    if (field_)
        field_->resetTextFieldPosition();
}

// Without a field the handler is dropped, not kept for later.
void CountControl::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    if (field_)
        field_->setListPosition(owner, std::move(handler), position);
}

ExSlider* CountControl::slider() const {
    return slider_.get();
}

UI_TextField* CountControl::field() const {
    return field_.get();
}

UI_Button* CountControl::maxButton() const {
    return maxButton_.get();
}

Node* CountControl::entryBox() const {
    return entryBox_.get();
}
