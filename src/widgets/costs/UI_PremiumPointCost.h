// An amount of premium points on a dark box. It is white until its owner colours it.
#pragma once

#include "widgets/costs/CostWidget.h"

class UI_PremiumPointCost : public CostWidget {
public:
    static UI_PremiumPointCost* allocUI_PremiumPointCost(int amount, bool small = false);

private:
    std::optional<std::int64_t> stock() const override { return std::nullopt; }
};
