/*
 * Shifts a colour layer by half its size, so that its middle falls on the node's origin.
 */
#include "widgets/sprites/UI_FillRect.h"

#include "engine/Layer.h"
#include "widgets/layout/Layout.h"

UI_FillRect* UI_FillRect::allocUI_FillRect(Size size, Color3B colour, Opacity opacity) {
    auto* block = make<UI_FillRect>();
    place(block, make<ColorLayer>(withAlpha(colour, opacity), size), kAnchorBottomLeft, -size.centre());
    return block;
}
