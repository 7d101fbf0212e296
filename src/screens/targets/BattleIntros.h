// The short animations that play while the battle popup's page is being fetched: the player-battle intro, which waits
// for the kingdom list, the dungeon intro, which plays for a fixed time, and the new-land intro, which circles the
// lands while the territories are fetched; and the unlock of a land, which breaks its locks.
#pragma once

class UI_AnimationControlBase;

struct UI_AnimationPVPIntro {
    // The tick counter starts here, so that the wait begins at the first step.
    static constexpr int kFirstTick = 23;
    static void doAnimation(UI_AnimationControlBase& layer);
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
