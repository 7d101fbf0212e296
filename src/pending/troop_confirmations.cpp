// The confirmations of the scouts and the academy that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/research/UI_AcademySynthesisContent.h"
#include "screens/troops/UI_DispatchScouterContent.h"
#include "screens/troops/UI_DispatchScouterContentNew.h"

UI_DispatchScouterContent* UI_DispatchScouterContent::allocUI_DispatchScouterContent() {
    screenNotBuiltYet();
    return nullptr;
}

UI_DispatchScouterContentNew* UI_DispatchScouterContentNew::allocUI_DispatchScouterContent() {
    screenNotBuiltYet();
    return nullptr;
}

UI_AcademySynthesisContent* UI_AcademySynthesisContent::allocUI_AcademySynthesisContent(int) {
    screenNotBuiltYet();
    return nullptr;
}
