// The content of the offer to buy missing resources with jewels.
#pragma once

#include "engine/Node.h"

class UI_ConfirmBuyMissingResource : public Node {
public:
    static UI_ConfirmBuyMissingResource* allocUI_ConfirmBuyMissingResource();
};
