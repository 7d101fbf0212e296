// An input for a form's longer text, under its caption. The big form takes several lines.
#pragma once

#include "widgets/text/CaptionedInput.h"

class UI_CommonTextViewBox : public CaptionedInput {
public:
    // Without a host view the scene makes one.
    static UI_CommonTextViewBox* allocUI_CommonTextViewBox(std::string_view caption, std::string_view text, float width,
                                                           int maxLength, bool big, ColorLayer* host = nullptr);

    void setTextViewText(std::string_view text) { setText(text); }
    void setViewControlTargetForTextView(Node* scrollLayer) { setScrollTarget(scrollLayer); }
    void resetTextViewPosition() { textField()->resetTextFieldPosition(); }
    // How much further the field lifts its layer when the keyboard shows.
    void setOffset(float offset) { textField()->setKeyboardOffset(offset); }
    // What the field runs when editing ends.
    void changedTextView(Node* sender) { changedText(sender); }

private:
    void initUI_CommonTextViewBox(std::string_view caption, std::string_view text, float width, int maxLength, bool big,
                                  ColorLayer* host);
};
