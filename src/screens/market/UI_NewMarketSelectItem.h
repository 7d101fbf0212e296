// The items in which the price of a piece of equipment can be asked.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_NewMarketSelectItem : public ExLayer {
public:
    static UI_NewMarketSelectItem* allocUI_NewMarketSelectItem();
};
