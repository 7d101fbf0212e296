// The short animations that play while the battle popup's page is being fetched: the player-battle intro, which waits
// for the kingdom list, the dungeon intro, which plays for a fixed time, and the new-land intro, which circles the
// lands while the territories are fetched; and the unlock of a land, which breaks its locks.
#pragma once

#include "screens/shared/animation/UI_AnimationControlBase.h"

// Its pictures are files of their own, each freed as the next one shows and the last as the wait ends.
class UI_AnimationPVPIntro final : public UI_AnimationControlBase {
public:
    // The tick counter starts here, so that the wait begins at the first step.
    static constexpr int kFirstTick = 23;

    static UI_AnimationPVPIntro* allocUI_Animation(const AnimationSetup& setup);
    // The steps begin only once the intro is in the scene.
    void initUI_Animation(const AnimationSetup& setup);
    void doAnimation();

    void onEnter() override;

protected:
    void selectorWaitForResult() override;

private:
    void dropPicture();
};

struct UI_AnimationDungeonIntro {
    static void doAnimation(UI_AnimationControlBase& layer);
    // The dungeon page waits on no request: the wait is over as soon as it starts.
    static void startWaitActionAnimationDungeonIntro(UI_AnimationControlBase& layer);
    static void selectorWaitForResultAnimationDungeonIntro(UI_AnimationControlBase& layer);
};

struct UI_AnimationNewLandIntro {
    static void doAnimation(UI_AnimationControlBase& layer);
    // Grows the circling lands step by step until they are whole.
    static void runScaleAction(UI_AnimationControlBase& layer);
    static void doScaleAnimation(UI_AnimationControlBase& layer);
    // A tap on a land of the intro does nothing.
    static void dummySelectorMenu() {}
};

struct UI_AnimationNewLandUnlock {
    static void doAnimation(UI_AnimationControlBase& layer);
};
