// The special offers that are running.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_SpecialOfferList : public ExLayer_ForClip {
public:
    static UI_SpecialOfferList* allocUI_SpecialOfferList();
};
