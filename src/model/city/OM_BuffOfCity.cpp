/*
 * Fills a city's timed effects from rows and answers how long each still runs. An effect that is
 * not listed has 0 seconds left.
 */
#include "model/city/OM_BuffOfCity.h"

#include "core/GameTime.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

void OM_BuffOfCity::setData(Row row) {
    if (!row)
        return;
    type = keyOf(row);
    time.setData(row.getUtfString(Col::Start), row.getUtfString(Col::End));
    // Shorter rows end before the value; the design value then fills in if none is known yet.
    if (row.reaches(Col::Value))
        value = row.getInt(Col::Value);
    if (value == -1 && type != BuffType::None)
        value = baseTable().getBuffValue(type);
}

std::int64_t OM_BuffOfCity::getCoolTimeRemain(int hours) const {
    // With an end of 1000, 1 hour and a present time of 4000, 600 seconds remain.
    return std::max<std::int64_t>(0, time.end + std::int64_t{hours} * kSecondsPerHour - serverNow());
}

void OM_BuffOfCityHeader::setData(Rows rows, bool refill) {
    if (refill)
        freeList();
    updateByKey(rows);
}

std::int64_t OM_BuffOfCityHeader::getRemainTime(IdOf<BuffType> type) const {
    const OM_BuffOfCity* buff = getBuffOfCity(type);
    return buff ? buff->getRemainTime() : 0;
}
