// The earlier form of the confirmation that sends out scouts: one count of the scouts at home, another of those to be
// trained for the dispatch.
#pragma once

#include "screens/troops/ScoutDispatchContent.h"

class AtlasLabel;
class CountControl;
class UI_SoldierIcon;

class UI_DispatchScouterContent : public ScoutDispatchContent {
public:
    static UI_DispatchScouterContent* allocUI_DispatchScouterContent();

    int getDispatchScouterForStanding() override { return chosenStanding_; }
    int getDispatchScouterForTraining() override { return chosenTraining_; }
    void setViewControlTargetForTextField(Node* scrollTarget) override;
    void resetTextFieldPosition() override;
    Point getFocusCountControlMaxButtonPosition() override;
    Size getFocusCountControlMaxButtonSize() override;

    void setInitCountForStanding(int count);
    void setInitCountForTraining(int count);
    // The typed number, clamped to its row's range, moves the row's slider; the count follows it.
    void applyTextFieldChangeForStanding();
    void applyTextFieldChangeForTraining();
    void changedTextFieldForStanding();
    void changedTextFieldForTraining();
    void selectorMaxForStanding();
    void selectorMaxForTraining();

private:
    void initUI_DispatchScouterContent();
    void showTotal();

    int standing_ = 0;
    int chosenStanding_ = 0;
    int chosenTraining_ = 0;
    Weak<CountControl> standingControl_;
    Weak<CountControl> trainingControl_;
    Weak<UI_SoldierIcon> icon_;
    Weak<AtlasLabel> total_;
};
