// The layer of the balloons that float over buildings with something to offer.
#pragma once

#include "engine/Layer.h"

class GetResourceUILayer : public Layer {
public:
    static GetResourceUILayer* create();

    // Also stops the layer's actions and forgets the market's timer.
    void removeAllChildren();
    void setGettingUI(int buildingId);
};
