/*
 * A research counts only when the header holds it as active, and its effects then come from the
 * base table's row for its level. The other two forms only work out an id and end in the int form,
 * which turns a negative id into none.
 */
#include "battle/BattleResearch.h"

#include "model/city/OM_Research.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

std::optional<ResearchEffect> actingResearch(const OM_ResearchHeader* research, int id) {
    const OM_Research* done = research && id >= 0 ? research->getActiveResearch(id) : nullptr;
    if (!done)
        return std::nullopt;
    // Without a base table the row is empty: the result is still present, with hasLevelRow false.
    const Row level = g_BaseTable ? g_BaseTable->getResearchLevelInfo(id, done->level) : Row();
    return ResearchEffect{.id = id,
                          .hasLevelRow = static_cast<bool>(level),
                          .value = level.getInt(ResearchLevelCol::Effect1),
                          .hpValue = level.getInt(ResearchLevelCol::Effect2)};
}

std::optional<ResearchEffect> actingResearch(const OM_ResearchHeader* research, BattleResearch id) {
    return actingResearch(research, static_cast<int>(id));
}

std::optional<ResearchEffect> actingSoldierResearch(const OM_ResearchHeader* research, int soldierType,
                                                    SoldierResearch kind) {
    if (!research || !g_BaseTable || soldierType < 0)
        return std::nullopt;
    return actingResearch(research,
                          g_BaseTable->getTargetReserchIDForSoldierResearch(soldierType, static_cast<int>(kind)));
}
