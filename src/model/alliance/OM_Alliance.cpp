/*
 * Reads alliance records from rows in two layouts, with or without the owner's columns, and keeps
 * one page of them with its totals. A full fill cleans the record first, while a refresh
 * overwrites only what its row carries. Both go through readColumns, which works out where the
 * trailing columns start.
 */
#include "model/alliance/OM_Alliance.h"

#include "core/Assert.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>

void OM_Alliance::setData(Row row, bool isManager, bool withOwner) {
    clean();
    if (!row)
        return;
    readColumns(row, withOwner);
    manager = isManager;
}

void OM_Alliance::refreshData(Row row) {
    if (row)
        readColumns(row, false);
}

void OM_Alliance::readColumns(Row row, bool withOwner) {
    id = row.getLong(Col::Id);
    name = row.getUtfString(Col::Name);
    description = row.getUtfString(Col::Description);
    points = row.getInt(Col::Points);
    value4 = row.getInt(Col::Value4);
    value5 = row.getInt(Col::Value5);
    text6 = row.getUtfString(Col::Text6);
    memberCount = row.getCount(Col::MemberCount);
    if (withOwner) {
        ownerId = row.getLong(Col::OwnerId);
        ownerName = row.getUtfString(Col::OwnerName);
    }

    // The columns after the optional owner pair shift by two: the rank is column 8 and the flag
    // parts 9 and 10 without the owner, or 10, 11 and 12 with it.
    const int rankColumn = static_cast<int>(withOwner ? Col::OwnerName : Col::MemberCount) + 1;
    rank = row.getInt(rankColumn);
    grade = baseTable().getBaseAllianceGrade(rank);
    flagIndexes = {row.getInt(rankColumn + 1), row.getInt(rankColumn + 2)};
}

void OM_Alliance::setAllianceOwner(std::int64_t countryId, std::string_view countryName) {
    if (countryId == -1)
        return;
    ownerId = countryId;
    ownerName = countryName;
}

void OM_Alliance::clean() {
    id = -1;
    name.clear();
    description.clear();
    text6.clear();
    ownerName.clear();
}

int OM_Alliance::getFlagIndex(int part) const {
    // A cost of 0 still counts as switched on; only a negative setting hides the flag.
    const bool flagsOn = settingOrMinus1(Setting::AllianceFlagJewelCost) >= 0;
    return flagsOn && part >= 0 && part < std::ssize(flagIndexes) ? flagIndexes[part] : -1;
}

void OM_AllianceHeader::setData(Rows rows, int total, int page) {
    if (rows)
        expect(total >= 0);
    // The total is never below the rows at hand: a total of 3 with 10 rows gives 10.
    totalCount = std::max(total, rows.size());
    pageNumber = page;
    replaceAll(rows);
}
