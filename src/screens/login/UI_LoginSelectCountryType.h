// The login panel on which a new kingdom chooses its people.
#pragma once

#include "screens/login/UI_LoginBase.h"

#include <array>
#include <string>

class UI_Button;

class UI_LoginSelectCountryType final : public UI_LoginBase {
public:
    static constexpr int kOfferedTypes = 3;

    static UI_LoginSelectCountryType* allocUI_LoginSelectCountryType();
    void initUI_LoginSelectCountryType();

    void refresh();
    void refreshLanguage() override { refresh(); }

    // Only the upper end is checked, so the -1 of no selection passes as well; refresh and
    // selectorGoAhead test for that themselves.
    static bool isAvailable(int type) { return type < kOfferedTypes; }
    static std::string getCountryTypeDesc(int type);
    static Color3B getCountryTypeDescColor(int type);

private:
    Node* addStrip();
    void addTitle();
    void resetDescLabelForInitRotate(int type);
    void resetDescLabel();
    void selectorCountryType(Node* sender);
    void selectorGoAhead();

    // The index into pictures_ and the number sent to the server; -1 until the first selection is
    // made.
    int selectedType_ = -1;
    std::array<Weak<UI_Button>, kOfferedTypes> pictures_;
    Weak<UI_Button> chooseButton_;
    Weak<Node> description_;
};
