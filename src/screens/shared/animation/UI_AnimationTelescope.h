// The telescope that opens a scout's view of a city: the HUD plays it, the scouts' replay draws it.
#pragma once

class UI_AnimationControlBase;

struct UI_AnimationTelescope {
    static constexpr int kFrames = 8;
    static void doAnimation(UI_AnimationControlBase& layer);
};
