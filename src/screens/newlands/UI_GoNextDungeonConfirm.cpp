/*
 * Builds a check box beside a text and keeps the player's choice in the preferences, where both
 * building the node and tapping the box write it through setNotAgain. The count of unasked attacks
 * decides the wording and the mode the caller reads back.
 */
#include "screens/newlands/UI_GoNextDungeonConfirm.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

constexpr float kWidth = 460;
constexpr float kGap = 8;

} // namespace

UI_GoNextDungeonConfirm* UI_GoNextDungeonConfirm::allocUI_GoNextDungeonConfirm() {
    return makeInit(&UI_GoNextDungeonConfirm::initUI_GoNextDungeonConfirm);
}

void UI_GoNextDungeonConfirm::initUI_GoNextDungeonConfirm() {
    const int enough = setting(Setting::NextDungeonConfirmCount);
    // A setting of zero or less turns the offer off. With a setting of 5, a count of 4 leaves the
    // mode at 0 and a count of 5 makes it 5.
    const bool offerNever = enough > 0 && getPreferenceConfig(Preference::UnaskedNextLevelAttacks) >= enough;
    confirmMode_ = offerNever ? enough : 0;
    const std::string text =
        getStringForIPhone(offerNever ? "tST_20151016_001" : "tStringDungeonGoNext_NotAgainConfirm");

    checkBox_ = UI_Button::allocUI_Button("ui_Mail_list_checkbox", {this, &UI_GoNextDungeonConfirm::selectorNotAgain},
                                          {.priority = TouchPriority::Alert});
    Node* label = makeLabel(text, {.size = 20, .width = kWidth - widthOf(checkBox_) - kGap});
    const float lower = std::max(heightOf(checkBox_), heightOf(label));
    setContentSize({kWidth, lower});
    place(this, checkBox_.get(), kAnchorLeft, {0, lower / 2}, 1);
    place(this, label, kAnchorLeft, {widthOf(checkBox_) + kGap, lower / 2});
    // Each question starts unasked-for: the box is clear, and so is the choice kept from the last one.
    setNotAgain(0);
}

void UI_GoNextDungeonConfirm::setNotAgain(unsigned char value) {
    // The preference is written before the box is looked up, so the choice is kept even when the
    // box is gone.
    setPreferenceConfig(Preference::SkipNextLevelQuestion, value == 1 ? 1 : 0);
    if (!checkBox_)
        return;
    if (value == 1)
        checkBox_->setSelected();
    else
        checkBox_->setUnslected();
}

void UI_GoNextDungeonConfirm::selectorNotAgain() {
    setNotAgain(getPreferenceConfig(Preference::SkipNextLevelQuestion) == 0 ? 1 : 0);
}
