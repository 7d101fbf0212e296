// The later form of the confirmation that sends out scouts: one count, against an estimate of how many the target's
// tower calls for. Scouts beyond those at home are trained for the dispatch.
#pragma once

#include "screens/troops/ScoutDispatchContent.h"

class AtlasLabel;

class UI_DispatchScouterContentNew : public ScoutDispatchContent {
public:
    static UI_DispatchScouterContentNew* allocUI_DispatchScouterContent();

    // How many scouts the target calls for, drawn afresh at each opening; both 1 without a target to measure.
    struct Estimate {
        int lower = 1;
        int upper = 1;
    };
    // D is the target tower's scouting power and d that of one scout; both come from server rows, so 64 bits.
    static Estimate estimateFor(std::int64_t towerPower, std::int64_t scoutPower);

    int getDispatchScouterForStanding() override { return std::min(chosen_, standing_); }
    int getDispatchScouterForTraining() override { return chosen_ > standing_ ? chosen_ - standing_ : 0; }
    void setViewControlTargetForTextField(Node* scrollTarget) override;
    void resetTextFieldPosition() override;

    void setInitCountForStanding(int count) override;
    void selectorMax();
    int getMaximumCount() const { return maximumCount_; }
    Estimate estimate() const { return {lower_, upper_}; }

private:
    void initUI_DispatchScouterContent();

    int lower_ = 1;
    int upper_ = 1;
    int maximumCount_ = 0;
    int chosen_ = 0;
    bool trains_ = false;
    Weak<AtlasLabel> training_;
};
