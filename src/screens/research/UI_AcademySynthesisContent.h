// The content of the confirmation that turns one special resource into another.
#pragma once

#include "engine/Node.h"

class UI_AcademySynthesisContent : public Node {
public:
    static UI_AcademySynthesisContent* allocUI_AcademySynthesisContent(int uncollected);

    int getSelectedSpecialResourceType() const;
    int getSpecialResourceCount_ForSynthesis();
    int getRemainUncollectedSpecialResource();
    // Notes what is lacking; kResourcesMissing when anything is.
    int checkMissingResource();
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
};
