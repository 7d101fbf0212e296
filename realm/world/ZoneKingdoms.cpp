/*
 * Answers questions about a zone's kingdoms and the lots on sale there from a ranking kept for
 * each zone in world.rankings. The queries go through rankedKingdoms first, which brings that
 * ranking up to date only when the world's change count has moved on, either whole or by the
 * kingdoms noted as changed. A changed kingdom is taken out by displace and put back by place, so
 * the two must cover the same indexes. The ranking holds ids and positions, so the queries fetch
 * the kingdoms and lots themselves from the world and check positions against them.
 */
#include "realm/world/ZoneKingdoms.h"

#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace realm {

namespace {

bool isRivalHeld(const World& world, const Kingdom& kingdom) {
    // Told by address, so the kingdom must be the one that the world holds: a copy of a rival is
    // not known as one. The empty test comes first, as front and back need an element.
    return !world.rivals.empty() && &kingdom >= &world.rivals.front() && &kingdom <= &world.rivals.back();
}

// A player's lots go by where the kingdom lies; a rival puts none up.
void placeLots(Rankings::KingdomRanking& ranking, const Kingdom& kingdom, KingdomIndex::Place place) {
    Rankings::SellersLots& own = ranking.lotsOf[kingdom.id];
    const auto add = [&](const auto& sales, std::size_t city, int kind, const auto& offering) {
        for (std::size_t at = 0; at < sales.size(); ++at) {
            // A slot without a positive id holds no lot.
            if (sales[at].id <= 0)
                continue;
            own.lots.push_back(sales[at].id);
            ranking.sellers[sales[at].id] = kingdom.id;
            // A sold lot keeps its seller, so sellerOfLot still finds it, but it is no longer
            // among those on offer.
            if (!sales[at].sold) {
                const Rankings::LotPlace lot{place.account, place.kingdom, city, kind, at};
                own.places.push_back(lot);
                ranking.lots[lot] = kingdom.id;
                ranking.lotsOffering[offering(sales[at])][lot] = kingdom.id;
            }
        }
    };
    for (std::size_t city = 0; city < kingdom.cities.size(); ++city) {
        const std::vector<ResourceSale>& resources = kingdom.cities[city].sales.resources;
        add(resources, city, 0, [](const ResourceSale& sale) { return sale.type; });
        for (std::size_t at = 0; at < resources.size(); ++at)
            if (resources[at].id > 0 && !resources[at].sold)
                ranking.resourceLots[resources[at].type].insert(
                    {{place.account, place.kingdom, city, 0, at}, resources[at].quantity, kingdom.id});
        const std::vector<EquipmentSale>& pieces = kingdom.cities[city].sales.equipment;
        add(pieces, city, 1, [](const EquipmentSale&) { return kPiecesOffered; });
        // A slot whose piece has no positive id stays out of the piece pages, though the loop
        // above has put it among the lots that playersLots gives.
        for (std::size_t at = 0; at < pieces.size(); ++at)
            if (const EquipmentSale& sale = pieces[at]; sale.id > 0 && !sale.sold && sale.piece.id > 0)
                ranking.pieceLots.insert({{place.account, place.kingdom, city, 1, at},
                                          {sale.piece.type, sale.piece.grade, sale.piece.step, sale.costItem != -1},
                                          kingdom.id});
    }
    // The entry was made on first use above; one without lots is dropped again.
    if (own.lots.empty())
        ranking.lotsOf.erase(kingdom.id);
}

// The kingdom must not stand in the ranking already: with other medals than before, its old
// entries in the sorted sets would stay beside the new ones. So rankedKingdoms displaces it first.
void place(Rankings::KingdomRanking& ranking, const Kingdom& kingdom, std::optional<KingdomIndex::Place> where) {
    const Rankings::KingdomStanding standing{kingdom.warMedals, scoreOf(kingdom), kingdom.id};
    ranking.order.insert(standing);
    ranking.standings[kingdom.id] = standing;
    ranking.byMedals.emplace(kingdom.warMedals, kingdom.id);
    ranking.bySpecialty[kingdom.specialty].emplace(kingdom.warMedals, kingdom.id);
    ranking.specialties[kingdom.id] = kingdom.specialty;
    // Until someone searches by name there are no runs to add to; kingdomsHolding then makes them
    // for all the ranked kingdoms at once.
    if (ranking.namePartsMade)
        ranking.nameParts.add(kingdom.id, kingdom.zone, kingdom.name);
    if (where && where->account >= 0)
        placeLots(ranking, kingdom, *where);
}

// Takes a kingdom out by what was noted when it was placed, not by what it is now, since its
// medals, specialty or lots may have changed since. An id that was not placed changes nothing. The
// name's runs are left to the caller.
void displace(Rankings::KingdomRanking& ranking, Id id) {
    if (const auto lots = ranking.lotsOf.find(id); lots != ranking.lotsOf.end()) {
        for (const Rankings::LotPlace& lot : lots->second.places) {
            ranking.lots.erase(lot);
            // The place does not tell what the lot offered, so it is looked for under every
            // offering; where it is missing, the erase does nothing.
            for (auto& [offering, offered] : ranking.lotsOffering)
                offered.erase(lot);
            if (lot.kind == 0)
                for (auto& [offering, offered] : ranking.resourceLots)
                    offered.erase(lot);
            else
                ranking.pieceLots.erase(lot);
        }
        for (const Id lot : lots->second.lots)
            ranking.sellers.erase(lot);
        ranking.lotsOf.erase(lots);
    }
    const auto held = ranking.standings.find(id);
    if (held == ranking.standings.end())
        return;
    const std::pair<std::int64_t, Id> byMedals{held->second.medals, id};
    ranking.order.erase(held->second);
    ranking.byMedals.erase(byMedals);
    // Found whenever the standing was, since place writes both and they are erased together here.
    const auto specialty = ranking.specialties.find(id);
    if (const auto same = ranking.bySpecialty.find(specialty->second); same != ranking.bySpecialty.end()) {
        same->second.erase(byMedals);
        if (same->second.empty())
            ranking.bySpecialty.erase(same);
    }
    ranking.specialties.erase(specialty);
    ranking.standings.erase(held);
}

using ByMedals = Rankings::ByMedals;

// One step outwards: the kingdoms of the next war-medal count above, or below, or both where they lie as near.
class Outwards {
public:
    // Upwards from the medals themselves, or from the lowest that count; downwards from below them, or from the
    // highest that count.
    Outwards(const ByMedals& kingdoms, const Nearest& nearest)
        : kingdoms_(kingdoms), nearest_(nearest),
          up_(kingdoms.lower_bound({std::max(nearest.medals, nearest.lowest), kLeast})),
          down_(nearest.medals > nearest.highest ? kingdoms.upper_bound({nearest.highest, kMost})
                                                 : kingdoms.lower_bound({nearest.medals, kLeast})) {}

