// The scope through which a scout looks at a city: an under-layer and a frame, centred on each other.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_ScopeSight : public ExNode_ForClip {
public:
    static UI_ScopeSight* allocUI_ScopeSight();
    void initUI_ScopeSight();
};
