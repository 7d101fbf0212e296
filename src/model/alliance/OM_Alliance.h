// An alliance, and a page of them as the search, the join list and the ranking show it.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <array>
#include <string>
#include <string_view>

class OM_Alliance final : public OM_LinkedNode {
public:
    // The owner's two columns come only with the detail; the rank and the two flag parts follow either way.
    enum class Col { Id, Name, Description, Points, Value4, Value5, Text6, MemberCount, OwnerId, OwnerName };

    std::int64_t key() const { return id; }

    // A missing row empties the record.
    void setData(Row row, bool isManager = false, bool withOwner = false);
    // A row without the owner; the owner and the manager flag stay.
    void refreshData(Row row);
    void setAllianceOwner(std::int64_t countryId, std::string_view countryName);
    void clean();

    // The first (0) or second (1) half of the flag; -1 while alliance flags are switched off.
    int getFlagIndex(int part) const;

    std::int64_t id = 0;
    std::string name;
    std::string description;
    int points = 0;
    int memberCount = 0;
    int rank = 0; // not ranked below 1
    int grade = kLowestAllianceGrade;
    std::array<int, 2> flagIndexes{-1, -1};
    std::int64_t ownerId = -1;
    std::string ownerName;
    bool manager = false; // the player is one of its managers
    int value4 = 0;
    int value5 = 0;
    std::string text6;

private:
    void readColumns(Row row, bool withOwner);
};

class OM_AllianceHeader final : public OM_LinkedList<OM_Alliance> {
public:
    void setData(Rows rows, int total, int page);

    int totalCount = 0;
    int pageNumber = 0;
};