    // False once both ways are done.
    bool next(std::vector<Id>& found) {
        // up_ stands on the next kingdom upwards, down_ one past the next downwards, hence the
        // std::prev. What lies between the two has been gone through.
        const bool upward = up_ != kingdoms_.end() && up_->first <= nearest_.highest;
        const bool downward = down_ != kingdoms_.begin() && std::prev(down_)->first >= nearest_.lowest;
        if (!upward && !downward)
            return false;
        // A way that is done counts as endlessly far, so the other is taken. From 100 medals with
        // the next at 103 and 98, the distances are 3 and 2, and this step takes those at 98
        // alone; with 102 and 98 both are 2, and both are taken.
        const std::int64_t above = upward ? up_->first - nearest_.medals : kMost;
        const std::int64_t below = downward ? nearest_.medals - std::prev(down_)->first : kMost;
        auto upEnd = up_;
        if (upward && above <= below)
            upEnd = kingdoms_.upper_bound({up_->first, kMost});
        auto downStart = down_;
        if (downward && below <= above)
            downStart = kingdoms_.lower_bound({std::prev(down_)->first, kLeast});
        // Both counts lie as near: their kingdoms go by id, as one.
        auto a = up_;
        auto b = downStart;
        // Each range holds a single medal count and so is sorted by id, which lets the two be
        // merged by comparing their heads. Those left out by the test below do not count towards
        // the most.
        while ((a != upEnd || b != down_) && found.size() < nearest_.most) {
            const bool fromAbove = b == down_ || (a != upEnd && a->second < b->second);
            const auto& [medals, id] = *(fromAbove ? a++ : b++);
            if (id != nearest_.except && (!nearest_.takes || nearest_.takes(medals)))
                found.push_back(id);
        }
        up_ = upEnd;
        down_ = downStart;
        // A full list ends the walk for good: up_ and down_ have already passed the whole step,
        // even the kingdoms that found no room.
        return found.size() < nearest_.most;
    }

private:
    // As ids, these bound a medal count: {count, kLeast} sorts before its kingdoms and {count,
    // kMost} after them, so upper_bound with kMost leads to the next higher count.
    static constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

