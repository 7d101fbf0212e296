// The help screens that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/help/UI_NewGuide.h"

UI_NewGuide* UI_NewGuide::allocUI_NewGuideList() {
    screenNotBuiltYet();
    return nullptr;
}
#include "screens/help/UI_NewGuide.h"

UI_NewGuide* UI_NewGuide::allocUI_NewGuide(int) {
    notBuiltYet();
    return {};
}

int UI_NewGuide::getNewGuideID() const {
    notBuiltYet();
    return {};
}
