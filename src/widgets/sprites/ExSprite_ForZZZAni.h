// A sprite with three looping animations, of which one runs at a time. Its opacity reaches the sprites on it.
#pragma once

#include "engine/Sprite.h"

class Action;

class ExSprite_ForZZZAni : public Sprite {
public:
    // Null when the frame is missing.
    static ExSprite_ForZZZAni* spriteWithSpriteFrameName(std::string_view frameName);
    static ExSprite_ForZZZAni* node();

    // The idle pulse around this scale (1 when it is not positive), from a random step.
    void startAni(double baseScale);
    // Shows the frames prefix + first ... in turn, ten a second.
    void startSpriteAni(std::string_view prefix, int frameCount, int firstNumber);
    void startFadeInOutAni(Opacity first, Opacity second, float duration);
    // The sprite keeps the scale, frame and opacity it has reached.
    void stopAni();

    void setOpacity(Opacity opacity) override;
    // Also tints the sprites and numbers on it. The plain setColor tints this sprite alone.
    void setColorWithChildren(Color3B colour);

private:
    void doAnimationZZZ();
    void showNextFrame();
    void loop(Action* animation);

    int step_ = 0;
    double baseScale_ = 1.0;
    int frameCount_ = 0;
    int firstFrame_ = 0;
    std::string framePrefix_;
};
