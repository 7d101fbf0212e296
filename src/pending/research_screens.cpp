// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/research/UI_AcademySynthesisContent.h"

// Gives 0 whatever is selected, as nothing here reads getSelectedSpecialResourceType.
int UI_AcademySynthesisContent::checkMissingResource() {
    notBuiltYet();
    return {};
}

int UI_AcademySynthesisContent::getRemainUncollectedSpecialResource() {
    notBuiltYet();
    return {};
}

int UI_AcademySynthesisContent::getSelectedSpecialResourceType() const {
    notBuiltYet();
    return {};
}

// Not const, unlike getSelectedSpecialResourceType, so it cannot be called through a const pointer
// to the content.
int UI_AcademySynthesisContent::getSpecialResourceCount_ForSynthesis() {
    notBuiltYet();
    return {};
}

void UI_AcademySynthesisContent::resetTextFieldPosition() {
    notBuiltYet();
}

// The node is not stored, so the call puts no demand on its lifetime.
void UI_AcademySynthesisContent::setViewControlTargetForTextField(Node*) {
    notBuiltYet();
}
