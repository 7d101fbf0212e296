/*
 * Builds an amount box with the premium point icon; as its stock() gives nothing, comparing a cost
 * leaves the colour and the shortage flag alone.
 */
#include "widgets/costs/UI_PremiumPointCost.h"

#include "widgets/UI_Common.h"

UI_PremiumPointCost* UI_PremiumPointCost::allocUI_PremiumPointCost(int amount, bool small) {
    auto* widget = make<UI_PremiumPointCost>();
    widget->initCost(amount, boxFrame(small));
    addScaledSprite(widget, kPremiumPointFrame, 0.45f, kAnchorLeft, {4, kIconCentre.y}, 1);
    return widget;
}
