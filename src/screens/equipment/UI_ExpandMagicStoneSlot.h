// The content of the confirmation that makes room for more magic stones.
#pragma once

#include "engine/Node.h"

class UI_ExpandMagicStoneSlot : public Node {
public:
    static UI_ExpandMagicStoneSlot* allocUI_ExpandMagicStoneSlot(int stoneItemId);

    int getStoneType() const { return stoneType_; }
    // 0 without a slot row for the stone.
    int getCostJewel() const { return costJewel_; }

private:
    void initUI_ExpandMagicStoneSlot(int stoneItemId);

    int stoneType_ = -1;
    int costJewel_ = 0;
};
