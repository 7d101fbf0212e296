// One special offer.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_SpecialOfferNode : public ExLayer_ForClip {
public:
    static UI_SpecialOfferNode* allocUI_SpecialOfferNode(int level);
};
