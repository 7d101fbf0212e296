// Chooses how many soldiers to train.
#pragma once

#include "engine/Node.h"

class UI_CountControlContentForTrainingSoldier : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMaxButtonSize() const;
};
