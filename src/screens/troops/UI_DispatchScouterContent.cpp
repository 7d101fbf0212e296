/*
 * Lets the player put together a scouting party from scouts already standing at home and scouts
 * still to be trained, each part with its own CountControl. A change in either control arrives
 * through its callback, is clamped and stored as chosenStanding_ or chosenTraining_, and ends in
 * showTotal, which displays the sum. The standing part also updates the number left on the soldier
 * icon, the training part the cost.
 */
#include "screens/troops/UI_DispatchScouterContent.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"

namespace {

using Content = UI_DispatchScouterContent;

constexpr float kGap = 8;

} // namespace

Content* UI_DispatchScouterContent::allocUI_DispatchScouterContent() {
    return makeInit(&Content::initUI_DispatchScouterContent);
}

void UI_DispatchScouterContent::initUI_DispatchScouterContent() {
    float y = addScoutsAtHome() + 2 * kGap;

    // The callbacks capture this as a plain pointer, so the control must not outlive this node; it
    // is placed as its child.
    auto* standing = CountControl::allocCountControl({.maximum = standing_,
                                                      .limit = standing_,
                                                      .count = 0,
                                                      .least = 0,
                                                      .changed = [this](int count) { setInitCountForStanding(count); },
                                                      .afterMax = [this] { selectorMaxForStanding(); }});
    standingControl_ = place(this, standing, kAnchorBottomLeft, {0, y});
    y = topOf(standing) + 2 * kGap;

    // Built before the training control but placed after it: y climbs from the bottom, and the
    // costs belong above the control and its caption.
    Node* costs = setCostInfoNode();
    auto* training = CountControl::allocCountControl({.maximum = trainableMaximum_,
                                                      .limit = std::min(affordableMaximum_, trainableMaximum_),
                                                      .count = 0,
                                                      .least = 0,
                                                      .changed = [this](int count) { setInitCountForTraining(count); },
                                                      .afterMax = [this] { selectorMaxForTraining(); }});
    trainingControl_ = place(this, training, kAnchorBottomLeft, {0, y});
    y = topOf(training) + kGap;
    y = topOf(UI_Common::addLabel(this, getStringForIPhoneWithColon("tStringDispatchScouter_Training"),
                                  kAnchorBottomLeft, {0, y})) +
        kGap;
    y = topOf(place(this, costs, kAnchorBottomLeft, {0, y})) + kGap;

    addMessage(y, {});
    showTrainingCost(1);
    showTotal();
}

// The icon shows who stays behind: with 12 at home and 5 chosen it reads 7. std::clamp needs
// standing_ to be 0 or more.
void UI_DispatchScouterContent::setInitCountForStanding(int count) {
    chosenStanding_ = std::clamp(count, 0, standing_);
    if (icon_)
        icon_->setCount(standing_ - chosenStanding_);
    showTotal();
}

// A count of 0 shows what one scout costs.
void UI_DispatchScouterContent::setInitCountForTraining(int count) {
    // Bounded by the trainable maximum, not by the control's affordable limit.
    chosenTraining_ = std::clamp(count, 0, trainableMaximum_);
    showTrainingCost(std::max(1, chosenTraining_));
    showTotal();
}

void UI_DispatchScouterContent::showTotal() {
    if (total_)
        total_->setText(formatText("%d", chosenTraining_ + chosenStanding_));
}

void UI_DispatchScouterContent::applyTextFieldChangeForTraining() {
    if (trainingControl_)
        trainingControl_->applyTextFieldChange();
}

// The typed text is applied first, so that count() gives the number the control has settled on and
// not the one from before the typing.
void UI_DispatchScouterContent::changedTextFieldForTraining() {
    applyTextFieldChangeForTraining();
    if (trainingControl_)
        setInitCountForTraining(trainingControl_->count());
}

// In the tutorial a press on Max also counts as the awaited step: the menu is hidden and the
// script moves on before the count is set.
void UI_DispatchScouterContent::selectorMaxForStanding() {
    if (g_bNewTutorial) {
        hideMenu();
        doNextScript();
    }
    setInitCountForStanding(standing_);
}

// Uses the control's limit, so Max stops at what can be paid for: 20 when 50 are trainable but
// only 20 affordable.
void UI_DispatchScouterContent::selectorMaxForTraining() {
    if (trainingControl_)
        setInitCountForTraining(trainingControl_->limit());
}

// Both number fields get the same scroll target; a control that is gone is skipped.
void UI_DispatchScouterContent::setViewControlTargetForTextField(Node* scrollTarget) {
    for (CountControl* control : {standingControl_.get(), trainingControl_.get()})
        if (control)
            control->setViewControlTargetForTextField(scrollTarget);
}

void UI_DispatchScouterContent::resetTextFieldPosition() {
    for (CountControl* control : {standingControl_.get(), trainingControl_.get()})
        if (control)
            control->resetTextFieldPosition();
}
