// A soldier type with a count to choose.
#pragma once

#include "engine/Node.h"

class UI_SoldierUnitForTransfer : public Node {
public:
    // Also closes the keypad.
    int getValue();
};
