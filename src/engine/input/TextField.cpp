/*
 * Connects the host's editor with the one field that is being edited, which keyboard().field_
 * holds weakly. openEditor() takes the editor from its present holder and closeEditor() lets it
 * go, and a delegate may refuse either. What the label displays is derived from value_ by
 * showValue(), so a placeholder or stars never end up in the value.
 */
#include "engine/input/TextField.h"

#include "engine/Immortal.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace {

constexpr Color3B kPlaceholderColor{127, 127, 127};

} // namespace

TextField::TextField(std::string_view placeholder, float fontSize, Size box, TextAlignment align)
    : TextLabel(placeholder, fontSize, box, align), placeholder_(placeholder) {}

void TextField::setValue(std::string_view value) {
    value_ = value;
    showValue();
}

void TextField::setSecure(bool secure) {
    secure_ = secure;
    showValue();
}

void TextField::showValue() {
    if (value_.empty())
        setText(placeholder_);
    else
        setText(secure_ ? std::string(utf8Length(value_), '*') : value_);
}

Color3B TextField::inkColor() const {
    // Decided by the value, not the displayed text, so typing the very words of the placeholder
    // still shows them in the field's own colour.
    return value_.empty() ? kPlaceholderColor : color();
}

bool TextField::isEditing() const {
    return keyboard().field_ == this;
}

bool TextField::openEditor(TextEditorRequest request) {
    // A field that is already editing skips the questions and just opens the editor again with the
    // new request.
    if (!isEditing()) {
        // The other field gives way first, so it stays closed even if this field's own delegate
        // then refuses.
        if (TextField* other = keyboard().field_; other && !other->closeEditor())
            return false;
        if (delegate_ && !delegate_->onTextFieldAttachWithIME(this))
            return false;
        keyboard().field_ = this;
    }
    request.text = value_;
    request.secure = secure_;
    if (TextEditor* editor = keyboard().editor_)
        editor->open(request);
    return true;
}

bool TextField::closeEditor() {
    if (!isEditing())
        return false;

    // Let go first: the delegate may hide the keyboard, or hand the editor to the next field.
    keyboard().field_ = nullptr;
    if (delegate_ && !delegate_->onTextFieldDetachWithIME(this)) {
        keyboard().field_ = this;
        return false;
    }
    // The delegate may have opened another field during the call above; closing the editor now
    // would take it from that field.
    if (TextEditor* editor = keyboard().editor_; editor && !keyboard().field_)
        editor->close();
    if (delegate_)
        delegate_->didDetachWithIME();
    return true;
}

void TextField::insert(const std::string& typed) {
    // A lone line break ends the typing; no other control character is ever taken.
    const std::string text = typed == "\n" ? typed : withoutControls(typed);
    // The delegate is asked before the value changes, so it can still read the old one, and a
    // refusal leaves it in place.
    if (delegate_ && !delegate_->onTextFieldInsertText(this, text))
        return;
    if (text == "\n")
        closeEditor();
    else
        setValue(text);
}

void TextField::onExit() {
    closeEditor();
    TextLabel::onExit();
}

KeyboardListener::KeyboardListener() {
    keyboard().listeners_.push_back(this);
}

KeyboardListener::~KeyboardListener() {
    std::erase(keyboard().listeners_, this);
}

Keyboard& keyboard() {
    return immortal<Keyboard>();
}

void Keyboard::insertText(const std::string& text) {
    if (field_)
        field_->insert(text);
}

void Keyboard::refreshField() {
    if (field_ && field_->delegate_)
        field_->delegate_->reflashTextField(field_);
}

void Keyboard::reportShown(const Rect& frame) {
    tellListeners([&frame](KeyboardListener& listener) { listener.keyboardWillShow(frame); });
}

void Keyboard::reportHidden() {
    // Listeners hear of it while the field still counts as being edited.
    tellListeners(&KeyboardListener::keyboardWillHide);
    if (field_)
        field_->closeEditor();
}

void Keyboard::tellListeners(const std::function<void(KeyboardListener&)>& tell) {
    // A listener may add or remove others, or itself, while being told. The copy keeps the walk
    // valid, the check skips those removed meanwhile, and those added are not told this time.
    for (KeyboardListener* listener : std::vector(listeners_))
        if (std::ranges::count(listeners_, listener) > 0)
            tell(*listener);
}
