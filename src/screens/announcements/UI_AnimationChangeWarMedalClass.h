// The kingdom's old war-medal emblem gives way to the new one, which then flies to the country panel.
#pragma once

#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "wire/Row.h"

#include <array>

class UI_AnimationChangeWarMedalClass : public UI_AnimationControlBase {
public:
    static UI_AnimationChangeWarMedalClass* allocUI_Animation(Color4B colour, Row newClass, Row previousClass);

    bool onTouchBegan(const Touch& touch) override;

    void doAnimation(Row newRow, Row oldRow);
    void changeNewStar();
    void showNewStar();
    void showPrestigeMessage();
    void endPrestigeMessage();
    void moveNewStar();
    void refreshCountryInfoPannel();
    void hideAnimation();

private:
    void initUI_Animation(Color4B colour, Row newRow, Row oldRow);

    int oldClass_ = -1;
    int newClass_ = -1;
    // Elements 4 and 5 of the two class rows, 0 for a missing row.
    std::array<int, 2> oldValues_{};
    std::array<int, 2> newValues_{};
    Weak<Node> newEmblem_;
    Weak<Node> oldEmblem_;
    Weak<Node> trophy_;
    Weak<Node> promotionLabel_;
    std::array<Weak<Node>, 3> changeLines_{};
    bool moving_ = false;
};
