// One buff in the buff list.
#pragma once

#include "engine/Node.h"

class UI_BuffUnit : public Node {
public:
    // With its strength while it runs, for the battle boosts.
    static std::string getBuffName(int buffType);
    // False while the same effect runs in another strength.
    static bool checkBuffApplyOK(int buffType);
};
