/*
 * Passes touches to the drag steps of ScrollList while the list is visible, without asking
 * ignoresTouches.
 */
#include "widgets/scrolling/ExClippingScrollLayerForHeroCard.h"

ExClippingScrollLayerForHeroCard* ExClippingScrollLayerForHeroCard::allocExClippingScrollLayer() {
    auto* list = make<ExClippingScrollLayerForHeroCard>();
    list->initScrollList(TouchPriority::ScrollList);
    return list;
}

bool ExClippingScrollLayerForHeroCard::onTouchBegan(const Touch& touch) {
    refreshFollowingClip();
    return isVisible() && beginDrag(touch);
}

void ExClippingScrollLayerForHeroCard::onTouchMoved(const Touch& touch) {
    // A locked list still claims the touch. If it stays locked throughout, endDrag sees no
    // movement and starts no glide.
    if (isVisible() && !isScrollLocked())
        moveDrag(touch);
}

void ExClippingScrollLayerForHeroCard::onTouchEnded(const Touch&) {
    if (isVisible())
        endDrag();
}
