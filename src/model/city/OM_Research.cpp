/*
 * Loads a research from a server row, completes it from the design table and finds the research
 * that a building is busy with or has finished. inProgress stays as the row set it, so a level
 * passes from on research to finished by the clock alone, without new data. The list's lookups
 * apply the node's own tests.
 */
#include "model/city/OM_Research.h"

#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

void OM_Research::setData(Row row) {
    if (!row) {
        clean();
        return;
    }
    id = keyOf(row);
    level = row.getUnsignedByte(Col::Level);
    inProgress = row.getBool(Col::InProgress);
    // Only a running level gets a time window. The queries below test inProgress before they read
    // it.
    if (inProgress)
        time.emplace(row.getUtfString(Col::Start), row.getUtfString(Col::End));

    // Without a design row, the building, category and target type keep their earlier values.
    if (const Row design = baseTable().getResearchInfo(id)) {
        buildingType = BuildingType{design.getShort(ResearchCol::Building)};
        category = design.getInt(ResearchCol::Category);
        targetType = design.getInt(ResearchCol::TargetType);
    }
}

void OM_Research::clean() {
    id = category = targetType = -1;
    level = 0;
    inProgress = false;
    time.reset();
    buildingType = BuildingType::None;
}

bool OM_Research::isOnResearch(IdOf<BuildingType> at) const {
    return isOnUpgrade(at) && time && time->getRemainTime() > 0;
}

bool OM_Research::isFinishedResearch(IdOf<BuildingType> at) const {
    // The two states split at zero: with 1 left the level is still on research, with 0 it is
    // finished.
    return isOnUpgrade(at) && time && time->getRemainTime() == 0;
}

OM_Research* OM_ResearchHeader::getActiveResearch(int id) const {
    // A research at level 0 is not active, so it is passed over here although getResearch can
    // return it.
    return findIf([id](const OM_Research& research) { return research.id == id && research.isActive(); });
}

OM_Research* OM_ResearchHeader::getActiveResearchWithTargetType(int targetType) const {
    return findIf(
        [=](const OM_Research& research) { return research.targetType == targetType && research.isActive(); });
}

OM_Research* OM_ResearchHeader::getOnUpgradeResearch(IdOf<BuildingType> at) const {
    return findIf([at](const OM_Research& research) { return research.isOnUpgrade(at); });
}

OM_Research* OM_ResearchHeader::getOnResearch(IdOf<BuildingType> at) const {
    return findIf([at](const OM_Research& research) { return research.isOnResearch(at); });
}

OM_Research* OM_ResearchHeader::getFinishedResearch(IdOf<BuildingType> at) const {
    return findIf([at](const OM_Research& research) { return research.isFinishedResearch(at); });
}
