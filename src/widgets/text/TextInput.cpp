#include "widgets/text/TextInput.h"

#include "core/Globals.h"
#include "engine/text/Strings.h"
#include "host/HostCalls.h"
#include "widgets/layout/Layout.h"
#include "widgets/text/UI_TextField.h"

#include <cmath>

namespace {

// A finger that lands further than this from where it began was dragging.
constexpr float kTapSlack = 5;
constexpr int kChatPreviewLength = 34;

std::string chatPreview(const std::string& text) {
    if (utf8Length(text) <= kChatPreviewLength)
        return text;
    return getShotStringJNI(text, kChatPreviewLength) + "...";
}

} // namespace

KeyboardNotificationLayer::KeyboardNotificationLayer(Size area) {
    Layer::setContentSize(area);
    listenForTouch(TouchPriority::Control, Swallow::No);
}

UI_TextField* KeyboardNotificationLayer::owner() const {
    return nearestAncestor<UI_TextField>();
}

void KeyboardNotificationLayer::keyboardWillShow(const Rect& keyboardFrame) {
    const Rect area = worldBox();
    if (isEditing() && area.intersects(keyboardFrame))
        liftBy(keyboardFrame.top() - area.y);
}

void KeyboardNotificationLayer::keyboardWillHide() {
    liftBy(0);
}

void KeyboardNotificationLayer::liftBy(float distance) {
    for (Node* child : children())
        child->setPositionY(child->position().y + distance - lift_);
    lift_ = distance;
}

bool KeyboardNotificationLayer::onTouchBegan(const Touch& touch) {
    const Rect visible = owner() ? owner()->getVisibleRect() : Rect();
    if (!isVisibleInTree() || !containsWorldPoint(touch.location))
        return false;
    if (!visible.isZero() && !visible.contains(touch.location))
        return false;
    g_bKeyboardTouch = true;
    return true;
}

void KeyboardNotificationLayer::onTouchEnded(const Touch& touch) {
    g_bKeyboardTouch = false;
    const Point travel = touch.location - touch.startLocation;
    if (std::abs(travel.x) <= kTapSlack && std::abs(travel.y) <= kTapSlack)
        onClickTrackNode(containsWorldPoint(touch.location));
}

// Every scroll list rests while the flag is set, so it must not outlive the touch.
void KeyboardNotificationLayer::onTouchCancelled(const Touch&) {
    g_bKeyboardTouch = false;
}

void KeyboardNotificationLayer::onExit() {
    g_bKeyboardTouch = false;
    Layer::onExit();
}

TextInput* TextInput::createTextInput(Size area, float fontSize, TextAlign align) {
    return make<TextInput>(area, fontSize, align);
}

TextInput::TextInput(Size area, float fontSize, TextAlign align)
    : KeyboardNotificationLayer(area), text_(make<TextField>("", fontSize, area, align)) {
    text_->setColor(kBlack);
    text_->setDelegate(this);
    setMultiLine(false);
    place(this, text_.get(), kAnchorBottomLeft, {});
}

void TextInput::setMultiLine(bool multiLine) {
    text_->setVerticalAlignment(multiLine ? VerticalAlign::Top : VerticalAlign::Centre);
}

void TextInput::showToastMsg() const {
    if (!toast_.empty())
        showToastMessageJNI(toast_);
}

void TextInput::onClickTrackNode(bool clicked) {
    if (!clicked) {
        text_->closeEditor();
        return;
    }
    // A tap on another field while one is being typed into takes the editor over, so the keys follow the tap.
    const UI_TextField* field = owner();
    if (!field || (isEditing() && isTextFieldVisibleJNI()))
        return;
    text_->openEditor(editorRequest(*field));
}

TextEditorRequest TextInput::editorRequest(const UI_TextField& field) const {
    TextEditorRequest request;
    request.inputMode = static_cast<int>(field.getMode());
    request.maxLength = field.getMaxLength();
    request.frame = worldBox();
    request.fontSize = text_->fontSize();
    request.hint = field.getHint();
    request.singleLine = field.getSingleline();
    request.defaultText = field.getDefaultString();
    return request;
}

// The editor is given the text as well, or the next key would bring back what it held: a chat line that was sent
// and emptied while the keyboard stayed up.
void TextInput::replaceText(std::string_view text) {
    setText(text);
    if (const UI_TextField* field = owner(); field && isEditing())
        text_->openEditor(editorRequest(*field));
}

// A field that does not want the keyboard's moves (during a tutorial) can still be typed into.
bool TextInput::onTextFieldAttachWithIME(TextField*) {
    if (UI_TextField* field = owner()) {
        field->textFieldShouldBeginEditing();
        field->keyboardWillShow();
        showToastMsg();
        field->showDefaultString(false);
    }
    showTextViewStatusJNI(text_->isSecure() ? std::string(utf8Length(getText()), '*') : getText());
    return true;
}

bool TextInput::onTextFieldDetachWithIME(TextField*) {
    hideTextViewStatusJNI();
    if (UI_TextField* field = owner()) {
        field->textFieldDidEndEditing();
        field->keyboardWillHide();
    }
    return true;
}

// The text is taken over here and the insert then declined, so that what a change handler makes of it stands.
bool TextInput::onTextFieldInsertText(TextField*, const std::string& text) {
    if (text == "\n")
        return onReturnKey();
    setText(text);
    if (UI_TextField* field = owner())
        field->textFieldChange();
    return false;
}

bool TextInput::onReturnKey() {
    UI_TextField* field = owner();
    if (!field)
        return false;
    if (field->getMode() == InputMode::ChatLine) {
        field->setDefaultString(chatPreview(getText()));
        field->showDefaultString(true);
    }
    return !field->textFieldShouldReturn();
}

void TextInput::reflashTextField(TextField*) {
    if (UI_TextField* field = owner())
        field->textFieldDidEndEditing();
}
