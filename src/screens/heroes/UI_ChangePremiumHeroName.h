// The content of the confirmations that hire a hero: the hero's card, the price and, for a premium hero, a name of
// the player's own and whether premium points pay part of the price.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

#include <string>

class ExLabelTTF;
class OM_RecruitHeroOfCity;
class UI_Button;
class UI_HeroCardInfo;
class UI_TextField;

class UI_ChangePremiumHeroName : public Node {
public:
    static constexpr int kHireForm = 0;
    static constexpr int kPremiumForm = 1;

    static UI_ChangePremiumHeroName* allocUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit);
    static UI_ChangePremiumHeroName* allocUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit, int form);

    // The offer is known by its index: an answer may replace the offers while the dialog is open.
    int getRecruitIndex() const { return recruitIndex_; }
    const std::string& getHeroName() const { return heroName_; }
    int getJewelCost() const { return jewelCost_; }
    // Nothing while the box is cleared.
    int getUsePremiumPoint() const { return checked_ ? premiumPoints_ : 0; }
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();

    float addCheckBoxForUsePremiumPoint(Node* parent, Point anchor, Point position);
    void selectorCheckBox_ForUsePremiumPoint();
    void selectorCheckBox_ForUsePremiumPointSet(bool on);
    void changedTextField();
    std::string makeConfirmMessageForHirePremiumHero(const std::string& name) const;

    void onCleanUp() override;

private:
    void initUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit, int form);
    float addStatsGrid(Node* column, const OM_RecruitHeroOfCity& recruit, float y);

    int form_ = kHireForm;
    int recruitIndex_ = -1;
    std::string recruitName_;
    std::string heroName_;
    int jewelCost_ = 0;
    int premiumPoints_ = 0;
    bool checked_ = true;
    Weak<ExLabelTTF> message_;
    Weak<UI_TextField> nameField_;
    Weak<UI_Button> checkBox_;
    Weak<UI_HeroCardInfo> card_;
};
