/*
 * Assembles a form input in two layouts from the steps of CaptionedInput. Both place the box and
 * start the field with empty text before they add the caption, because the caption's position is
 * worked out from what is already there. The stacked layout gets its size from addCaptionAbove,
 * while the one-line layout sets its own.
 */
#include "widgets/text/UI_CommonTextFieldBox.h"

#include "widgets/layout/Layout.h"

UI_CommonTextFieldBox* UI_CommonTextFieldBox::allocUI_CommonTextFieldBox(std::string_view caption, float width,
                                                                         int maxLength, ColorLayer* host) {
    return makeInit(&UI_CommonTextFieldBox::initUI_CommonTextFieldBox, caption, width, maxLength, host);
}

void UI_CommonTextFieldBox::initUI_CommonTextFieldBox(std::string_view caption, float width, int maxLength,
                                                      ColorLayer* host) {
    Node* box = setHorizonTextBox(width);
    addInput(box, {0, 8}, host);
    startInput("", UI_TextField::getTextFieldRect(box), maxLength, {this, &UI_CommonTextFieldBox::changedTextField});
    addCaptionAbove(caption);
}

UI_CommonTextFieldBox* UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine(std::string_view caption, float width,
                                                                                int maxLength, ColorLayer* host) {
    return makeInit(&UI_CommonTextFieldBox::initUI_CommonTextFieldBoxOneLine, caption, width, maxLength, host);
}

void UI_CommonTextFieldBox::initUI_CommonTextFieldBoxOneLine(std::string_view caption, float width, int maxLength,
                                                             ColorLayer* host) {
    constexpr float captionColumn = 150;
    // At a width of 500 the box is 350 wide and runs from 150 to 500, to the right of the
    // caption's column.
    Node* box = setHorizonTextBox(width - captionColumn);
    addInput(box, {captionColumn, 16}, host);
    startInput("", UI_TextField::getTextFieldRect(box), maxLength, {this, &UI_CommonTextFieldBox::changedTextField});
    // The box's centre is read in the widget's coordinates, so addInput must have placed the box
    // by now.
    Node* label = addCaption(caption, kAnchorLeft, {0, box->boundingBox().centre().y});
    shrinkToWidth(label, captionColumn - 4);
    // When the box is the taller of the two, the 32 gives 16 below it, matching its position, and
    // 16 above.
    setContentSize({width, std::max(heightOf(label), heightOf(box)) + 32});
}
