// The choice of an alliance's enemies for a competition.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_SetAllianceEnemy : public ExLayer {
public:
    // The pop-in with which framed boxes open everywhere.
    static void showFrameNodeAni(Node* frame);
};
