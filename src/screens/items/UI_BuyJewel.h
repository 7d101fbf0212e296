// The jewel shop.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_BuyJewel : public ExLayer {
public:
    static UI_BuyJewel* allocUI_BuyJewel();

    Node* getBGBoxNode() const;
};
