// The content of the shop's purchase confirmation, with a check box for using the item at once.
#pragma once

#include "engine/Node.h"

class UI_Button;

class UI_ConfirmBuyOrBuyNUseItem : public Node {
public:
    // The box starts ticked.
    static UI_ConfirmBuyOrBuyNUseItem* allocUI_ConfirmBuyOrBuyNUseItem(std::string_view message);

    void setCheck(bool on);
    bool isBuyNUseMode() const { return buyAndUse_; }

private:
    void initUI_ConfirmBuyOrBuyNUseItem(std::string_view message);
    void selectorCheck() { setCheck(!buyAndUse_); }

    Weak<UI_Button> checkBox_;
    bool buyAndUse_ = true;
};
