// The looping effects that play while the server decides an upgrade or a synthesis.
#pragma once

class UI_AnimationControlBase;

// The smith's hammer, for an intensification or an equipment synthesis.
struct UI_AnimationIntensify {
    static void doAnimation(UI_AnimationControlBase& layer);
};

// The magic square.
struct UI_AnimationHeroSynthesis {
    static void doAnimation(UI_AnimationControlBase& layer);
};
