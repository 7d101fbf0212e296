// The list of what the player has just received.
#pragma once

#include "widgets/layers/ExLayer.h"
#include "wire/Row.h"

class ExClippingScrollLayer;

class UI_ConfirmRewardPopup : public ExLayer {
public:
    // Layout 0 reads each reward as (kind, id, quantity) from column 0, any other from column 1; layout 2 is a gift
    // of jewels and is titled so.
    static UI_ConfirmRewardPopup* allocUI_ConfirmRewardPopup(Rows rewards, int layout);
    static UI_ConfirmRewardPopup* allocUI_ConfirmRewardPopup(Rows rewards, int layout, std::string_view title);

    // Adds one unit a reward upwards from the start, the first reward on top; gives the height reached.
    static float addRewardAry(Rows rewards, int layout, Node* parent, Point start);

private:
    void initUI_ConfirmRewardPopup(Rows rewards, int layout, std::string_view title);
    void selectorClose();

    Weak<ExClippingScrollLayer> list_;
};
