// One of the realm's notices: when it was given, its title and its text.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_Notice;

class UI_FullPopupNoticeDetail : public UI_FullPopup {
public:
    static UI_FullPopupNoticeDetail* allocUI_FullPopupNoticeDetail(OM_Notice* notice, MenuHandler close);

    void moveClippingRect(Point) override {}

private:
    void initUI_FullPopupNoticeDetail(OM_Notice* notice, MenuHandler close);
    void initPage();
    Node* setTitle();
    Node* setBody(float height);

    Weak<OM_Notice> notice_;
    float margin_ = 0;
};
