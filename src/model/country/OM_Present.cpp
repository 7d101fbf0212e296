/*
 * Fills a present from its row, leaving column 0 unread.
 */
#include "model/country/OM_Present.h"

void OM_Present::setData(Row row) {
    giverId = row.getLong(Col::GiverId);
    giverName = row.getUtfString(Col::GiverName);
    opened = row.getBool(Col::Opened);
}
