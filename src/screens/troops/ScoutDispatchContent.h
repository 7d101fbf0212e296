// What the two forms of the confirmation that sends out scouts have in common: the scouts at home, and the cost of
// training those that are missing, with how many of them the stock pays for and how many jewels may make up.
#pragma once

#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "widgets/text/ExLabelTTF.h"
#include "wire/Row.h"

#include <array>

class AtlasLabel;
class CostWidget;
class CountControl;
class UI_SoldierIcon;
class UI_ProductionCostItem;
class UI_SoldierLimitResource;

class ScoutDispatchContent : public Node, public ConfirmContent {
public:
    static constexpr int kMostScouts = 9999;

    virtual int getDispatchScouterForStanding() = 0;
    virtual int getDispatchScouterForTraining() = 0;
    // Notes what jewels are to buy for the scouts to train; kResourcesMissing when anything is.
    int checkMissingResource();
    virtual void setViewControlTargetForTextField(Node* scrollTarget) = 0;
    virtual void resetTextFieldPosition() = 0;
    // The guide points at the Max button of the count of scouts at home.
    Point getFocusCountControlMaxButtonPosition() override;
    Size getFocusCountControlMaxButtonSize() override;

    virtual void setInitCountForStanding(int count) = 0;
    // The typed number, clamped to the count's range, moves the count's slider; the count follows it.
    void applyTextFieldChangeForStanding();
    void changedTextFieldForStanding();

    // How many scouts may be trained when jewels make up what is missing, and how many the stock pays for.
    int trainableMaximum() const { return trainableMaximum_; }
    int affordableMaximum() const { return affordableMaximum_; }

protected:
    // Along the bottom, the scouts at home and beside them the total to send; where they end above.
    float addScoutsAtHome();
    // Above y, a divider and the confirmation's message across the content; the content ends on top of them.
    void addMessage(float y, LabelOptions options);
    // The costs of one scout, with the room it takes; it sets both maxima.
    Node* setCostInfoNode();
    // Every cost widget shows the cost of so many scouts.
    void showTrainingCost(int count);

    int standing_ = 0;
    int trainableMaximum_ = kMostScouts;
    int affordableMaximum_ = kMostScouts;
    Weak<CountControl> standingControl_;
    Weak<UI_SoldierIcon> icon_;
    Weak<AtlasLabel> total_;

private:
    void capBy(int quantity, bool buyable);

    std::array<Weak<CostWidget>, 9> resources_{};
    Weak<CostWidget> capacity_;
    Weak<CostWidget> gold_;
    Weak<UI_ProductionCostItem> item_;
    Weak<UI_SoldierLimitResource> limit_;
};
