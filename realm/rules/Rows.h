// The realm's records as the rows that answers carry. A list is never NULL: that would delete it in the client.
#pragma once

#include "realm/rules/CityRules.h"
#include "realm/state/World.h"
#include "wire/SFSArray.h"

#include <algorithm>

namespace realm {

struct Call;

// A time as the client reads it, "yyyyMMddHHmmss" in UTC.
SFSDataWrapper timeText(Time time);

// One row for each record.
SFSArray rowsOf(const auto& records, const auto& makeRow) {
    SFSArray rows;
    rows.reserve(std::size(records));
    for (const auto& record : records)
        rows.add(makeRow(record));
    return rows;
}

// The rows that each record gives, one record's after the other's.
SFSArray joinedRowsOf(const auto& records, const auto& makeRows) {
    SFSArray rows;
    for (const auto& record : records)
        for (const SFSDataWrapper& row : makeRows(record))
            rows.add(row);
    return rows;
}

// A body of these elements; unlike braces, it also nests a single list.
SFSDataWrapper bodyOf(auto&&... elements) {
    SFSArray body;
    body.reserve(sizeof...(elements));
    (body.add(std::forward<decltype(elements)>(elements)), ...);
    return body;
}

int scoreOf(const City& city);
int scoreOf(const Kingdom& kingdom);
// The kingdom's level: that of its highest hero.
int maxHeroLevel(const Kingdom& kingdom);

// The kingdom with its alliance, which the world knows.
SFSArray countryRow(const World& world, const Kingdom& kingdom);
SFSArray refreshRow(const World& world, const Kingdom& kingdom);
SFSArray itemRows(const Kingdom& kingdom);
SFSArray itemSlotRows(const Tables& tables, const Kingdom& kingdom);

// An alliance as the lists show it, and as its detail shows it, with its leader.
SFSArray allianceRow(const World& world, const Alliance& alliance);
// The same with its rank, for a list that ranked every alliance once.
SFSArray allianceRow(const World& world, const Alliance& alliance, int rank);
SFSArray allianceDetailRow(const World& world, const Alliance& alliance);

// One page of the caller's zone's alliances by rank, as the alliance list and the rankings ask for it: the request
// names the caller's kingdom, the page size, which must be the realm's own (the setting given), and the page from 1.
struct AlliancePage {
    const Kingdom& kingdom; // the caller's
    SFSArray rows;          // each with its rank
    int ranked = 0;         // how many alliances the zone ranks
};
AlliancePage alliancePage(const Call& call, int pageSizeSetting);
// When the kingdom's ruler last sent a command; a rival's, when it last stirred.
Time lastSeen(const World& world, const Kingdom& kingdom, Time now);
SFSArray memberRow(const World& world, const Alliance& alliance, const AllianceMember& member, Time now);
SFSArray memberRows(const World& world, const Alliance& alliance, Time now);
// The kingdom's own membership, as "country.info.guild" tells it.
SFSArray ownMembershipRow(const Alliance& alliance, const AllianceMember& member);

// A kingdom and its cities in a list of kingdoms or of an alliance's members.
SFSArray listedCountryRow(const World& world, const Kingdom& kingdom);
SFSArray listedCityRow(const Kingdom& kingdom, const City& city);
// The boxes at the kingdom's alliance statue, the trap boxes that allies gave it, and its alliance office's level.
SFSArray presentRows(const Kingdom& kingdom);
SFSArray receivedRows(const Kingdom& kingdom);
int officeLevel(const Kingdom& kingdom);

SFSArray cityRow(const Tables& tables, const City& city, Time now);
SFSArray resourceRows(const City& city);
SFSArray buildingRow(const Building& building);
SFSArray buildingRows(const City& city);
SFSArray soldierRows(const City& city);
// The slots of a training building; a slot without a record stands empty.
SFSArray factoryRows(const City& city, const Building& building);
const FactorySlot* findSlot(const City& city, int buildingId, int slot);
SFSArray heroRows(const City& city);
SFSArray heroSkillRows(const City& city);
SFSArray troopRows(const Hero& hero);
// The lines of all the city's heroes.
SFSArray allTroopRows(const City& city);
SFSArray managerUnlockRow(const City& city, int buildingType);
SFSArray buffRows(const City& city);
SFSArray researchRow(const Research& research);
SFSArray researchRows(const Kingdom& kingdom);

} // namespace realm
