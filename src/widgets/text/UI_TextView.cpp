/*
 * Works out where a multi-line input lies over its box.
 */
#include "widgets/text/UI_TextView.h"

#include "engine/Director.h"
#include "widgets/text/UI_TextField.h"

Rect UI_TextView::getTextViewRect(const Node* box) {
    constexpr float inset = UI_TextField::kTextInset;
    // A box of 200 by 100 gives 184 by 92, leaving 8 free at the top.
    const Size size{box->contentWidth() - 2 * inset, box->contentHeight() - inset};
    return {director().sceneToView(box->toWorld({inset, size.height})), size};
}
