// One lot of resources on offer: what, how much, by whom and for how much, with its Buy button.
#pragma once

#include "engine/Node.h"

class OM_ResourceMarketForBuyer;

class UI_ResourceUnitForTrade final : public Node {
public:
    static constexpr float kWidth = 878;

    static UI_ResourceUnitForTrade* allocUI_ResourceUnitForTrade(bool bottom, OM_ResourceMarketForBuyer* offer);

    OM_ResourceMarketForBuyer* getResource() const;
    void selectorButtonAction(Node* sender);

private:
    void initUI_ResourceUnitForTrade(bool bottom, OM_ResourceMarketForBuyer* offer);

    Weak<OM_ResourceMarketForBuyer> offer_;
};
