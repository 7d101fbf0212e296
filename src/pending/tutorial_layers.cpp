// The scene always holds the two tutorial layers. Until the tutorials are built they show nothing and take no touch.
#include "core/NotBuiltYet.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"

Tutorial_Text* Tutorial_Text::allocTutorial_Text() {
    notBuiltYet();
    auto* layer = make<Tutorial_Text>();
    layer->initWithColor(kTransparent, TouchPriority::TutorialText);
    layer->setTouchEnabled(false);
    return layer;
}

Tutorial_FocusLayer* Tutorial_FocusLayer::create() {
    notBuiltYet();
    return make<Tutorial_FocusLayer>();
}
