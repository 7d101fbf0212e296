// The page on which a hero's troop lines are filled.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class UI_SetTroopsContents : public ExNode_ForClip {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusSetTroopOKButtonSize() const;
    Size getFocusCountControlMax_SetTroopButtonSize() const;
};
