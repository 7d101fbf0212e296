/*
 * Copies table rows into zone records and into the account's own-zone records. The zone list is
 * sorted after each fill.
 */
#include "model/account/OM_ZoneInfo.h"

#include "core/GameTime.h"

void OM_ZoneInfo::setData(Row row) {
    id = row.getInt(Col::Id);
    name = row.getUtfString(Col::Name);
    available = row.getBool(Col::Available);
    mark = row.get<ZoneMark>(Col::Mark);
    serverState = row.getInt(Col::ServerState);
    order = row.getInt(Col::Order);
}

void OM_ZoneInfoHeader::setData(Rows rows) {
    replaceAll(rows);
    sort();
}

bool OM_ZoneInfoHeader::isExistAvailableZone() const {
    // An empty list gives false, as does one whose zones are all unavailable.
    return findIf([](const OM_ZoneInfo& zone) { return zone.available; }) != nullptr;
}

void OM_MyZone::setData(Row row) {
    id = row.getInt(Col::Id);
    lastPlayTime = convert2TimeSec(row.getUtfString(Col::LastPlayTime));
}

void OM_MyZoneHeader::addMyZone(int id) {
    OM_MyZone& zone = addNew();
    zone.id = id;
    // Without this the new entry would keep the default of -1.
    zone.lastPlayTime = getNowTime(0);
}
