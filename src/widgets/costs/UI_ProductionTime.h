// The time a production takes, on a box whose picture carries the icon.
#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <string_view>

class UI_RemainTime;

class UI_ProductionTime : public Node {
public:
    static UI_ProductionTime* allocUI_ProductionTime(int seconds, std::string_view boxFrameName, float boxScale = 1,
                                                     float timeScale = 1);

    void setCostLabelWithCost(std::int64_t seconds);
    void setCostLabelWithCount(int count);

private:
    void initUI_ProductionTime(int seconds, std::string_view boxFrameName, float boxScale, float timeScale);

    Weak<UI_RemainTime> time_;
    int unitSeconds_ = 0;
};
