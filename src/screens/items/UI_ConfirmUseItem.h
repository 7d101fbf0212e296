// The confirmation that offers the items that can be spent on something.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class OM_RemainTimeInfo;

class UI_ConfirmUseItem : public ExLayer_ForClip {
public:
    void refresh(const OM_RemainTimeInfo* time);
    void refreshCostJewelColor();
};
