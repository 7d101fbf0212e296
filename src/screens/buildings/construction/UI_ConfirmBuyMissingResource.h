// The content of the offer to buy missing resources and items with jewels.
#pragma once

#include "engine/Node.h"
#include "widgets/dialogs/ConfirmContent.h"

class UI_ConfirmBuyMissingResource : public Node, public ConfirmContent {
public:
    // Shows what g_pNotEnoughCostHeader holds now.
    static UI_ConfirmBuyMissingResource* allocUI_ConfirmBuyMissingResource();

    std::optional<JewelCost> confirmJewelCost() const override;

private:
    void initUI_ConfirmBuyMissingResource();
};
