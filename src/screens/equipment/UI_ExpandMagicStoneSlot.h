// The content of the confirmation that makes room for more magic stones.
#pragma once

#include "engine/Node.h"

class UI_ExpandMagicStoneSlot : public Node {
public:
    static UI_ExpandMagicStoneSlot* allocUI_ExpandMagicStoneSlot(int stoneItemId);

    int getStoneType() const;
    int getCostJewel() const;
};
