/*
 * Lays out a message above a text field and keeps a dialog's confirm button in step with what is
 * typed. A change in the field reaches changedTextField(), which compares the text with kWord and
 * passes the outcome to the box in confirmation_. That box is attached only after the content is
 * built, through lockButtonOf() or setConfirmWithTitle().
 */
#include "screens/shared/popups/UI_ConfirmInputPopup.h"

#include "scene/CallIf.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

constexpr float kWidth = 640;
constexpr float kSideMargin = 24;
constexpr float kGap = 8;
constexpr float kInputWidth = 320;

} // namespace

UI_ConfirmInputPopup* UI_ConfirmInputPopup::allocUI_ConfirmInputPopup(std::string_view message) {
    return makeInit(&UI_ConfirmInputPopup::initUI_ConfirmInputPopup, message);
}

void UI_ConfirmInputPopup::initUI_ConfirmInputPopup(std::string_view message) {
    Node* box =
        place(this, UI_TextFieldBox::allocUI_TextFieldBox(kInputWidth), kAnchorLeft, {(kWidth - kInputWidth) / 2, 48});
    field_ = UI_TextField::addOverBox(box);
    field_->setHint(kWord);
    // The limit is the length of kWord, 7 characters, so a full field can still match it.
    field_->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), static_cast<int>(kWord.size()),
                                   {this, &UI_ConfirmInputPopup::changedTextField});
    field_->setChangeTextFieldInvoke(true);

    // Laid out from the bottom up: the label starts above the input box, and the popup's height
    // follows from how tall the message becomes.
    const Node* label = UI_Common::addLabel(this, message, kAnchorBottomLeft, {kSideMargin, topOf(box) + kGap},
                                            {.size = 22, .width = kWidth - 2 * kSideMargin});
    setContentSize({kWidth, topOf(label) + kGap});
}

void UI_ConfirmInputPopup::setConfirmWithTitle(UI_ConfirmWithTitle* confirmation) {
    confirmation_ = confirmation;
}

void UI_ConfirmInputPopup::lockButtonOf(UI_ConfirmWithTitle* confirmation) {
    setConfirmWithTitle(confirmation);
    setViewControlTargetForTextField(confirmation);
    resetTextFieldPosition();
    confirmation->setConfirmButtonIsEnabled(false);
}

void UI_ConfirmInputPopup::setViewControlTargetForTextField(Node* scrollTarget) {
    field_->setViewControlTargetForTextField(scrollTarget);
}

void UI_ConfirmInputPopup::resetTextFieldPosition() {
    field_->resetTextFieldPosition();
}

std::string UI_ConfirmInputPopup::getValue() const {
    return field_->getInputString();
}

void UI_ConfirmInputPopup::changedTextField() {
    // The match is exact, so "confirm" keeps the button disabled, and deleting a letter of the
    // finished word disables it again.
    callIf(confirmation_, &UI_ConfirmWithTitle::setConfirmButtonIsEnabled, getValue() == kWord);
}

void UI_ConfirmInputPopup::onCleanUp() {
    // Cleared before the keypad closes, so that a change reported meanwhile finds no box to act
    // on.
    confirmation_ = nullptr;
    callIf(field_, &UI_TextField::hideKeyPad);
    Node::onCleanUp();
}
