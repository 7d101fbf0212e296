// The premium heroes of the city on screen, each of which may be sold back for premium points.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;

class UI_FullPopupSellPremiumHero : public UI_FullPopup {
public:
    // Where it was opened from: Back returns to the premium offers only from the hiring popup.
    static constexpr int kFromMenu = 0;
    static constexpr int kFromRecruitHero = 1;

    static UI_FullPopupSellPremiumHero* allocUI_FullPopupSellPremiumHero(Node* target, int mode, MenuHandler back);

    int getMode() const override { return mode_; }
    void setPage(std::uint8_t page);
    void refreshSellPremiumHero();
    void refreshPemiumPointInfo();
    void selectorGotoBuyHero(Node* sender);
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupSellPremiumHeros(Node* target, int mode, MenuHandler back);

    Weak<ExClippingScrollLayer> scrollLayer_;
    Size listSize_{};
    Weak<Node> listNode_;
    int mode_ = kFromMenu;
    Weak<Node> premiumPointLine_;
    Weak<UI_Button> buyButton_;
};
