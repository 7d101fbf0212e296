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
    int place = 0;
    ranking.order.forEach([&](const Rankings::KingdomStanding& standing) {
        ++place;
        if (const Kingdom* kingdom = findKingdom(world, standing.id))
            rows.add(rankedRow(world, *kingdom, place));
        return place < kKingdomsShown;
    });
    // Counted by the kept order, not by a walk down to it.
    const auto ownStanding = ranking.standings.find(own.id);
    const int ownPlace =
        ownStanding == ranking.standings.end() ? 0 : static_cast<int>(ranking.order.before(ownStanding->second)) + 1;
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
