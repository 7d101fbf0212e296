// The stretched white frame behind a text field.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <string_view>

class UI_TextFieldBox : public Node {
public:
    static UI_TextFieldBox* allocUI_TextFieldBox(float width, std::string_view prefix = "ui_enterbox_bigwhite");
    void initUI_TextFieldBox(float width, std::string_view prefix);

    void setColor(Color3B colour) override;
};
