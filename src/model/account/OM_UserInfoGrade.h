// The points that each user grade takes.
#pragma once

#include "model/OM_LinkedList.h"

class OM_UserInfoGrade final : public OM_LinkedNode {
public:
    enum class Col { Grade, PointsNeeded };

    void setData(Row row);
    bool compareNode(const OM_UserInfoGrade& other) const { return pointsNeeded > other.pointsNeeded; }

    int grade = 0;
    int pointsNeeded = 0;
};

class OM_UserInfoGradeHeader final : public OM_LinkedList<OM_UserInfoGrade> {
public:
    void setData(Rows rows);
    // With steps of 0, 100 and 500 points in that order for grades 1, 2 and 3, 250 points give
    // grade 2.
    int getUserGrade(int points) const;
};
