// One prize on the target of the attendance chart's bonus game.
#pragma once

#include "engine/Node.h"
#include "widgets/icons/IconOptions.h"

class UI_SpinTargetUnit : public Node {
public:
    RewardInfo getReward() const;
};
