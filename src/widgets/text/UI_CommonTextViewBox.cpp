#include "widgets/text/UI_CommonTextViewBox.h"

#include "widgets/text/UI_TextView.h"

UI_CommonTextViewBox* UI_CommonTextViewBox::allocUI_CommonTextViewBox(std::string_view caption, std::string_view text,
                                                                      float width, int maxLength, bool big,
                                                                      ColorLayer* host) {
    auto* input = make<UI_CommonTextViewBox>();
    Node* box = big ? setBigTextBox(width) : setHorizonTextBox(width);
    input->addInput(box, {0, 8}, host);
    input->startInput(text, UI_TextView::getTextViewRect(box), maxLength);
    input->textField()->setMode(big ? InputMode::LongText : InputMode::Text);
    input->textField()->setSingleline(!big);
    input->textField()->setHint(caption);
    input->addCaptionAbove(caption);
    return input;
}
