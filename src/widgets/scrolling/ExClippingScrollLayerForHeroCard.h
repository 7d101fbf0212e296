// The vertical list on a hero's card, which scrolls during a new tutorial too.
#pragma once

#include "widgets/scrolling/ScrollList.h"

class ExClippingScrollLayerForHeroCard : public ScrollList {
public:
    static ExClippingScrollLayerForHeroCard* allocExClippingScrollLayer();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};
