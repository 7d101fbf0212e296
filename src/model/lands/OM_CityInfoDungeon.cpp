/*
 * Joins three sets of rows by dungeon type. The dungeon's own row must be read first, because the
 * type it supplies filters the grade and stage rows. The header empties its list before each load,
 * so nothing from an earlier load remains.
 */
#include "model/lands/OM_CityInfoDungeon.h"

#include <algorithm>

void OM_CityInfoDungeon::setData(Row dungeonRow, Rows gradeRows, Rows stageRows) {
    if (!dungeonRow)
        return;
    dungeonType = dungeonRow.getInt(Col::DungeonType);
    lowestLevel = dungeonRow.getUnsignedByte(Col::LowestLevel);
    highestLevel = dungeonRow.getUnsignedByte(Col::HighestLevel);
    readGrades(gradeRows);
    readStages(stageRows);
}

// The first distinct grades, in the order of the rows.
void OM_CityInfoDungeon::readGrades(Rows rows) {
    auto next = rewardGrades.begin();
    for (Row row : rows) {
        if (next == rewardGrades.end() || !row.holds(GradeCol::DungeonType, dungeonType))
            continue;
        // Only the slots already filled are searched: grades 3, 5, 3, 7 leave 3, 5, 7 and -1.
        if (const int grade = row.getUnsignedByte(GradeCol::Grade);
            std::find(rewardGrades.begin(), next, grade) == next)
            *next++ = grade;
    }
}

void OM_CityInfoDungeon::readStages(Rows rows) {
    for (Row row : rows) {
        const int stage = row.getInt(StageCol::Stage);
        // Stages outside 1 to 10 would index past the array.
        if (!row.holds(StageCol::DungeonType, dungeonType) || stage < 1 || stage > std::ssize(stages))
            continue;
        int offset = 0;
        // The offset runs over type and count in turn, so the third line reads columns 7 and 8.
        for (MonsterLine& line : stages[stage - 1]) {
            line.type = SoldierType{row.getUnsignedByte(columnAfter(StageCol::Lines, offset++))};
            line.count = row.getCount(columnAfter(StageCol::Lines, offset++));
        }
    }
}

void OM_CityInfoDungeonHeader::setData(Rows gradeRows, Rows dungeonRows, Rows stageRows) {
    freeList();
    updateByKey(dungeonRows, gradeRows, stageRows);
}
