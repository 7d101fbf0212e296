/*
 * Builds a layer that takes touches and is placed by its anchor, window-sized until its owner
 * resizes it.
 */
#include "widgets/layers/UI_CommonExLayer.h"

UI_CommonExLayer* UI_CommonExLayer::allocUI_CommonExLayer(int priority, Color4B colour) {
    return makeInit(&UI_CommonExLayer::initUI_CommonExLayer, colour, priority);
}

void UI_CommonExLayer::initUI_CommonExLayer(Color4B colour, int priority) {
    initModal(colour, priority);
    setPositionedByAnchor(true);
}