    // Both are references, and the iterators point into the set, so it must outlive this walk and
    // stay unchanged during it.
    const ByMedals& kingdoms_;
    const Nearest& nearest_;
    ByMedals::const_iterator up_;
    ByMedals::const_iterator down_;
};

} // namespace

// The reference is to the kept ranking itself, so a later call after a change rewrites what it
// shows.
const Rankings::KingdomRanking& rankedKingdoms(const World& world, int zone) {
    Rankings::KingdomRanking& ranking = world.rankings.kingdomRankings[zone];
    if (ranking.rankedAt == world.rankings.changes)
        return ranking;
    if (ranking.changedAll) {
        // Starting from an empty ranking also drops the name runs, to be made again at the next
        // search by name.
        ranking = {};
        for (std::size_t account = 0; account < world.accounts.size(); ++account) {
            const std::vector<Kingdom>& kingdoms = world.accounts[account].kingdoms;
            for (std::size_t kingdom = 0; kingdom < kingdoms.size(); ++kingdom)
                if (kingdoms[kingdom].zone == zone && !kingdoms[kingdom].cities.empty())
                    place(ranking, kingdoms[kingdom],
                          KingdomIndex::Place{static_cast<int>(account), static_cast<int>(kingdom)});
        }
        // Rivals are taken with or without cities, while a player's kingdom needs one; isListed
        // holds the same rule for the changed ones below, and the two must agree.
        for (const Kingdom& rival : world.rivals)
            if (rival.zone == zone)
                place(ranking, rival, std::nullopt);
    } else
        for (const Id id : ranking.changed) {
            // Taken out before anything is asked of it, as it may have lost its cities, left the
            // zone or gone from the world. An id that was not in this zone's ranking passes
            // through harmlessly.
            displace(ranking, id);
            // Its name's runs stay where it is placed again, under the same name most often, which costs them
            // nothing.
            if (const Kingdom* kingdom = findKingdom(world, id);
                kingdom && kingdom->zone == zone && isListed(world, *kingdom))
                place(ranking, *kingdom, placeOf(world, id));
            else
                ranking.nameParts.remove(id);
        }
    ranking.changed.clear();
    ranking.changedAll = false;
    // Noted last, so that the next call returns at once until the change count moves.
    ranking.rankedAt = world.rankings.changes;
    return ranking;
}

std::vector<const Kingdom*> nearestKingdoms(const World& world, const Nearest& nearest) {
    std::vector<const Kingdom*> kingdoms;
    // Nothing is wanted, or no medal count can lie within the bounds, so the ranking need not be
    // brought up to date.
    if (nearest.most == 0 || nearest.lowest > nearest.highest)
        return kingdoms;
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, nearest.zone);
    const ByMedals* from = &ranking.byMedals;
    // Each specialty has a set of its own in the same order, so the walk outwards is the same on
    // either.
    if (nearest.specialty) {
        const auto same = ranking.bySpecialty.find(*nearest.specialty);
        if (same == ranking.bySpecialty.end())
            return kingdoms;
        from = &same->second;
    }
    std::vector<Id> ids;
    // The body is empty because next itself adds to ids, the nearest count first, until it answers
    // false.
    for (Outwards outwards(*from, nearest); outwards.next(ids);) {
    }
    for (const Id id : ids)
        if (const Kingdom* kingdom = findKingdom(world, id))
            kingdoms.push_back(kingdom);
    return kingdoms;
}

