/*
 * Works out the monsters of a land from its rows in the city-monster table, where a stage names a
 * wave and numbered columns hold the values of its lines. occupyLand sets the outermost wave,
 * regrowLand adds the regrowths that time has brought, and takeBattle takes the losses and steps
 * inwards until the land is cleared. All three write to city.land. The threat and the rows are
 * read from what stands there without regrowing it first, so a caller that wants current numbers
 * calls regrowLand before them.
 */
#include "realm/rules/LandRules.h"

#include "realm/rules/Rows.h"

#include <cmath>
#include <numeric>

namespace realm {

namespace {

constexpr int kFullThreat = 100;
constexpr int kThreatOfWaves = 20;
constexpr int kWeightedLines = 167; // the setting under which each line's monsters have their own weight
constexpr int kRegenPeriod = 232;
constexpr int kHeroLevelRule = 156;

std::string lineColumn(std::string_view name, int line) {
    return std::string(name) + std::to_string(line + 1);
}

int sumOf(const LandCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Monsters hold a wave only while they outdo the city.
bool withinReach(content::Record row, const City& city) {
    // A wave whose score only equals the city's is out of reach, and so is one without a row.
    return row && row["score"] > landScore(city);
}

// A missing row gives 0 for each line, so callers need no check of their own.
LandCounts lineValues(content::Record row, std::string_view name) {
    LandCounts values{};
    for (int line = 0; line < kLandLines; ++line)
        values[line] = row ? row[lineColumn(name, line)] : 0;
    return values;
}

} // namespace

content::Record monsterRow(const Tables& tables, int cityType, int stage) {
    return tables["B_CityMonster"].find({{"cityType", cityType}, {"stage", stage}});
}

LandCounts fullCounts(content::Record row) {
    return lineValues(row, "count");
}

LandCounts countsOf(const LandMonsters& land) {
    LandCounts counts{};
    for (int line = 0; line < kLandLines; ++line)
        counts[line] = land.count(line);
    return counts;
}

// With weights on, stage 40 and half of the weighted monsters left give 40 + ceil(20 * 0.5) = 50.
// Rounding up lets even a last few survivors add a point.
int threatOf(const Tables& tables, int cityType, int stage, const LandCounts& counts) {
    const content::Record row = monsterRow(tables, cityType, stage);
    const bool weighted = tables.setting(kWeightedLines) > 0;
    double remaining = 0;
    double full = 0;
    for (int line = 0; line < kLandLines && row; ++line) {
        // Without weights the first line's monsters stand for every line.
        const int column = weighted ? line : 0;
        // A line without a chosen soldier counts on neither side of the ratio.
        if (row[lineColumn("soldier", column)] == kNotChosen)
            continue;
        const int weight = weighted ? row[lineColumn("weight", line)] : 1;
        remaining += static_cast<double>(counts[line]) * weight;
        full += static_cast<double>(row[lineColumn("count", column)]) * weight;
    }
    // Nothing to measure against, as when the row is missing: this avoids a division by zero.
    if (full <= 0)
        return kFullThreat;
    return static_cast<int>(std::clamp<double>(stage + std::ceil(kThreatOfWaves * remaining / full), 0, kFullThreat));
}

int threatOf(const Tables& tables, const City& city) {
    if (city.type == 0 || city.land.cleared)
        return 0;
    return threatOf(tables, city.type, city.land.stage, countsOf(city.land));
}

int landScore(const City& city) {
    return scoreOf(city);
}

bool shutOut(const Tables& tables, const Kingdom& kingdom, const City& city, LandGate gate) {
    // The gate's number is the lowest setting that applies it: a setting of 1 can shut Enter but
    // not Attack.
    if (city.type == 0 || tables.setting(kHeroLevelRule) < static_cast<int>(gate))
        return false;
    const content::Record land = tables["B_CityType"].find(city.type);
    const int required = land ? land["heroLevel"] : 0;
    return required != 0 && required > maxHeroLevel(kingdom);
}

void occupyLand(const Tables& tables, City& city, Time now) {
    const LandCounts full = fullCounts(monsterRow(tables, city.type, kTopWave));
    // The record is replaced whole, so fields not named here, such as cleared and areaLevel, go
    // back to their defaults.
    city.land = {.stage = kTopWave, .counts = {full.begin(), full.end()}, .regenSince = now};
}

// One is due when the period ends, and one more each time a whole period has gone by after that.
int regrowthsDue(const Tables& tables, const LandMonsters& land, Time now) {
    const int period = tables.setting(kRegenPeriod);
    if (period <= 0 || land.cleared)
        return 0;
    const Time overdue = now - (land.regenSince + period);
    if (overdue < 0)
        return 0;
    // With a period of 600, one is due from 600 to 1200 seconds after regenSince and two from 1201
    // on; taking off 1 keeps the exact multiple in the earlier step.
    return overdue == 0 ? 1 : static_cast<int>((overdue - 1) / period + 1);
}

bool regrowOnce(const Tables& tables, const City& city, int& stage, LandCounts& counts) {
    const content::Record row = monsterRow(tables, city.type, stage);
    if (!withinReach(row, city))
        return false;
    const LandCounts most = fullCounts(row);
    const LandCounts gains = lineValues(row, "regen");
    const int room = sumOf(most) - sumOf(counts);
    if (room < 0)
        return false;
    if (room == 0) {
        // A full wave reaches out to the next one, which starts from one regrowth.
        const int next = stage + kWaveStep;
        // The next wave is tested before stage and counts are touched, so a false return leaves
        // both as they were.
        if (next > kTopWave || !withinReach(monsterRow(tables, city.type, next), city))
            return false;
        stage = next;
        counts = {};
    }
    // Growth beyond a line's full count is cut off, not passed on to another line.
    for (int line = 0; line < kLandLines; ++line)
        counts[line] = std::min(counts[line] + gains[line], most[line]);
    return true;
}

void regrowLand(const Tables& tables, City& city, Time now) {
    const int due = regrowthsDue(tables, city.land, now);
    if (due <= 0)
        return;
    LandCounts counts = countsOf(city.land);
    for (int pass = 0; pass < due; ++pass)
        if (!regrowOnce(tables, city, city.land.stage, counts))
            break;
    // The stage was changed in place through the reference, but the counts are a local copy and
    // must be written back.
    city.land.counts.assign(counts.begin(), counts.end());
    // Moves on by whole periods, not to now, so the time already run towards the next regrowth is
    // kept: with a period of 600, regenSince 1000 and now 2500, two are due and regenSince becomes
    // 2200.
    city.land.regenSince += static_cast<Time>(due) * tables.setting(kRegenPeriod);
}

void takeBattle(const Tables& tables, City& city, const LandCounts& left) {
    LandMonsters& land = city.land;
    LandCounts counts{};
    // A battle can only lower a line: if 12 stood and 15 are reported left, 12 stay.
    for (int line = 0; line < kLandLines; ++line)
        counts[line] = std::clamp(left[line], 0, land.count(line));
    land.counts.assign(counts.begin(), counts.end());
    if (sumOf(counts) > 0)
        return;

    // The beaten wave's row has to be read before the stage falls, since its areaLevel is what the
    // victory gives. The maximum keeps a wave that grew back and is beaten again from lowering the
    // area.
    const content::Record beaten = monsterRow(tables, city.type, land.stage);
    land.areaLevel = std::max(land.areaLevel, beaten ? beaten["areaLevel"] : 0);
    city.expansion = std::max(city.expansion, land.areaLevel);
    // Checked before the subtraction, so the stage does not fall below 0. A cleared land keeps its
    // last stage and regrows no more.
    if (land.stage < kWaveStep) {
        land.cleared = true;
        return;
    }
    land.stage -= kWaveStep;
    // The next wave stands at full strength, while regenSince is left alone: a victory does not
    // restart the regrowth clock.
    const LandCounts full = fullCounts(monsterRow(tables, city.type, land.stage));
    land.counts.assign(full.begin(), full.end());
}

// The row's values have places, not names, so a home city puts zeros in the wave and monster
// columns instead of leaving them out.
SFSArray landRow(const Tables& tables, const Kingdom& kingdom, const City& city) {
    const bool home = city.type == 0;
    const LandMonsters& land = city.land;
    SFSArray row{Long(city.id),
                 Int(city.type),
                 Long(kingdom.id),
                 Utf(city.name),
                 Int(home || land.cleared ? 1 : 0),
                 Int(threatOf(tables, city)),
                 Int(landScore(city)),
                 Int(home ? city.expansion : land.areaLevel),
                 Int(home ? 0 : land.stage)};
    for (int line = 0; line < kLandLines; ++line)
        row.addInt(home ? 0 : land.count(line));
    row.add(timeText(land.regenSince));
    return row;
}

SFSArray landRows(const Tables& tables, const Kingdom& kingdom) {
    return rowsOf(kingdom.cities, [&](const City& city) { return landRow(tables, kingdom, city); });
}

// Gives the land's own record whatever the city's type, without landRow's substitutes for a home
// city.
SFSArray battleLandRow(const Kingdom& kingdom, const City& city) {
    SFSArray row{Long(city.id),  Int(city.type),         Long(kingdom.id),
                 Utf(city.name), Int(city.land.cleared), Int(city.land.stage)};
    for (int line = 0; line < kLandLines; ++line)
        row.addInt(city.land.count(line));
    row.addInt(city.land.areaLevel);
    return row;
}

} // namespace realm
