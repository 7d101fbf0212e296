// An item's icon and a count on a dark box, red when the player owns too few.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/costs/CostWidget.h"

class UI_ProductionCostItem : public CostWidget {
public:
    static UI_ProductionCostItem* allocUI_ProductionCostItem(IdOf<ItemId> item, int quantity,
                                                             const CostOptions& options = {});

    int getItemID() const { return itemId_; }

    // Where the item's help bubble goes.
    void setHelpPositionInfo(Node* base, Point position, Point anchor);
    Node* getHelpBaseNode() const { return helpBaseNode_; }
    Point getHelpBasePos() const { return helpBasePos_; }
    Point getHelpBaseAnchor() const { return helpBaseAnchor_; }

private:
    void initUI_ProductionCostItem(int itemId, int quantity, const CostOptions& options);
    std::optional<std::int64_t> stock() const override;

    int itemId_ = -1;
    Weak<Node> helpBaseNode_;
    Point helpBasePos_;
    Point helpBaseAnchor_;
};
