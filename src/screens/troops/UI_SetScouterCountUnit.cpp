/*
 * Keeps a slider, a number field, a Max button and a scout icon in step on one chosen count. Input
 * from the three controls ends in setInitCount, which clamps the count, rewrites the field and the
 * icon, and tells the owner. It leaves the slider alone, so the paths that do not start at the
 * slider move it themselves. The scouts at home and those assigned form a fixed total between
 * resets, and choosing a count only shifts scouts between the two.
 */
#include "screens/troops/UI_SetScouterCountUnit.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "screens/troops/UI_FullPopupManageScouter.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/UI_TextField.h"

#include <cmath>

namespace {

using Unit = UI_SetScouterCountUnit;

constexpr Size kSize{490, 120};
constexpr float kEdge = 20;
constexpr float kGap = 8;
constexpr int kMostDigits = 4;
constexpr int kMaxButtonPriority = -128;

} // namespace

Unit* UI_SetScouterCountUnit::allocUI_SetScouterCountUnit(UI_FullPopupManageScouter* owner, int standing, int assigned,
                                                          int maximum) {
    return makeInit(&Unit::initUI_SetScouterCountUnit, owner, standing, assigned, maximum);
}

void UI_SetScouterCountUnit::initUI_SetScouterCountUnit(UI_FullPopupManageScouter* owner, int standing, int assigned,
                                                        int maximum) {
    owner_ = owner;
    standing_ = standing;
    maximum_ = std::max(maximum, 0);
    initial_ = chosen_ = assigned;
    remaining_ = standing;
    setContentSize(kSize);

    maxButton_ =
        UI_Common::addNumberButton(this, "ui_Full_hero_stetBtn_max", maximum_, {this, &Unit::selectorMax},
                                   kAnchorBottomRight, {kSize.width - kEdge, 10}, {.priority = kMaxButtonPriority});
    UI_Common::addLabel(this, getStringForIPhone("tStringMax"), kAnchorRight,
                        {leftOf(maxButton_) - kGap, maxButton_->position().y + heightOf(maxButton_) / 2}, {.size = 14});

    Sprite* box = UI_Common::addTextField(this, kAnchorBottomRight, {rightOf(maxButton_), topOf(maxButton_) + kGap});
    box_ = box;
    const float row = box->position().y + heightOf(box) / 2;
    ExSlider* slider = ExSlider::sliderWithBackgroundSpriteFrameName(
        "ui_amountGauge_back_02.png", "ui_amountGauge_btn.png", "ui_amountGauge_color2.png");
    slider_ = place(this, slider, kAnchorCentre, {kEdge + widthOf(slider) / 2, row}, 1);
    // The handler holds a plain pointer to this unit, so the slider must not call it after the
    // unit is gone.
    slider->setValueHandler([this](float value) { observeValueForKeyPath(value); });

    // With a maximum of 0 there is nothing to choose: no field is made, which is why the methods
    // below check field_ before using it.
    if (maximum_ > 0) {
        field_ = UI_TextField::addOverBox(box);
        field_->setTextFieldWithNumber(chosen_, UI_TextField::getTextFieldRect(box), kMostDigits,
                                       {this, &Unit::changedTextField});
    } else {
        slider->setEnabled(false);
        maxButton_->setEnabled(false);
        box->setColor(kGrey);
    }

    const float top = topOf(box) + kGap;
    icon_ = UI_Common::addSoldierIconWithHelp(this, SoldierType::Scout, kAnchorBottomLeft, {kEdge, top},
                                              {.count = remaining_}, kMaxButtonPriority);
    UI_Common::addLabel(this, baseTable().getSoldierTypeText(SoldierType::Scout), kAnchorLeft,
                        {rightOf(icon_) + kGap, top + heightOf(icon_) / 2}, {.size = 26, .colour = kStatColour});
    // The icon stands on top of the number box, so its height can push the unit beyond its basic
    // 120.
    setContentSize({kSize.width, std::max(kSize.height, topOf(icon_) + kGap)});
    // Runs last because it fills the widgets made above and reports the starting count to the
    // owner.
    resetScouterCount(standing, assigned, maximum_);
}

void UI_SetScouterCountUnit::setInitCount(int count) {
    chosen_ = std::clamp(count, 0, maximum_);
    if (field_)
        field_->setTextFieldText(formatText("%d", chosen_));
    // With 30 at home and 10 assigned, choosing 25 leaves 10 + 30 - 25 = 15 at home.
    remaining_ = initial_ + standing_ - chosen_;
    if (icon_)
        icon_->setCount(remaining_);
    if (auto* owner = owner_.get())
        owner->changeTroopCount(chosen_);
}

void UI_SetScouterCountUnit::resetScouterCount(int standing, int assigned, int maximum) {
    standing_ = standing;
    initial_ = assigned;
    // The new maximum has to be stored before setInitCount, which clamps against it.
    maximum_ = std::max(maximum, 0);
    if (maxButton_)
        maxButton_->setButtonNumber(maximum_);
    setInitCount(assigned);
    // The slider runs from 0 to 1, so 12 assigned with a maximum of 10 is cut to 1, and a maximum
    // of 0 avoids the division. chosen_ is already up to date here, so a slider that reports this
    // value back causes no second update.
    if (slider_)
        slider_->setValue(maximum_ > 0 ? static_cast<double>(std::min(assigned, maximum_)) / maximum_ : 0);
}

void UI_SetScouterCountUnit::observeValueForKeyPath(float value) {
    // Rounds to the nearest whole scout: with a maximum of 7, both 0.5 and 0.55 give 4. Moves
    // within one step thus do not bother the owner again.
    const int count = std::min(static_cast<int>(std::round(value * static_cast<float>(maximum_))), maximum_);
    if (count != chosen_)
        setInitCount(count);
}

// Corrects the typed number and moves the slider, but does not store the count; changedTextField
// does that afterwards. Typing 80 with a maximum of 50 puts the slider at 1 and the text at 50.
void UI_SetScouterCountUnit::applyTextFieldChange(UI_TextField* field) {
    if (!field)
        return;
    const int count = std::clamp(field->getInputValue(), 0, maximum_);
    if (slider_ && maximum_ > 0)
        slider_->setValue(static_cast<double>(count) / maximum_);
    field->setTextFieldText(formatText("%d", count));
}

void UI_SetScouterCountUnit::changedTextField(Node* sender) {
    auto* field = dynamic_cast<UI_TextField*>(sender);
    if (!field)
        field = field_.get();
    if (!field)
        return;
    // Must come before the count is read, since it writes the clamped number back into the field.
    applyTextFieldChange(field);
    setInitCount(field->getInputValue());
}

void UI_SetScouterCountUnit::selectorMax() {
    if (slider_)
        slider_->setValue(1.0);
    setInitCount(maximum_);
}

void UI_SetScouterCountUnit::hideKeyPad() {
    if (field_)
        field_->hideKeyPad();
}

void UI_SetScouterCountUnit::setViewControlTargetForTextField(Node* target) {
    if (field_)
        field_->setViewControlTargetForTextField(target);
}

void UI_SetScouterCountUnit::resetTextFieldPosition() {
    if (field_)
        field_->resetTextFieldPosition();
}
