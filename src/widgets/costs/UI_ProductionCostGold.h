// An amount of gold on a box whose picture carries the icon.
#pragma once

#include "widgets/costs/CostWidget.h"

class UI_ProductionCostGold : public CostWidget {
public:
    static UI_ProductionCostGold* allocUI_ProductionCostGold(int cost, std::string_view boxFrameName,
                                                             float boxScale = 1, float numberScale = 1);

private:
    void initUI_ProductionCostGold(int cost, std::string_view boxFrameName, float boxScale, float numberScale);
    std::optional<std::int64_t> stock() const override;
};
