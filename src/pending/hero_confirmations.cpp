// The confirmations about heroes and their equipment that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/heroes/UI_ChangePremiumHeroName.h"
#include "screens/heroes/UI_ConfirmEquipExperience.h"

UI_ConfirmEquipExperience* UI_ConfirmEquipExperience::allocUI_ConfirmEquipExperience(OM_HeroOfCity*) {
    screenNotBuiltYet();
    return nullptr;
}
