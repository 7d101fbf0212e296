// One buff in the buff list.
#pragma once

#include "engine/Node.h"

class UI_BuffUnit : public Node {
public:
    // False while the same effect runs in another strength.
    static bool checkBuffApplyOK(int buffType);
};
