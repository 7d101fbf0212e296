// How far a kingdom has taken each research, and the level it is working on.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "tables/Catalogues.h"

class OM_Research final : public OM_LinkedNode {
public:
    enum class Col { Id, Level, InProgress, Start, End };

    void setData(Row row);
    void clean();
    static constexpr Col kKeyColumn = Col::Id;
    int key() const { return id; }
    static int keyOf(Row row) { return row.getShort(Col::Id); }

    bool isActive() const { return level != 0; }
    // A level has been started at such a building and not yet completed; it is either on research or finished.
    bool isOnUpgrade(IdOf<BuildingType> at) const { return inProgress && buildingType == at.named(); }
    bool isOnResearch(IdOf<BuildingType> at) const;
    bool isFinishedResearch(IdOf<BuildingType> at) const;

    int id = -1;
    int level = 0;
    bool inProgress = false;
    std::optional<OM_RemainTimeInfo> time;

    // From the design table.
    BuildingType buildingType = BuildingType::None;
    int category = -1;
    int targetType = -1;
};

class OM_ResearchHeader final : public OM_LinkedList<OM_Research> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    void addResearch(Row row) { checkExistAndAddNode(row); }

    OM_Research* getResearch(int id) const { return find(id); }
    OM_Research* getActiveResearch(int id) const;
    OM_Research* getActiveResearchWithTargetType(int targetType) const;
    OM_Research* getOnUpgradeResearch(IdOf<BuildingType> at) const;
    OM_Research* getOnResearch(IdOf<BuildingType> at) const;
    OM_Research* getFinishedResearch(IdOf<BuildingType> at) const;
};
