// The row of the city's hero cards.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_ManageHeroList : public ExNode_ForClip {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusManageHeroButtonSize() const;
};
