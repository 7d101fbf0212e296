/*
 * Puts the effects of a research level into words: the numbers come from the level's row, the
 * format from the research's texts.
 */
#include "model/city/ResearchEffects.h"

#include "core/Format.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

namespace {

// The table holds what is left of the whole; the player is told what is taken off.
bool isStatedAsRemainder(Row research) {
    constexpr int kRemainderTargetType = 7;
    // Both conditions are needed: the same target type in a lower category is stated as it stands.
    return research.getInt(ResearchCol::TargetType) == kRemainderTargetType &&
           research.getInt(ResearchCol::Category) >= kSoldierResearchCategoryBase;
}

} // namespace

std::optional<std::string> describeResearchEffects(int researchId, int level, Column format) {
    using Col = ResearchLevelCol;
    const Row row = baseTable().getResearchLevelInfo(researchId, level);
    if (!row)
        return std::nullopt;
    std::int64_t first = row.getInt(Col::Effect1);
    // A stored 85 is told as 15. Only the first effect is turned round; the other four go in
    // unchanged.
    if (isStatedAsRemainder(baseTable().getResearchInfo(researchId)))
        first = 100 - first;
    return formatText(baseTable().getResearchText(researchId, format), first, row.getInt(Col::Effect2),
                      row.getInt(Col::Effect3), row.getInt(Col::Effect4), row.getInt(Col::Effect5));
}
