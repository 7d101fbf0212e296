// Chooses how many soldiers to train.
#pragma once

#include "engine/Node.h"

class UI_CountControlContentForTrainingSoldier : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMaxButtonSize() const;
    int getValue();
    // Notes what is lacking; kResourcesMissing when anything is.
    int checkMissingResource();
    void refreshOwnedMagicStone();
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
};
