// The kingdoms of a zone as the rankings and the target lists find them: each zone's kingdoms that have a city and its
// rivals, kept in order by war medals, so that neither a ranking nor a list walks through every account.
#pragma once

#include "realm/state/World.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace realm {

// The zone's kingdoms in their kept orders, brought up to date with the kingdoms written or given back since they
// were last read: only those are placed again.
const Rankings::KingdomRanking& rankedKingdoms(const World& world, int zone);

// What a target list looks for among the other kingdoms of a zone.
struct Nearest {
    int zone = 0;
    Id except = 0;           // the asker's own
    std::int64_t medals = 0; // nearest to these
    std::int64_t lowest = 0; // the war medals that count, both ends among them
    std::int64_t highest = 0;
    std::optional<int> specialty; // only those that yield it
    // Only those whose war medals it takes, where it is given.
    std::function<bool(std::int64_t medals)> takes;
    std::size_t most = 0;
};

// The kingdoms nearest to the war medals, the lower id first among equals, at most so many: found from the kept
// order outwards, so that the list costs what it shows rather than what the zone holds.
std::vector<const Kingdom*> nearestKingdoms(const World& world, const Nearest& nearest);

// The kingdoms of the zone other than the one excepted whose names hold the part, in any case of its letters: the
// lowest ids first, at most so many. Found among the names that hold the part's rarest run of letters, not by a walk
// through the zone.
std::vector<const Kingdom*> kingdomsHolding(const World& world, int zone, std::string_view part, Id except,
                                            std::size_t most);

// A lot that a player of the zone put up and has not sold: its resources or its piece.
struct PlayersLot {
    const Kingdom* seller = nullptr;
    const ResourceSale* resources = nullptr;
    const EquipmentSale* piece = nullptr;
};
// The zone's players' lots in the market's order: the first account's first, each city's resources before its pieces;
// or only those that offer one resource, or pieces, found apart from the others.
constexpr int kPiecesOffered = -1;
std::vector<PlayersLot> playersLots(const World& world, int zone, std::optional<int> offering = std::nullopt);
// A page of the zone's players' lots of one resource that offer at least so much, in the market's order, but for the
// asker's own, and how many such lots there are: found through the lots kept by quantity, costing the page it shows
// rather than every lot.
struct ResourcePageAsked {
    int zone = 0;
    int resource = 0;
    int least = 0; // the quantity
    Id except = 0; // the asker's kingdom
    std::size_t first = 0;
    std::size_t most = 0;
};
struct ResourcePage {
    std::vector<PlayersLot> lots;
    std::size_t total = 0;
};
ResourcePage playersResourcePage(const World& world, const ResourcePageAsked& asked);

// Which pieces a page of pieces takes: of the types it takes (asked once a type), one grade or any from the lowest on,
// and the steps, both ends among them.
struct PiecesAsked {
    std::function<bool(int type)> typeTaken;
    std::optional<int> grade;
    int lowestGrade = std::numeric_limits<int>::min();
    int lowestStep = std::numeric_limits<int>::min();
    int highestStep = std::numeric_limits<int>::max();

    bool takesGradeAndStep(int pieceGrade, int step) const {
        return (!grade || pieceGrade == *grade) && pieceGrade >= lowestGrade && lowestStep <= step &&
               step <= highestStep;
    }
    bool takes(int type, int grade, int step) const { return takesGradeAndStep(grade, step) && typeTaken(type); }
};
// The same of the zone's players' pieces, of those priced as the market of today prices (in items, or in gold).
struct PiecePageAsked {
    int zone = 0;
    PiecesAsked pieces;
    bool pricedInItems = false;
    Id except = 0; // the asker's kingdom
    std::size_t first = 0;
    std::size_t most = 0;
};
ResourcePage playersPiecePage(const World& world, const PiecePageAsked& asked);
// The kingdom of the zone that put the lot up, sold or not; 0 for none.
Id sellerOfLot(const World& world, int zone, Id lot);

// Whether the kingdom is one that the zone's lists and rankings hold: a player's with a city, or a rival.
bool isListed(const World& world, const Kingdom& kingdom);

} // namespace realm
