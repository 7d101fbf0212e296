// The content of the confirmation that raises the tower's magic defense by a level: what the tower holds now and
// then, and what the next level costs in jewels and items.
#pragma once

#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"

class UI_ProductionCostItem;
class UI_ProductionCostResource;

class UI_UpgradeMaxFlyContent final : public Node, public ConfirmContent {
public:
    static UI_UpgradeMaxFlyContent* allocUI_UpgradeMaxFlyContent(int capacity, int maxCapacity, int buildingId,
                                                                 int level, int buildingType);

    bool isUseItem() const { return useItem_; }
    bool isUseJewel() const { return useJewel_; }
    bool isNotEnoughCostJewel() const { return jewelsShort_; }
    bool isNotEnoughCostItem() const { return itemsShort_; }
    bool isNotEnoughCost() const { return jewelsShort_ || itemsShort_; }
    int getCostJewel() const { return costJewel_; }
    void refreshCostJewel() override;

    // The confirmation wears the jewel look for a jewel cost, and cannot confirm while items are short; short jewels
    // are bought through the shop when it is pressed.
    bool isPaidWithJewels() const override { return useJewel_; }
    bool blocksConfirm() const override { return itemsShort_; }

private:
    void initUI_UpgradeMaxFlyContent(int capacity, int maxCapacity, int buildingId, int level, int buildingType);

    int capacity_ = 0;
    int maxCapacity_ = 0;
    int buildingId_ = 0;
    int level_ = 0;
    int buildingType_ = 0;
    int costJewel_ = 0;
    bool useItem_ = false;
    bool useJewel_ = false;
    bool jewelsShort_ = false;
    bool itemsShort_ = false;
    Weak<UI_ProductionCostResource> jewelCost_;
    Weak<UI_ProductionCostItem> itemCost_;
};
