// A one-line input of a form, with its caption above it or to its left.
#pragma once

#include "widgets/text/CaptionedInput.h"

class UI_CommonTextFieldBox : public CaptionedInput {
public:
    // Without a host view the scene makes one.
    static UI_CommonTextFieldBox* allocUI_CommonTextFieldBox(std::string_view caption, float width, int maxLength,
                                                             ColorLayer* host = nullptr);
    static UI_CommonTextFieldBox* allocUI_CommonTextFieldBoxOneLine(std::string_view caption, float width,
                                                                    int maxLength, ColorLayer* host = nullptr);

    void setTextFieldText(std::string_view text) { setText(text); }
    void setViewControlTargetForTextField(Node* scrollLayer) { setScrollTarget(scrollLayer); }
    void resetTextFieldPosition() { textField()->resetTextFieldPosition(); }
    void setMode(InputMode mode) { textField()->setMode(mode); }
    void setEnable(bool enabled) { textField()->setEnable(enabled); }
    void setHint(std::string_view hint) { textField()->setHint(hint); }
    // What the field runs when editing ends.
    void changedTextField(Node* sender) { changedText(sender); }

private:
    void initUI_CommonTextFieldBox(std::string_view caption, float width, int maxLength, ColorLayer* host);
    void initUI_CommonTextFieldBoxOneLine(std::string_view caption, float width, int maxLength, ColorLayer* host);
};
