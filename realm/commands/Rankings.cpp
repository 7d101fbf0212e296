// The kingdom ranking of a zone, by war medals, and the alliance ranking, a page at a time.
#include "realm/Call.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "realm/world/ZoneKingdoms.h"

#include <algorithm>
#include <unordered_map>

namespace realm {

namespace {

constexpr int kKingdomsShown = 50;
constexpr int kAlliancePageSetting = 83;
constexpr Time kRankingPeriod = Time{24} * 60 * 60; // the rankings are made anew each midnight

SFSArray rankedRow(const World& world, const Kingdom& kingdom, int rank) {
    const Alliance* alliance = allianceOf(world, kingdom.id);
    return {Long(kingdom.id),
            Utf(kingdom.name),
            Byte(kingdom.type),
            Long(alliance ? alliance->id : kNoAlliance),
            Utf(alliance ? alliance->name : ""),
            Int(scoreOf(kingdom)),
            Int(rank),
            Int(kingdom.warMedals),
            Int(alliance ? keptRankOf(world, alliance->id) : 0),
            Int(kingdom.flag)};
}

SFSDataWrapper kingdomRanking(const Call& call) {
    const Kingdom& own = call.namedKingdom();
    regrowRivals(call.realm.world, call.tables, call.now);
    const Rankings::KingdomRanking& ranking = rankedKingdoms(call.realm.world, call.session.zone);
    const World& world = call.realm.world;
    SFSArray rows;
    const bool ranked = ranking.standings.contains(own.id);
    int place = 0;
    int ownPlace = 0;
    for (auto standing = ranking.order.begin(); standing != ranking.order.end(); ++standing) {
        ++place;
        if (place <= kKingdomsShown)
            if (const Kingdom* kingdom = findKingdom(world, standing->id))
                rows.add(rankedRow(world, *kingdom, place));
        if (standing->id == own.id)
            ownPlace = place;
        if (place >= kKingdomsShown && (ownPlace > 0 || !ranked))
            break;
    }
    return bodyOf(std::move(rows), Int(ownPlace));
}

Time nextRankingTime(Time now) {
    return (now / kRankingPeriod + 1) * kRankingPeriod;
}

// One page of the zone's alliances by rank, with the caller's own alliance, which may stand on another page.
SFSDataWrapper allianceRanking(const Call& call) {
    AlliancePage page = alliancePage(call, kAlliancePageSetting);
    const World& world = call.realm.world;
    const Alliance* own = allianceOf(world, page.kingdom.id);
    return bodyOf(std::move(page.rows), Int(page.ranked),
                  own ? SFSDataWrapper(allianceRow(world, *own, keptRankOf(world, own->id))) : Null(),
                  timeText(nextRankingTime(call.now)));
}

constexpr Command kCommands[] = {
    {"rank.country2", kingdomRanking},
    {"rank.guild", allianceRanking},
};

} // namespace

Commands rankingCommands() {
    return kCommands;
}

} // namespace realm
