// What a city has found out about its dungeons: the equipment they yield and the monsters of each stage.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <array>

class OM_CityInfoDungeon final : public OM_LinkedNode {
public:
    enum class Col { DungeonType, LowestLevel, HighestLevel };
    enum class GradeCol { DungeonType, Grade };
    enum class StageCol { DungeonType, Stage, Lines = 3 }; // four pairs of monster type and count

    struct MonsterLine {
        SoldierType type = SoldierType::None;
        int count = 0;
    };
    using Stage = std::array<MonsterLine, 4>;

    void setData(Row dungeonRow, Rows gradeRows, Rows stageRows);
    static constexpr Col kKeyColumn = Col::DungeonType;
    int key() const { return dungeonType; }
    static int keyOf(Row row) { return row.getInt(Col::DungeonType); }

    int dungeonType = -1;
    std::array<int, 4> rewardGrades{-1, -1, -1, -1};
    int lowestLevel = -1;
    int highestLevel = -1;
    std::array<Stage, 10> stages; // stage 1 first

private:
    void readGrades(Rows rows);
    void readStages(Rows rows);
};

class OM_CityInfoDungeonHeader final : public OM_LinkedList<OM_CityInfoDungeon> {
public:
    void setData(Rows gradeRows, Rows dungeonRows, Rows stageRows);
    OM_CityInfoDungeon* getCityInfoDungeon(int dungeonType) const { return find(dungeonType); }
};
