// The market of the practice realm: its settings rows, its hours, what the new market prices pieces in, and the lots
// that the rivals of each zone offer, grown once from the realm's seed and saved with the world.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/rules/Settings.h"
#include "wire/SFSArray.h"

namespace realm {

enum MarketSetting {
    kOldMarketTopGrades = 196,
    kPerResourceStorageSetting = setting::PerResourceStorage,
    kFreeTradesPerDay = 277,
    kJewelsPerTrade = 278,
    kNewMarket = 279,
};

constexpr int kCostSlots = 6;
constexpr int kCostFactor = 100'000; // a packed price: item x this + count, a packed range: minimum x this + maximum

inline bool isNewMarket(const Tables& tables) {
    return tables.setting(kNewMarket) > 0;
}

// A cost slot's item and the counts a piece may ask of it; no item when the slot offers none.
struct CostRange {
    int item = -1;
    int minimum = 0;
    int maximum = 0;
};
int levelOf(const Tables& tables, int equipmentType);
CostRange costRange(const Tables& tables, int slot, int grade, int level, int step);
// The registration fee of such a piece, in the fee item.
CostRange feeOf(const Tables& tables, int grade, int level, int step);

// By the weekly hours; the old market never closes.
bool isMarketOpen(const Tables& tables, Time now);

// The rows of "city.info.market": the resource limits, then in the new market the rows e to h.
SFSArray marketSettingRows(const Tables& tables, int tradesToday);

// The seeded lots of every zone; a world that has them keeps them.
void seedMarket(World& world, const Tables& tables, std::uint64_t seed, int zoneCount);

} // namespace realm
