// A pane of a full-screen popup with a background box of its own.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_FullPopupContentsWithBG : public ExNode_ForClip {
public:
    void initUI_FullPopupContentsWithBG(float height);
};
