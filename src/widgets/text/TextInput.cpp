#include "widgets/text/TextInput.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "engine/system/NotificationCentre.h"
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

std::optional<std::string> KeyboardNotificationLayer::getCurrentText() const {
    return trackedNode_ ? std::optional(trackedNode_->value()) : std::nullopt;
}

void KeyboardNotificationLayer::setCurrentText(std::optional<std::string_view> text) {
    if (!trackedNode_)
        initData();
    if (trackedNode_)
        trackedNode_->setValue(text.value_or(""));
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
    if (!trackedNode_ || !isVisibleInTree() || !containsWorldPoint(touch.location))
        return false;
    const Rect visible = owner() ? owner()->getVisibleRect() : Rect();
    if (!visible.isZero() && !visible.contains(touch.location))
        return false;
    g_bKeyboardTouch = true;
    return true;
}

void KeyboardNotificationLayer::onTouchEnded(const Touch& touch) {
    g_bKeyboardTouch = false;
    if (!trackedNode_)
        return;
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

// --- The keyboard layer ---

TextFieldTTFDefault::TextFieldTTFDefault(Size area, float fontSize, TextAlignment align)
    : KeyboardNotificationLayer(area), fontSize_(fontSize), align_(align) {
    initData();
}

void TextFieldTTFDefault::initData() {
    auto* node = make<TextField>("", fontSize_, contentSize(), align_);
    node->setColor(kBlack);
    node->setDelegate(this);
    place(this, node, kAnchorBottomLeft, {});
    track(node);
    setMultiLine(multiLine_);
}

void TextFieldTTFDefault::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    if (TextField* node = trackedNode())
        node->setVerticalAlignment(multiLine ? VerticalAlign::Top : VerticalAlign::Centre);
}

void TextFieldTTFDefault::showToastMsg() const {
    if (!getToastMsg().empty())
        showToastMessageJNI(getToastMsg());
}

void TextFieldTTFDefault::onClickTrackNode(bool clicked) {
    TextField* node = trackedNode();
    if (!node)
        return;
    if (!clicked) {
        node->closeEditor();
        return;
    }
    // A tap on another field while one is being typed into takes the editor over, so the keys follow the tap.
    const UI_TextField* field = owner();
    if (!field || (isEditing() && isTextFieldVisibleJNI()))
        return;
    node->openEditor(editorRequest(*field));
}

TextEditorRequest TextFieldTTFDefault::editorRequest(const UI_TextField& field) const {
    TextEditorRequest request;
    request.inputMode = static_cast<int>(field.getMode());
    request.maxLength = field.getMaxLength();
    request.frame = worldBox();
    request.fontSize = fontSize_;
    request.hint = field.getHint();
    request.singleLine = field.getSingleline();
    request.defaultText = field.getDefaultString();
    return request;
}

// The editor is given the text as well, or the next key would bring back what it held: a chat line that was sent
// and emptied while the keyboard stayed up.
void TextFieldTTFDefault::reopenEditor() {
    if (const UI_TextField* field = owner(); field && isEditing())
        trackedNode()->openEditor(editorRequest(*field));
}

// A field that does not want the keyboard's moves (during a tutorial) can still be typed into.
bool TextFieldTTFDefault::onTextFieldAttachWithIME(TextField* node) {
    if (UI_TextField* field = owner()) {
        field->textFieldShouldBeginEditing();
        field->keyboardWillShow();
        showToastMsg();
        field->showDefaultString(false);
    }
    const std::string& text = node->value();
    showTextViewStatusJNI(node->isSecure() ? std::string(utf8Length(text), '*') : text);
    return true;
}

bool TextFieldTTFDefault::onTextFieldDetachWithIME(TextField*) {
    hideTextViewStatusJNI();
    if (UI_TextField* field = owner()) {
        field->textFieldDidEndEditing();
        field->keyboardWillHide();
    }
    return true;
}

// The text is taken over here and the insert then declined, so that what a change handler makes of it stands.
bool TextFieldTTFDefault::onTextFieldInsertText(TextField* node, const std::string& text) {
    if (text == "\n")
        return onReturnKey();
    node->setValue(text);
    notificationCentre().post(kTextFieldTextDidChange, {}, nearestAncestor<TextInput>());
    return false;
}

bool TextFieldTTFDefault::onReturnKey() {
    UI_TextField* field = owner();
    if (!field)
        return false;
    if (field->getMode() == InputMode::ChatLine) {
        field->setDefaultString(chatPreview(getCurrentText().value_or("")));
        field->showDefaultString(true);
    }
    return !field->textFieldShouldReturn();
}

void TextFieldTTFDefault::reflashTextField(TextField*) {
    if (UI_TextField* field = owner())
        field->textFieldDidEndEditing();
}

// --- The input ---

TextInput* TextInput::createTextInput(Size area, float fontSize, TextAlignment align) {
    return make<TextInput>(area, fontSize, align);
}

TextInput::TextInput(Size area, float fontSize, TextAlignment align) {
    Layer::setContentSize(area);
    addKeyboardNotificationLayer(make<TextFieldTTFDefault>(area, fontSize, align));
}

void TextInput::addKeyboardNotificationLayer(TextFieldTTFDefault* layer) {
    if (keyboardLayer_)
        removeChild(keyboardLayer_);
    keyboardLayer_ = layer;
    if (!layer)
        return;
    layer->setContentSize(contentSize());
    place(this, layer, kAnchorBottomLeft, {});
}

TextField* TextInput::textNode() const {
    return keyboardLayer_ ? keyboardLayer_->trackedNode() : nullptr;
}

std::string TextInput::getText() const {
    return keyboardLayer_ ? keyboardLayer_->getCurrentText().value_or("") : std::string();
}

void TextInput::setText(std::string_view text) {
    if (keyboardLayer_)
        keyboardLayer_->setCurrentText(text);
}

void TextInput::replaceText(std::string_view text) {
    setText(text);
    if (keyboardLayer_)
        keyboardLayer_->reopenEditor();
}

void TextInput::setTextColor(Color3B colour) {
    if (TextField* node = textNode())
        node->setColor(colour);
}

void TextInput::setTextVisible(bool visible) {
    if (TextField* node = textNode())
        node->setVisible(visible);
}

void TextInput::setPasswordMode(bool on) {
    if (TextField* node = textNode())
        node->setSecure(on);
}

void TextInput::setMultiLine(bool multiLine) {
    if (keyboardLayer_)
        keyboardLayer_->setMultiLine(multiLine);
}

void TextInput::setTouchEnabled(bool enabled) {
    if (keyboardLayer_)
        keyboardLayer_->setTouchEnabled(enabled);
}

// Where the members above do nothing without a keyboard layer, the toast's two report its absence, as the game always
// has: a toast is set as a field is built and shown as its editing begins, and a field without a layer then is a fault,
// not one being taken down.
void TextInput::setToastMsg(std::string_view text) {
    if (expect(keyboardLayer_.get() != nullptr))
        keyboardLayer_->setToastMsg(text);
}

void TextInput::showToastMsg() const {
    if (expect(keyboardLayer_.get() != nullptr))
        keyboardLayer_->showToastMsg();
}
