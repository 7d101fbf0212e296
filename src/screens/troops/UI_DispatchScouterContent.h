// The earlier form of the confirmation that sends out scouts: one count of the scouts at home, another of those to be
// trained for the dispatch.
#pragma once

#include "screens/troops/ScoutDispatchContent.h"

class UI_DispatchScouterContent : public ScoutDispatchContent {
public:
    static UI_DispatchScouterContent* allocUI_DispatchScouterContent();

    int getDispatchScouterForStanding() override { return chosenStanding_; }
    int getDispatchScouterForTraining() override { return chosenTraining_; }
    void setViewControlTargetForTextField(Node* scrollTarget) override;
    void resetTextFieldPosition() override;

    void setInitCountForStanding(int count) override;
    void setInitCountForTraining(int count);
    // The typed number, clamped to the training row's range, moves its slider; the count follows it.
    void applyTextFieldChangeForTraining();
    void changedTextFieldForTraining();
    void selectorMaxForStanding();
    void selectorMaxForTraining();

private:
    void initUI_DispatchScouterContent();
    void showTotal();

    int chosenStanding_ = 0;
    int chosenTraining_ = 0;
    Weak<CountControl> trainingControl_;
};
