// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"

void UILayer::refreshMonsterInfoFullPopupBattle() {
    notBuiltYet();
}
