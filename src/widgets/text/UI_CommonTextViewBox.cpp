/*
 * Builds a captioned input that starts with a given text, where one flag, big, picks the box
 * image, the input mode and whether the field is held to a single line.
 */
#include "widgets/text/UI_CommonTextViewBox.h"

#include "widgets/text/UI_TextView.h"

UI_CommonTextViewBox* UI_CommonTextViewBox::allocUI_CommonTextViewBox(std::string_view caption, std::string_view text,
                                                                      float width, int maxLength, bool big,
                                                                      ColorLayer* host) {
    return makeInit(&UI_CommonTextViewBox::initUI_CommonTextViewBox, caption, text, width, maxLength, big, host);
}

void UI_CommonTextViewBox::initUI_CommonTextViewBox(std::string_view caption, std::string_view text, float width,
                                                    int maxLength, bool big, ColorLayer* host) {
    Node* box = big ? setBigTextBox(width) : setHorizonTextBox(width);
    addInput(box, {0, 8}, host);
    startInput(text, UI_TextView::getTextViewRect(box), maxLength, {this, &UI_CommonTextViewBox::changedTextView});
    // These settings go to the field that addInput created, so they cannot move above it.
    textField()->setMode(big ? InputMode::LongText : InputMode::Text);
    textField()->setSingleline(!big);
    // The caption serves twice, as the field's hint and as the label above the box.
    textField()->setHint(caption);
    addCaptionAbove(caption);
}
