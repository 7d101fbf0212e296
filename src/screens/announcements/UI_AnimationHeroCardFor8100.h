// The card of the player's first hero in the introductory tutorial: it appears, turns over and fades, one stage an
// object.
#pragma once

#include "screens/shared/animation/UI_AnimationControlBase.h"

class OM_HeroOfCity;

// The values are the script's steps.
enum class HeroCardStage { Appear = 101, TurnOver = 102, Fade = 103 };

class UI_AnimationHeroCardFor8100 final : public UI_AnimationControlBase {
public:
    static UI_AnimationHeroCardFor8100* allocUI_Animation(Color4B colour, HeroCardStage stage, NodeCallback done);

    void onExit() override;

private:
    void appear();
    void turnOver();
    void fade();
    void displayNewSide();
    Node* addFirstHeroCard();
    void callBackAfter(float seconds);

    Weak<Sprite> cardBack_;
    Weak<Node> heroCard_;
};
