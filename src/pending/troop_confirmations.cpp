// The confirmations of the scouts and the academy that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/research/UI_AcademySynthesisContent.h"

UI_AcademySynthesisContent* UI_AcademySynthesisContent::allocUI_AcademySynthesisContent(int) {
    screenNotBuiltYet();
    return nullptr;
}
