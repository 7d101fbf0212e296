// One prize on the target of the attendance chart's bonus game.
#pragma once

#include "engine/Node.h"
#include "widgets/icons/IconOptions.h"

class UI_SpinTargetUnit : public Node {
public:
    static UI_SpinTargetUnit* allocUI_SpinTargetUnit(int kind, int id, int quantity, bool helpMode);

    // Known only in the help overlay, where the prizes answer taps.
    int getRewardGroup() const { return kind_; }
    int getRewardType() const { return id_; }
    int getRewardQty() const { return quantity_; }
    RewardInfo getReward() const { return {kind_, id_, quantity_}; }

private:
    void initUI_SpinTargetUnit(int kind, int id, int quantity, bool helpMode);

    int quantity_ = 0;
    int kind_ = 0;
    int id_ = 0;
};
