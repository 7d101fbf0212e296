// The stats and costs of the soldier chosen for training.
#pragma once

#include "engine/Node.h"

class UI_TrainingSoldierInfoUnit : public Node {
public:
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusTrainingButtonSize() const;
};
