// The full popups that the player can ask for, and the answers and intros that would open them.
#include "core/NotBuiltYet.h"
#include "model/OM_Country.h"
#include "screens/hud/UILayer.h"

void UILayer::goBackManageHero(HeroPopupMode, int, int, OM_BuildingOfCity*, OM_HeroOfCity*) {
    notBuiltYet();
}
