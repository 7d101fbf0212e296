// The telescope that opens a scout's view of a city.
#pragma once

class UI_AnimationControlBase;

struct UI_AnimationTelescope {
    static constexpr int kFrames = 8;
    static void doAnimation(UI_AnimationControlBase& layer);
};
