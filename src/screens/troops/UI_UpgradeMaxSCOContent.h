// The content of the confirmation that raises the tower's scout capacity: steps bought with gold or with items.
#pragma once

#include "engine/Node.h"

class AtlasLabel;
class CostWidget;
class Sprite;
class UI_Button;

// Holds the choice while the dialog is open. The two step counts are the only input that changes
// after init; capacity and totals are computed from them on request, so they cannot drift apart.
class UI_UpgradeMaxSCOContent final : public Node {
public:
    static UI_UpgradeMaxSCOContent* allocUI_UpgradeMaxSCOContent(int currentCapacity, int levelCapacity, int buildingId,
                                                                 int buildingLevel, int buildingType);

    int getCurrentCapaSCO() const { return current_; }
    // With 1000 now, steps of 500, two steps for gold and one for items, this gives 2500.
    int getAfterCapaSCO() const { return current_ + (goldSteps_ + itemSteps_) * step_; }
    int getGoldUpgradeCost() const { return goldSteps_ * goldPrice_; }
    int getItemUpgradeCost() const { return itemSteps_ * itemPrice_; }
    int getMaxSteps() const { return maxSteps_; }

    void selectorGoldPlus();
    void selectorGoldMinus();
    void selectorItemPlus();
    void selectorItemMinus();
    void resetInputCostGold();
    void resetInputCostItem();
    void enablePlusGoldBtnWithCheckOwned();
    void enablePlusItemBtnWithCheckOwned();
    void refreshCount(int capacity);

private:
    void initUI_UpgradeMaxSCOContent(int currentCapacity, int levelCapacity, int buildingId, int buildingLevel,
                                     int buildingType);
    Node* makeStepGroup(bool gold);
    Node* makeGauge();

    int current_ = 0;
    int levelCapacity_ = 0;
    int buildingId_ = 0;
    int buildingType_ = 0;
    int buildingLevel_ = 0;
    int goldPrice_ = 0;
    int itemPrice_ = 0;
    int step_ = 1;
    // Neither count drops below zero, and the plus handlers add a step only while their sum is
    // below maxSteps_.
    int goldSteps_ = 0;
    int itemSteps_ = 0;
    int maxSteps_ = 0;

    Weak<CostWidget> goldUnitPrice_;
    Weak<CostWidget> itemUnitPrice_;
    // These show the running totals, while the two above show the price of one step.
    Weak<CostWidget> goldCost_;
    Weak<CostWidget> itemCost_;
    Weak<UI_Button> goldMinus_;
    Weak<UI_Button> goldPlus_;
    Weak<UI_Button> itemMinus_;
    Weak<UI_Button> itemPlus_;
    Weak<AtlasLabel> capacityLabel_;
    Weak<Sprite> afterFill_;
    // A horizontal scale factor, not a length: the scale at which afterFill_ spans the whole
    // gauge.
    float fillWidth_ = 0;
};
