// The market's rules: its weekly opening hours, the limits for each resource and what an exchange costs.
#pragma once

#include "model/OM_LinkedList.h"

#include <array>

// A resource's limits, or one of the special rows whose type is a letter and whose values mean other things.
class OM_ResourceMarketSetting final : public OM_LinkedNode {
public:
    static constexpr int kValueCount = 8;
    // The row is the resource type, then the values in the order of the queries below.
    enum class Col { Type, FirstValue };

    int key() const { return type; }
    void setData(Row row);

    int quantityMin() const { return values[0]; }
    int quantityStep() const { return values[1]; }
    int quantityMax() const { return values[2]; }
    int unitPriceMin() const { return values[3]; }
    int unitPriceStep() const { return values[4]; }
    int unitPriceMax() const { return values[5]; }
    int searchQuantityMin() const { return values[6]; }
    int searchQuantityMax() const { return values[7]; }

    int type = 255;
    std::array<int, kValueCount> values{1000, 1000, 10000, 1, 1, 100, 1000, 10000};
};

class OM_ResourceMarketSettingHeader final : public OM_LinkedList<OM_ResourceMarketSetting> {
public:
    static constexpr int kCostSlotCount = 6;

    struct Day {
        bool open = false;
        int openHour = 0;
        int closeHour = 0;
    };

    // An item that a piece of equipment may be priced in, and the range of the price.
    struct CostItem {
        int itemId = -1;
        int minimum = 0;
        int maximum = 0;
    };

    void setData(Rows rows);
    void resetActiveMarketInfo();
    OM_ResourceMarketSetting* getResourceMarketSetting(int type) const { return find(type); }
    int getRemainTradeCount() const;

    // Selects the prices and the fee of such a piece for getCostItemWithIndex; false when it has none.
    bool getCostItemQtyAry(int grade, int level, int step);
    CostItem getCostItemWithIndex(int slot) const;

    // Seconds. The first two are 0 while the market is closed, the last while it is open.
    std::int64_t getRemainTimeClose() const;
    std::int64_t getTotalOpenTime() const;
    std::int64_t getRemainTimeNextOpen() const;

    std::array<Day, 7> week{}; // from Sunday
    std::array<int, kCostSlotCount> costItems{-1, -1, -1, -1, -1, -1};
    std::array<int, kCostSlotCount> costQuantities{-1, -1, -1, -1, -1, -1}; // minimum and maximum, packed
    int feeItemId = 0;
    int feeQuantity = 0;
    int tradesDone = 0;
};

extern std::unique_ptr<OM_ResourceMarketSettingHeader> g_pResourceMarketSettingHeader;

void setResourceMarketSetting(Rows rows);
void clearResourceMarketSetting();
