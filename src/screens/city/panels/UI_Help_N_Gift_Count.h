// How many helps and gifts the player can still give.
#pragma once

#include "engine/Node.h"

class UI_Help_N_Gift_Count : public Node {
public:
    static UI_Help_N_Gift_Count* allocUI_Help_N_Gift_Count();

    void refresh();
};
