/*
 * Fills a trap from its row; without a row the giver's id is -1.
 */
#include "model/city/OM_Trap.h"

void OM_Trap::setData(Row row) {
    giverId = row ? row.getLong(Col::GiverId) : -1;
    giverName = row.getUtfString(Col::GiverName);
    grade = row.getInt(Col::Grade);
}
