/*
 * Sorts the grade steps on load and walks through them all: the last one within the points sets
 * the grade, otherwise 0.
 */
#include "model/account/OM_UserInfoGrade.h"

void OM_UserInfoGrade::setData(Row row) {
    grade = row.getInt(Col::Grade);
    pointsNeeded = row.getInt(Col::PointsNeeded);
}

void OM_UserInfoGradeHeader::setData(Rows rows) {
    replaceAll(rows);
    sort();
}

int OM_UserInfoGradeHeader::getUserGrade(int points) const {
    int grade = 0;
    for (const OM_UserInfoGrade& step : *this)
        if (step.pointsNeeded <= points)
            grade = step.grade;
    return grade;
}
