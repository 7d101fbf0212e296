// One offer of the hiring popup: the hero's card with the hire button and the price.
#pragma once

#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class OM_RecruitHeroOfCity;
class UI_Button;
class UI_ChangePremiumHeroName;
class UI_HeroCardInfo;
class CostWidget;

class UI_RecruitHeroUnit : public ExNode_ForClip {
public:
    // Without an offer the row shows the back of a card.
    static UI_RecruitHeroUnit* allocUI_RecruitHeroUnit(OM_RecruitHeroOfCity* recruit, int mode, bool lastRow,
                                                       float rowHeight, Node* target, MenuHandler hire);

    void setRecruitHeroMode(int mode) { mode_ = mode; }
    // Builds the row's content for an offer with these values, which a refresh then keeps.
    void setPage(OM_RecruitHeroOfCity* recruit, uint8_t lastRow, double rowHeight, Node* target, MenuHandler hire);
    void refresh(OM_RecruitHeroOfCity* recruit);
    void refreshCostJewelColor();

    void selectorShowConfirmHireForPremiumHero(Node* sender);
    void selectorHirePremiumHero(Node* sender);
    void selectorHirePremiumHeroWithPremiumPoint(Node* sender);
    void selectorCloseConfirm();

    Point getFocusRecruitButtonPosition() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusRecruitButtonSize() const;
    void cleanHireFocusMenuForNewTutorial();
    void moveClippingRect(Point offset) override;

private:
    void setPage(OM_RecruitHeroOfCity* recruit);
    // The dialog of the confirmation, if that is still the one on show.
    UI_ChangePremiumHeroName* namingDialog() const;
    void hirePremium(Node* sender, bool withPoints);

    Weak<UI_HeroCardInfo> card_;
    float rowHeight_ = 0;
    bool lastRow_ = false;
    Weak<Node> target_;
    MenuHandler hire_;
    Weak<UI_Button> hireButton_;
    int mode_ = 0;
    Weak<UI_ChangePremiumHeroName> namingDialog_;
    Weak<CostWidget> cost_;
    int jewelCost_ = 0;
};
