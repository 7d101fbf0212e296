#include "widgets/text/UI_CommonTextFieldBox.h"

#include "widgets/layout/Layout.h"

UI_CommonTextFieldBox* UI_CommonTextFieldBox::allocUI_CommonTextFieldBox(std::string_view caption, float width,
                                                                         int maxLength, ColorLayer* host) {
    auto* input = make<UI_CommonTextFieldBox>();
    Node* box = setHorizonTextBox(width);
    input->addInput(box, {0, 8}, host);
    input->startInput("", UI_TextField::getTextFieldRect(box), maxLength);
    input->addCaptionAbove(caption);
    return input;
}

UI_CommonTextFieldBox* UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine(std::string_view caption, float width,
                                                                                int maxLength, ColorLayer* host) {
    constexpr float captionColumn = 150;
    auto* input = make<UI_CommonTextFieldBox>();
    Node* box = setHorizonTextBox(width - captionColumn);
    input->addInput(box, {captionColumn, 16}, host);
    input->startInput("", UI_TextField::getTextFieldRect(box), maxLength);
    Node* label = input->addCaption(caption, kAnchorLeft, {0, box->boundingBox().centre().y});
    shrinkToWidth(label, captionColumn - 4);
    input->setContentSize({width, std::max(heightOf(label), heightOf(box)) + 32});
    return input;
}
