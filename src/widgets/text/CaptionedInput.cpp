/*
 * Gives derived form inputs the steps to assemble a box, a text field and a caption, and keeps a
 * copy of the field's text in inputText_. addInput has to come before startInput, addCaptionAbove
 * and the text methods, since they use the field it creates. The copy has no value until getData
 * or setText fills it.
 */
#include "widgets/text/CaptionedInput.h"

#include "widgets/UI_Common.h"

namespace {

constexpr Color3B kCaptionColour{212, 212, 212};

} // namespace

Node* CaptionedInput::setHorizonTextBox(float width) {
    return UI_Common::makeHorizonBox("ui_enterbox_bigwhite", width, kMirrored);
}

Node* CaptionedInput::setBigTextBox(float width) {
    return UI_Common::makeHorizonBox("ui_enterBox_w_big", width, kMirrored);
}

void CaptionedInput::addInput(Node* box, Point position, ColorLayer* host) {
    textField_ = UI_TextField::addOverBox(place(this, box, kAnchorBottomLeft, position), nullptr, host);
}

void CaptionedInput::startInput(std::string_view text, Rect area, int maxLength, MenuHandler changed) {
    textField_->setTextFieldWithString(text, area, maxLength, std::move(changed));
}

Node* CaptionedInput::addCaption(std::string_view caption, Point anchor, Point position) {
    return UI_Common::addLabel(this, caption, anchor, position, {.size = 24, .colour = kCaptionColour});
}

void CaptionedInput::addCaptionAbove(std::string_view caption) {
    const Size box = textField_->contentSize();
    // For a field 60 high and a label 30 high, the label spans 76 to 106 and the widget is 114
    // high, which leaves 8 above the label.
    const Node* label = addCaption(caption, kAnchorBottomLeft, {0, box.height + 16});
    setContentSize({std::max(widthOf(label), box.width), heightOf(label) + box.height + 24});
}

std::string CaptionedInput::getData() {
    textField_->hideKeyPad();
    // The copy is refreshed from the field itself, so the result does not depend on changedText
    // having run.
    inputText_ = textField_->getInputString();
    return *inputText_;
}

void CaptionedInput::changedText(Node* sender) {
    // A sender of another type gives null and leaves the text alone; the fallback serves only a
    // null sender.
    const UI_TextField* field = sender ? dynamic_cast<const UI_TextField*>(sender) : g_uiTextFieldTarget.get();
    if (field)
        setText(field->getInputString());
}

void CaptionedInput::setText(std::string_view text) {
    inputText_ = text;
    textField_->setTextFieldText(text);
}

void CaptionedInput::setScrollTarget(Node* scrollLayer) {
    textField_->setViewControlTargetForTextField(scrollLayer);
    // Text given only to startInput is not in the copy, so there may be nothing to put back.
    if (inputText_)
        textField_->setTextFieldText(*inputText_);
}

void CaptionedInput::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    textField_->setListPosition(owner, std::move(handler), position);
}
