// The attendance chart: a month of daily rewards.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_AttendanceNode : public ExLayer {
public:
    static UI_AttendanceNode* allocUI_AttendanceNode(bool startMode);

    bool isStampAnimationRunning() const;
    bool isArrowRewardHelpShown() const;
    void hideHelpForAttendanceArrowReward();
    void showHelpForAttendanceArrowReward(int kind);
};
