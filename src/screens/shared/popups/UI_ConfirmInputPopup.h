// The content of a confirmation whose button works only once a word has been typed.
#pragma once

#include "engine/Node.h"

#include <string>

class UI_ConfirmWithTitle;
class UI_TextField;

class UI_ConfirmInputPopup final : public Node {
public:
    static constexpr std::string_view kWord = "CONFIRM";

    static UI_ConfirmInputPopup* allocUI_ConfirmInputPopup(std::string_view message);

    // The box whose button the word unlocks.
    void setConfirmWithTitle(UI_ConfirmWithTitle* confirmation);
    // Disables the button of the box that shows this content until the word is typed; meanwhile the box moves out of
    // the keypad's way.
    void lockButtonOf(UI_ConfirmWithTitle* confirmation);
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
    std::string getValue() const;

    void onCleanUp() override;

private:
    void initUI_ConfirmInputPopup(std::string_view message);
    void changedTextField();

    Weak<UI_TextField> field_;
    Weak<UI_ConfirmWithTitle> confirmation_;
};
