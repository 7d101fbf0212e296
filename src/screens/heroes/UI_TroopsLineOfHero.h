// The icons of a hero's troop lines.
#pragma once

#include "engine/Node.h"

class UI_TroopsLineOfHero : public Node {
public:
    // -1 selects none.
    void setSelectedSlot(int slot);
};
