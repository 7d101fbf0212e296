/*
 * Prices equipment from the cost table, turns the market settings into rows for the client, and
 * fills a new world with the rivals' lots. The cost ranges packed into the rows come from the same
 * formula that the seeded pieces draw their price from. Seeding runs once for a world and takes
 * its numbers from one random stream for each zone, so the order of the draws is part of the
 * result: a draw added or moved changes the lots after it.
 */
#include "realm/world/Market.h"

#include "realm/rules/EquipmentRules.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"

#include <algorithm>

namespace realm {

namespace {

enum SettingsRow { kCostItemsRow = 'e', kOpenDaysRow = 'f', kHoursRow = 'g', kQuantitiesRow = 'h' };
constexpr int kFeeSlot = 6;
constexpr int kDaysPerWeek = 7;
constexpr int kPieceKindBase = 100'000;
constexpr Id kFirstOfferId = 3'000'000; // among the seeded ids, which World::newId never gives out
static_assert(kFirstOfferId >= kFirstSeededId && kFirstOfferId < kSeededIdsEnd);
constexpr int kLotsOfEachResource = 24;
constexpr int kPiecesOnSale = 90;
constexpr int kTopSeededStep = 6;
constexpr int kLowestTopGrade = 2; // the lowest of the grades that the old market may keep to
constexpr int kMostRedraws = 30;   // of a piece's grade, for such a market

SFSArray settingsRow(const content::Record& record) {
    SFSArray row{Byte(record["kind"])};
    for (const char* column : {"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"})
        row.add(Int(record[column]));
    return row;
}

// Sorted first, as unique drops only neighbours that are equal; a level left in twice would send
// the same quantity rows twice.
std::vector<int> equipmentLevels(const Tables& tables) {
    std::vector<int> levels;
    for (const content::Record& type : tables["B_EquipmentType"].records())
        levels.push_back(type["level"]);
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

int overallTopStep(const Tables& tables) {
    int top = 0;
    for (int category = 0; category < kEquipmentCategories; ++category)
        top = std::max(top, topStep(tables, category));
    return top;
}

// With low 2, high 4, perGrade 3, perLevels 10 and perStep 1, a piece of grade 2, level 35 and
// step 1 asks from 2 + 1 = 3 to 4 + 6 + 3 + 1 = 14. The clamp keeps the maximum below kCostFactor,
// so that it cannot spill into the minimum when both are packed.
CostRange rangeOf(const content::Record& cost, int grade, int level, int step) {
    if (!cost)
        return {};
    const int perLevels = std::max(cost["perLevels"], 1);
    const int minimum = cost["low"] + cost["perStep"] * step;
    const int maximum = cost["high"] + cost["perGrade"] * grade + level / perLevels + cost["perStep"] * step;
    return {cost["item"], std::clamp(minimum, 1, kCostFactor - 1), std::clamp(maximum, 1, kCostFactor - 1)};
}

} // namespace

int levelOf(const Tables& tables, int equipmentType) {
    return tables["B_EquipmentType"].find(equipmentType)["level"];
}

CostRange costRange(const Tables& tables, int slot, int grade, int level, int step) {
    if (slot < 0 || slot >= kCostSlots)
        return {};
    return rangeOf(tables["R_MarketCost"].find(slot), grade, level, step);
}

// The fee shares the cost table but lies past the cost slots, where costRange gives nothing.
CostRange feeOf(const Tables& tables, int grade, int level, int step) {
    return rangeOf(tables["R_MarketCost"].find(kFeeSlot), grade, level, step);
}

bool isMarketOpen(const Tables& tables, Time now) {
    if (!isNewMarket(tables))
        return true;
    // 1970-01-01 was a Thursday; the week of the settings starts on Sunday.
    const int weekday = static_cast<int>((now / kDay + 4) % kDaysPerWeek);
    const Time sinceMidnight = now % kDay;
    const content::Record days = tables["R_MarketSetting"].find(kOpenDaysRow);
    const content::Record hours = tables["R_MarketSetting"].find(kHoursRow);
    const std::string column = "v" + std::to_string(weekday + 1);
    // The opening hour times 100 plus the closing hour: 922 is open from 9:00 to 22:00, both
    // included. Hours that run past midnight cannot be written so, as 2206 would never be open.
    const int packed = hours[column];
    return days[column] == 1 && packed / 100 * kHour <= sinceMidnight && sinceMidnight <= packed % 100 * kHour;
}

SFSArray marketSettingRows(const Tables& tables, int tradesToday) {
    SFSArray rows;
    for (const content::Record& record : tables["R_MarketSetting"].records())
        if (record["kind"] < kCostItemsRow)
            rows.add(settingsRow(record));
    if (!isNewMarket(tables))
        return rows;

    // An item depends on its slot alone, so grade, level and step 0 serve here; a slot without an
    // item sends -1.
    SFSArray costItems{Byte(kCostItemsRow), Int(tradesToday)};
    for (int slot = 0; slot < kCostSlots; ++slot)
        costItems.add(Int(costRange(tables, slot, 0, 0, 0).item));
    costItems.add(Int(feeOf(tables, 0, 0, 0).item));
    rows.add(std::move(costItems));
    for (const int kind : {kOpenDaysRow, kHoursRow})
        rows.add(settingsRow(tables["R_MarketSetting"].find(kind)));

    const int top = overallTopStep(tables);
    for (const int level : equipmentLevels(tables))
        for (int grade = 0; grade <= 3; ++grade)
            for (int step = 0; step <= top; ++step) {
                // The key packs the piece in decimal places: grade 2, level 35, step 4 gives
                // 123504. Level and step have two digits each.
                SFSArray row{Byte(kQuantitiesRow), Int(kPieceKindBase + grade * 10'000 + level * 100 + step)};
                for (int slot = 0; slot < kCostSlots; ++slot) {
                    const CostRange range = costRange(tables, slot, grade, level, step);
                    // A range of 3 to 14 goes as 300014, and 0 stands for a slot without an item.
                    row.add(Int(range.item == -1 ? 0 : range.minimum * kCostFactor + range.maximum));
                }
                row.add(Int(feeOf(tables, grade, level, step).maximum));
                rows.add(std::move(row));
            }
    return rows;
}

void seedMarket(World& world, const Tables& tables, std::uint64_t seed, int zoneCount) {
    if (world.market.seeded)
        return;
    // Set even when no zone has rivals, so a later call adds nothing.
    world.market.seeded = true;
    Id nextId = kFirstOfferId;
    const std::vector<content::Record> types = tables["B_EquipmentType"].records();
    const content::Table& limits = tables["R_MarketSetting"];
    const bool topGradesOnly = !isNewMarket(tables) && tables.setting(kOldMarketTopGrades) > 0;
    for (int zone = 1; zone <= zoneCount; ++zone) {
        const std::vector<const Kingdom*> sellers = rivalsOfZone(world, zone);
        if (sellers.empty())
            continue;
        // Each zone has its own stream, so its draws do not hang on how many the zones before it
        // made.
        Dice dice(seed * 7'000'003 + static_cast<std::uint64_t>(zone));
        const auto seller = [&] { return sellers[dice.next() % sellers.size()]->id; };

        for (const content::Record& limit : limits.records()) {
            const int type = limit["kind"];
            if (type >= kCostItemsRow || tables["B_ResourceType"].find(type)["special"] != 0)
                continue;
            // At least 1, since the quantities are divided by it. With v1 100, v2 50 and v3 10000,
            // lots run from 2 x 50 = 100 to 20 x 50 = 1000.
            const int step = std::max(limit["v2"], 1);
            for (int lot = 0; lot < kLotsOfEachResource; ++lot) {
                // Most lots are within a new city's means; a few are not.
                const int quantity = dice.between(limit["v1"] / step, limit["v3"] / step / 10) * step;
                // One lot in four may reach the full v6; the others stop at a fifth of it, or at
                // v4 if that is higher.
                const int unit = dice.between(limit["v4"], lot % 4 == 0 ? limit["v6"] : limit["v6"] / 5);
                world.market.offers.push_back({.id = ++nextId,
                                               .zone = zone,
                                               .seller = seller(),
                                               .resourceType = type,
                                               .quantity = quantity,
                                               .price = quantity * unit});
            }
        }

        for (int count = 0; count < kPiecesOnSale && !types.empty(); ++count) {
            const content::Record& type = types[dice.next() % types.size()];
            Piece piece{.id = ++nextId, .type = type["type"], .identified = false};
            piece.draws = dice.between(0, 1000);
            identifySeeded(tables, piece);
            // Where the old market deals only in the top grades, its sellers bring nothing else.
            for (int redraw = 0; topGradesOnly && piece.grade < kLowestTopGrade && redraw < kMostRedraws; ++redraw) {
                piece.draws = dice.between(0, 1000);
                identifySeeded(tables, piece);
            }
            // A piece still too low after the redraws is left out, so a zone may have fewer than
            // kPiecesOnSale.
            if (topGradesOnly && piece.grade < kLowestTopGrade)
                continue;
            piece.step = std::min(dice.between(0, kTopSeededStep), topStep(tables, type["category"]));
            const int gold = salePrice(tables, piece) * dice.between(100, 200) / 100;
            const int slot = dice.between(0, kCostSlots - 1);
            CostRange cost = costRange(tables, slot, piece.grade, type["level"], piece.step);
            // Slot 0 stands in for a slot without an item.
            if (cost.item == -1)
                cost = costRange(tables, 0, piece.grade, type["level"], piece.step);
            // Braces evaluate in order, so the seller is drawn before the count.
            world.market.offers.push_back({.id = piece.id,
                                           .zone = zone,
                                           .seller = seller(),
                                           .price = std::max(gold, tables.setting(61)),
                                           .costItem = cost.item,
                                           .costCount = dice.between(cost.minimum, cost.maximum),
                                           .piece = piece});
        }
    }
}

} // namespace realm