std::vector<const Kingdom*> kingdomsHolding(const World& world, int zone, std::string_view part, Id except,
                                            std::size_t most) {
    std::vector<const Kingdom*> kingdoms;
    if (most == 0)
        return kingdoms;
    Rankings::KingdomRanking& ranking = world.rankings.kingdomRankings[zone];
    // Must come before namePartsMade is read, since ranking the whole zone anew may clear it. The
    // reference above is to the same ranking that this call updates.
    rankedKingdoms(world, zone);
    // The first search pays for making the runs from all ranked kingdoms; from then on place adds
    // to them and rankedKingdoms removes from them.
    if (!ranking.namePartsMade) {
        std::vector<NameParts<Id>::Record> named;
        named.reserve(ranking.standings.size());
        for (const auto& [id, standing] : ranking.standings)
            if (const Kingdom* kingdom = findKingdom(world, id))
                named.push_back({id, zone, kingdom->name});
        ranking.nameParts.makeFrom(named);
        ranking.namePartsMade = true;
    }
    const std::string wanted = NameParts<Id>::folded(part);
    ranking.nameParts.forEachHolding(zone, part, [&](Id id) {
        // As the kingdom stands, should it have been renamed since it was ranked.
        if (const Kingdom* kingdom = findKingdom(world, id);
            kingdom && id != except && NameParts<Id>::folded(kingdom->name).find(wanted) != std::string::npos)
            kingdoms.push_back(kingdom);
        // Answers whether more are wanted, so the walk ends once the most are found.
        return kingdoms.size() < most;
    });
    return kingdoms;
}

// Without an offering, gives the unsold lots of the whole zone. The pointers lead into the
// sellers' own slots, so they hold only while those kingdoms and their sales are not moved or
// resized.
std::vector<PlayersLot> playersLots(const World& world, int zone, std::optional<int> offering) {
    std::vector<PlayersLot> held;
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, zone);
    const std::map<Rankings::LotPlace, Id>* lots = &ranking.lots;
    if (offering) {
        const auto offered = ranking.lotsOffering.find(*offering);
        if (offered == ranking.lotsOffering.end())
            return held;
        lots = &offered->second;
    }
    for (const auto& lot : *lots) {
        const Rankings::LotPlace& place = lot.first;
        const Kingdom* seller = findKingdom(world, lot.second);
        // The places were noted at ranking, so the city and the slot are checked against the
        // kingdom as it stands before they are used.
        if (!seller || place.city >= seller->cities.size())
            continue;
        const SaleSlots& sales = seller->cities[place.city].sales;
        if (place.kind == 0 && place.at < sales.resources.size())
            held.push_back({seller, &sales.resources[place.at], nullptr});
        else if (place.kind == 1 && place.at < sales.equipment.size())
            held.push_back({seller, nullptr, &sales.equipment[place.at]});
    }
    return held;
}

namespace {

// A page of the kept lots that the filter takes, but for the asker's own, wherever they lie among the others: each
// lot of the page shown in turn while it answers true; and how many there are.
template <class Value, class Filter, class Shown>
std::size_t pageAmong(const Rankings::KingdomRanking& ranking, const CountedLots<Rankings::LotPlace, Id, Value>& lots,
                      const Filter& filter, Id except, std::size_t first, std::size_t most, Shown shown) {
    const auto counted = lots.count(filter);
    // Where each of the asker's own lies among those taken, so that the page begins as far in as it would without
    // them.
    std::vector<std::size_t> ownAt;
    // The asker's places cover both kinds and all resources; those that are not among these lots
    // are not found and so are passed.
    if (const auto own = ranking.lotsOf.find(except); own != ranking.lotsOf.end())
        for (const Rankings::LotPlace& place : own->second.places)
            if (const auto* lot = lots.find(place); lot && filter(lot->value))
                ownAt.push_back(lots.before(counted, place, filter));
    // The loop below compares each with a start that those before it have moved, so they must come
    // in ascending order. With own lots at 0 and 3 and a start of 2, the first moves it to 3 and
    // the second to 4, where the third lot of the others lies.
    std::ranges::sort(ownAt);
    for (const std::size_t at : ownAt)
        if (at <= first)
            ++first;
    // Own lots further on are passed by answering true without being shown, so they take no room
    // on the page. With a most of 0 only the total is reckoned.
    if (most > 0)
        lots.forEachFrom(counted, filter, first, [&](const auto& lot) { return lot.seller == except || shown(lot); });
    return counted.total - ownAt.size();
}

} // namespace

