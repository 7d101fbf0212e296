// The content of the confirmation that puts a piece of equipment on the market.
#pragma once

#include "engine/Node.h"

class UI_MarketRegistEquipment : public Node {
public:
    void refreshCostInfo(int itemId);
};
