// The back frame of a full-screen popup.
#pragma once

#include "engine/Node.h"

class UI_FullPopupFrame : public Node {
public:
    // As high as the window allows.
    static UI_FullPopupFrame* allocUI_FullPopupFrame();
    static UI_FullPopupFrame* allocUI_FullPopupFrame(float height);
    static UI_FullPopupFrame* allocUI_FullPopupFBInviteFrame();
    void initUI_FullPopupFrame(float height);
};
