// The icons of a hero's troop lines.
#pragma once

#include "engine/Node.h"

class OM_HeroOfCity;

class UI_TroopsLineOfHero : public Node {
public:
    // Dragon command stays out of sight until the player can have a use for it.
    static bool isShowDragonCommandUI(OM_HeroOfCity* hero);

    // -1 selects none.
    void setSelectedSlot(int slot);
};
