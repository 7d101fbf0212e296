// The telescope that opens a scout's view of a city.
#pragma once

class UI_AnimationControlBase;

struct UI_AnimationTelescope {
    static void doAnimation(UI_AnimationControlBase& layer);
};