ResourcePage playersResourcePage(const World& world, const ResourcePageAsked& asked) {
    ResourcePage page;
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, asked.zone);
    const auto offered = ranking.resourceLots.find(asked.resource);
    if (offered == ranking.resourceLots.end())
        return page;
    page.total = pageAmong(
        ranking, offered->second, AtLeast{asked.least}, asked.except, asked.first, asked.most,
        [&](const CountedLots<Rankings::LotPlace, Id>::Lot& lot) {
            const Kingdom* seller = findKingdom(world, lot.seller);
            if (seller && lot.place.city < seller->cities.size() &&
                lot.place.at < seller->cities[lot.place.city].sales.resources.size())
                page.lots.push_back({seller, &seller->cities[lot.place.city].sales.resources[lot.place.at], nullptr});
            // False once the page is full, which ends the walk; the total was counted apart and
            // does not depend on it.
            return page.lots.size() < asked.most;
        });
    return page;
}

namespace {

// The pieces a page takes, each type asked about once however many pieces of it are on offer; and among a block's
// pieces in order, each run of pieces alike is asked about once.
class PiecesTaken {
public:
    // Keeps a reference, so what was asked must outlive this object.
    explicit PiecesTaken(const PiecePageAsked& asked) : asked_(asked) {}

    bool operator()(const Rankings::PieceOnOffer& piece) const {
        // The type comes last, so it is asked about only for pieces that pass the other tests.
        return piece.pricedInItems == asked_.pricedInItems &&
               asked_.pieces.takesGradeAndStep(piece.grade, piece.step) && typeTaken(piece.type);
    }

    // The pieces must be sorted by their own order, as upper_bound finds the end of a run by it.
    // For three pieces alike and then two of another kind, the filter is asked twice, and the
    // count is 3 if it takes just the first kind.
    std::size_t among(std::span<const Rankings::PieceOnOffer> sorted) const {
        std::size_t count = 0;
        for (auto alike = sorted.begin(); alike != sorted.end();) {
            const auto next = std::upper_bound(alike, sorted.end(), *alike);
            if ((*this)(*alike))
                count += static_cast<std::size_t>(next - alike);
            alike = next;
        }
        return count;
    }

private:
    // Types from 0 to 65535 are remembered. The others, negative ones among them, are asked about
    // each time, so that no odd type becomes an index or makes the vector huge.
    static constexpr std::size_t kTypesKept = 1 << 16;

    bool typeTaken(int type) const {
        if (type < 0 || static_cast<std::size_t>(type) >= kTypesKept)
            return asked_.pieces.typeTaken(type);
        const auto at = static_cast<std::size_t>(type);
        // Grows just as far as the highest type met so far, and the new entries start as not yet
        // asked.
        if (at >= types_.size())
            types_.resize(at + 1, kNotAsked);
        if (types_[at] == kNotAsked)
            types_[at] = asked_.pieces.typeTaken(type) ? kTaken : kLeft;
        return types_[at] == kTaken;
    }

    enum Known : signed char { kNotAsked, kTaken, kLeft };
    const PiecePageAsked& asked_;
    // Mutable because the filter is passed as const while it remembers its answers; two threads
    // must not ask the same object at once.
    mutable std::vector<Known> types_;
};

} // namespace

ResourcePage playersPiecePage(const World& world, const PiecePageAsked& asked) {
    ResourcePage page;
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, asked.zone);
    // One filter serves the count, the asker's own lots and the walk, so an answer remembered in
    // one is used in the next.
    const PiecesTaken taken{asked};
    page.total = pageAmong(
        ranking, ranking.pieceLots, taken, asked.except, asked.first, asked.most,
        [&](const CountedLots<Rankings::LotPlace, Id, Rankings::PieceOnOffer>::Lot& lot) {
            const Kingdom* seller = findKingdom(world, lot.seller);
            if (seller && lot.place.city < seller->cities.size() &&
                lot.place.at < seller->cities[lot.place.city].sales.equipment.size())
                page.lots.push_back({seller, nullptr, &seller->cities[lot.place.city].sales.equipment[lot.place.at]});
            return page.lots.size() < asked.most;
        });
    return page;
}

// Gives 0 where the zone has no such lot. A sold lot is still found while it keeps its slot and
// its id.
Id sellerOfLot(const World& world, int zone, Id lot) {
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, zone);
    const auto seller = ranking.sellers.find(lot);
    return seller == ranking.sellers.end() ? 0 : seller->second;
}

bool isListed(const World& world, const Kingdom& kingdom) {
    // A rival stays listed even with no cities. The kingdom must be the world's own object, since
    // a rival is known by its address.
    return !kingdom.cities.empty() || isRivalHeld(world, kingdom);
}

} // namespace realm
