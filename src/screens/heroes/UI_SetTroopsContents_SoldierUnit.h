// One soldier type with the count that goes into the troop line.
#pragma once

#include "engine/Node.h"

class UI_SetTroopsContents_SoldierUnit : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMax_SetTroopButtonSize() const;
};
