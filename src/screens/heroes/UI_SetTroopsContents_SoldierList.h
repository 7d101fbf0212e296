// The soldiers that may stand in the chosen troop line.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_SetTroopsContents_SoldierList : public ExNode_ForClip {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMax_SetTroopButtonSize() const;
};
