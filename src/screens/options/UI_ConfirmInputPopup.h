// The content of a confirmation whose button works only once a word has been typed.
#pragma once

#include "engine/Node.h"

class UI_ConfirmWithTitle;

class UI_ConfirmInputPopup : public Node {
public:
    static UI_ConfirmInputPopup* allocUI_ConfirmInputPopup(std::string_view message);

    void setConfirmWithTitle(UI_ConfirmWithTitle* confirmation);
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
};
