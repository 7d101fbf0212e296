// A bar that holds a few buttons and blocks the touches on it. It is placed by its anchor; its owner sizes it.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_CommonExLayer : public ExLayer_ForClip {
public:
    static UI_CommonExLayer* allocUI_CommonExLayer(int priority, Color4B colour = kTransparent);
    void initUI_CommonExLayer(Color4B colour, int priority);
};
