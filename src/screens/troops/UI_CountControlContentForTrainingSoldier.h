// Chooses how many soldiers of one type to train or heal: what they cost, how long they take, how much room they
// take, and a slider, a number field and a Max button for the count.
#pragma once

#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "wire/Row.h"

#include <array>
#include <optional>

class CountControl;
class OM_BuildingOfCity;
class OM_City;
class OM_SoldierOfCity;
class UI_Button;
class UI_OwnedMagicStone;
class UI_ProductionCostGold;
class UI_ProductionCostItem;
class UI_ProductionCostResource;
class UI_ProductionTime;
class UI_SoldierLimitResource;

class UI_CountControlContentForTrainingSoldier : public Node, public ConfirmContent {
public:
    static UI_CountControlContentForTrainingSoldier*
    allocUI_CountControlContentForTrainingSoldier(Row soldier, OM_BuildingOfCity* building, bool healing, int initMax);

    // The badge of the wounded of a type over what the hospital holds. Nothing without a city or a record.
    static Size addWoundedInfo(Node* parent, Point anchor, Point position, const OM_City* city,
                               const OM_SoldierOfCity* soldier, int hospitalLevel, bool withTitle);

    // Closes the keypad and applies the typed number first.
    int getValue();
    // Notes what is lacking; kResourcesMissing when jewels are to buy it.
    int checkMissingResource();
    void refreshOwnedMagicStone();
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
    void hideKeyPad(bool apply);

    void selectorMax();
    void changedTextField(Node* sender);
    void applyTextFieldChange();
    void observeValueForKeyPath(double value);

    unsigned getMaximum() const { return maximum_; }
    int getLimit() const { return limit_; }
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Point getFocusCountControlMaxButtonPosition() override;
    Size getFocusCountControlMaxButtonSize() override;

private:
    void initUI_CountControlContentForTrainingSoldier(Row soldier, OM_BuildingOfCity* building, bool healing,
                                                      int initMax);
    Node* setCostInfoNode(Row soldier, int initMax);
    // Caps the limit, and the maximum too when jewels cannot make up the cost.
    void capBy(int quantity, bool buyable);
    void showCount(int count);
    void dealloc();
    void onCleanUp() override;

    Weak<UI_OwnedMagicStone> ownedStone_;
    std::optional<SFSArray> soldier_;
    Weak<CountControl> control_;
    unsigned maximum_ = 0;
    int count_ = 1;
    int limit_ = 0;
    double limitFraction_ = 1.0;
    Weak<UI_ProductionCostResource> supply_;
    Weak<UI_ProductionTime> time_;
    Weak<UI_ProductionCostGold> gold_;
    Weak<UI_ProductionCostItem> item_;
    // The costs in resources, the healing's and the jewels among them.
    std::array<Weak<UI_ProductionCostResource>, 10> resources_{};
    Weak<UI_SoldierLimitResource> limitWidget_;
    bool healing_ = false;
    Weak<OM_BuildingOfCity> building_;
};
