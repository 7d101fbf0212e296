// What the cost widgets share: an amount on a dark box, red when the player cannot pay it.
#pragma once

#include "engine/Node.h"
#include "widgets/Style.h"

#include <cstdint>
#include <optional>
#include <string_view>

class AtlasLabel;
class Sprite;

struct CostOptions {
    bool small = false;  // the narrow box
    bool check = true;   // compare the cost with the player's stock from the start
    Length boxScale = 1; // across only
    Length numberScale = 1;
};

class CostWidget : public Node {
public:
    static Color3B getCostColor(bool isShort) { return isShort ? kShortageRed : kWhite; }
    // Shrinks an amount that is too wide, to 0.8 at the least. A negative width is no limit.
    static void adjustBigCostSize(Node* label, float maxWidth);

    // Each shows the amount and compares it with the stock.
    void setCostLabelWithCost(std::int64_t cost);
    void setCostLabelWithCount(int count, bool check = true);
    void checkMissingResource(std::int64_t cost);

    // These two change the look only.
    void setCostColor(bool isShort) { setCostColorWithColor(getCostColor(isShort)); }
    void setCostColorWithColor(Color3B colour);

    bool isNotEnoughResource() const { return notEnoughResource_; }
    int getUnitValue() const { return unitValue_; }
    // How many units the stock paid for when the widget was made; 0 when it was made without the check.
    int getMaxProductionQty() const { return maxProductionQty_; }
    // 0 also marks the cost as short, and any other quantity as affordable.
    void setMaxProductionQty(int quantity);

protected:
    static constexpr Point kIconCentre{20, 18};
    static std::string_view boxFrame(bool small);

    // What the player has to pay with; nothing when the cost cannot be judged.
    virtual std::optional<std::int64_t> stock() const = 0;

    // The box gives the widget its size; the amount lies at its right end.
    void initCost(int cost, std::string_view boxFrameName, float boxScale = 1, float numberScale = 1);
    // For an amount that the subclass places itself; it is never shrunk.
    void initCostWithLabel(int cost, AtlasLabel* label);

private:
    void showAmount(std::int64_t amount);

    Weak<AtlasLabel> costLabel_;
    float maxCostLabelWidth_ = -1;
    float numberScale_ = 1;
    bool notEnoughResource_ = false;
    int maxProductionQty_ = 0;
    int unitValue_ = 0;
};
