/*
 * Turns the setting rows into the market's week, its exchange costs and its price ranges, and
 * answers time questions from them. setData stores the rows and unpacks the special ones.
 * getCostItemQtyAry then selects a kind of piece and getCostItemWithIndex reads that selection, so
 * they must be called in this order.
 */
#include "model/market/OM_ResourceMarketSetting.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "model/ModelListener.h"
#include "tables/Settings.h"

#include <algorithm>

std::unique_ptr<OM_ResourceMarketSettingHeader> g_pResourceMarketSettingHeader;
static const GlobalReset reset(g_pResourceMarketSettingHeader);

namespace {

// The special rows and their values.
constexpr int kCostItemsRow = 'e';  // trades done, six item ids, the fee's item id
constexpr int kOpenDaysRow = 'f';   // seven flags
// For example, 922 opens at 922 / 100 = 9 and closes at 922 % 100 = 22.
constexpr int kHoursRow = 'g';      // seven times opening hour x 100 + closing hour
constexpr int kQuantitiesRow = 'h'; // the kind of piece, six packed quantities, the fee's quantity

constexpr int kDaysPerWeek = 7;
// A packed quantity is minimum x 100,000 + maximum: 300,050 stands for 3 to 50.
constexpr int kMinimumFactor = 100'000;

// The clock is read once, so all comparisons within one query use the same second. The initialiser
// of now runs before the constructor's body, which derives midnight from it.
struct Today {
    Today() {
        const CalendarTime date = calendarTime(now);
        weekday = getDayOfDate(date.year, date.month, date.day);
        midnight = now - std::int64_t{date.hour} * kSecondsPerHour - std::int64_t{date.minute} * kSecondsPerMinute -
                   date.second;
    }

    std::int64_t at(int hour) const { return midnight + std::int64_t{hour} * kSecondsPerHour; }
    // Both ends count: at the exact second of the closing hour the market is still open.
    bool isWithin(const OM_ResourceMarketSettingHeader::Day& day) const {
        return day.open && at(day.openHour) <= now && now <= at(day.closeHour);
    }

    std::int64_t now = serverNow();
    std::int64_t midnight = 0;
    int weekday = 0;
};

} // namespace

void OM_ResourceMarketSetting::setData(Row row) {
    type = row.getUnsignedByte(Col::Type);
    for (int index = 0; index < kValueCount; ++index)
        values[index] = row.getInt(static_cast<int>(Col::FirstValue) + index);
}

void OM_ResourceMarketSettingHeader::setData(Rows rows) {
    replaceAll(rows);
    resetActiveMarketInfo();
}

// Clears everything first, so no old hours or costs remain when the new market is off or a special
// row is absent. Without either the open flag or its row, a day is closed.
void OM_ResourceMarketSettingHeader::resetActiveMarketInfo() {
    week = {};
    costItems.fill(-1);
    feeItemId = 0;
    tradesDone = 0;
    if (!isOn(Setting::NewMarket))
        return;

    if (const OM_ResourceMarketSetting* costs = find(kCostItemsRow)) {
        tradesDone = costs->values.front();
        std::copy_n(costs->values.begin() + 1, kCostSlotCount, costItems.begin());
        feeItemId = costs->values.back();
    }
    const OM_ResourceMarketSetting* openDays = find(kOpenDaysRow);
    const OM_ResourceMarketSetting* hours = find(kHoursRow);
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const int packedHours = hours ? hours->values[weekday] : 0;
        week[weekday] = {.open = openDays && openDays->values[weekday] == 1,
                         .openHour = packedHours / 100,
                         .closeHour = packedHours % 100};
    }
}

int OM_ResourceMarketSettingHeader::getRemainTradeCount() const {
    return std::max(setting(Setting::FreeMarketTrades) - tradesDone, 0);
}

bool OM_ResourceMarketSettingHeader::getCostItemQtyAry(int grade, int level, int step) {
    // Cleared before the search, so a kind without a row leaves -1 in each slot and
    // getCostItemWithIndex then offers nothing.
    costQuantities.fill(-1);
    feeQuantity = 0;

    // Grade 3, level 25, step 7 gives 100,000 + 30,000 + 2,500 + 7 = 132,507.
    const int pieceKind = 100'000 + grade * 10'000 + level * 100 + step;
    const OM_ResourceMarketSetting* quantities = findIf([pieceKind](const OM_ResourceMarketSetting& row) {
        return row.type == kQuantitiesRow && row.values.front() == pieceKind;
    });
    if (!quantities)
        return false;
    std::copy_n(quantities->values.begin() + 1, kCostSlotCount, costQuantities.begin());
    feeQuantity = quantities->values.back();
    return true;
}

OM_ResourceMarketSettingHeader::CostItem OM_ResourceMarketSettingHeader::getCostItemWithIndex(int slot) const {
    if (slot < 0 || slot >= kCostSlotCount || costItems[slot] == -1)
        return {};
    // An unset -1 gives a maximum of -1 and a minimum of min(0, -1) = -1, so no item is returned.
    // A minimum above the maximum is lowered to it.
    const int maximum = costQuantities[slot] % kMinimumFactor;
    const int minimum = std::min(costQuantities[slot] / kMinimumFactor, maximum);
    return minimum > 0 ? CostItem{costItems[slot], minimum, maximum} : CostItem{};
}

std::int64_t OM_ResourceMarketSettingHeader::getRemainTimeClose() const {
    const Today today;
    const Day& day = week[today.weekday];
    // The extra second matches the inclusive closing time: at that second 1 is left, while 0 means
    // closed.
    return today.isWithin(day) ? today.at(day.closeHour) - today.now + 1 : 0;
}

std::int64_t OM_ResourceMarketSettingHeader::getTotalOpenTime() const {
    const Today today;
    const Day& day = week[today.weekday];
    return today.isWithin(day) ? today.at(day.closeHour) - today.at(day.openHour) : 0;
}

std::int64_t OM_ResourceMarketSettingHeader::getRemainTimeNextOpen() const {
    const Today today;
    // During opening hours the difference is negative or zero and becomes 0.
    if (const Day& day = week[today.weekday]; day.open && today.now <= today.at(day.closeHour))
        return std::max<std::int64_t>(today.at(day.openHour) - today.now, 0);

    // Runs to 7 so that a market open on a single weekday finds that day next week. On Tuesday at
    // 23:00, with Wednesday opening at 9, the wait is 9 + 24 - 23 = 10 hours, or 36,000 seconds.
    for (int ahead = 1; ahead <= kDaysPerWeek; ++ahead)
        if (const Day& day = week[(today.weekday + ahead) % kDaysPerWeek]; day.open)
            return std::max<std::int64_t>(today.at(day.openHour) + std::int64_t{ahead} * kSecondsPerDay - today.now, 0);
    return 0;
}

void setResourceMarketSetting(Rows rows) {
    ensure(g_pResourceMarketSettingHeader).setData(rows);
    // Told last, so that the new hours are in place when the timer is shown.
    modelListener().showMarketOpenTimer();
}

void clearResourceMarketSetting() {
    g_pResourceMarketSettingHeader.reset();
}
