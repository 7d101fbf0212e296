// The short animations that play while the battle popup's page is being fetched: the player-battle intro, which waits
// for the kingdom list, and the dungeon intro, which plays for a fixed time.
#pragma once

class UI_AnimationControlBase;

struct UI_AnimationPVPIntro {
    // The tick counter starts here, so that the wait begins at the first step.
    static constexpr int kFirstTick = 23;
    static void doAnimation(UI_AnimationControlBase& layer);
};

struct UI_AnimationDungeonIntro {
    static void doAnimation(UI_AnimationControlBase& layer);
};
