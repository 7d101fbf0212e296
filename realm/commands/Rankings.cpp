// The kingdom ranking of a zone, by war medals, and the alliance ranking, a page at a time.
#include "realm/Call.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace realm {

namespace {

constexpr int kKingdomsShown = 50;
constexpr int kAlliancePageSetting = 83;
constexpr Time kRankingPeriod = 24 * 60 * 60; // the rankings are drawn up anew each midnight

// Every kingdom of the zone that has a city, the caller's own among them, the most war medals first, then the
// highest score; drawn up once for each change of the world, so that the requests in between only read it.
const Drawings::KingdomRanking& rankedKingdoms(const Call& call) {
    World& world = call.realm.world;
    Drawings::KingdomRanking& ranking = world.drawings.kingdomRankings[call.session.zone];
    if (ranking.drawnAt == world.drawings.changes)
        return ranking;
    struct Standing {
        std::int64_t medals = 0;
        std::int64_t score = 0;
        Id id = 0;
    };
    std::vector<Standing> standings;
    const auto add = [&](const Kingdom& kingdom) {
        standings.push_back({kingdom.warMedals, scoreOf(kingdom), kingdom.id});
    };
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            if (kingdom.zone == call.session.zone && !kingdom.cities.empty())
                add(kingdom);
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == call.session.zone)
            add(rival);
    std::ranges::sort(standings, {},
                      [](const Standing& each) { return std::tuple(-each.medals, -each.score, each.id); });
    ranking.order.clear();
    ranking.places.clear();
    for (const Standing& each : standings) {
        ranking.order.push_back(each.id);
        ranking.places[each.id] = static_cast<int>(ranking.order.size());
    }
    ranking.drawnAt = world.drawings.changes;
    return ranking;
}

SFSArray rankedRow(const World& world, const std::unordered_map<Id, int>& allianceRanks, const Kingdom& kingdom,
                   int rank) {
    const Alliance* alliance = allianceOf(world, kingdom.id);
    return {Long(kingdom.id),
            Utf(kingdom.name),
            Byte(kingdom.type),
            Long(alliance ? alliance->id : kNoAlliance),
            Utf(alliance ? alliance->name : ""),
            Int(scoreOf(kingdom)),
            Int(rank),
            Int(kingdom.warMedals),
            Int(alliance ? allianceRanks.at(alliance->id) : 0),
            Int(kingdom.flag)};
}

SFSDataWrapper kingdomRanking(const Call& call) {
    const Kingdom& own = call.namedKingdom();
    regrowRivals(call.realm.world, call.tables, call.now);
    const Drawings::KingdomRanking& ranking = rankedKingdoms(call);
    const World& world = call.realm.world;
    const std::unordered_map<Id, int>& ranks = drawnRanksOf(world);
    SFSArray rows;
    for (int place = 1; place <= std::min<int>(kKingdomsShown, std::ssize(ranking.order)); ++place)
        if (const Kingdom* kingdom = findKingdom(world, ranking.order[place - 1]))
            rows.add(rankedRow(world, ranks, *kingdom, place));
    const auto ownPlace = ranking.places.find(own.id);
    return bodyOf(std::move(rows), Int(ownPlace == ranking.places.end() ? 0 : ownPlace->second));
}

Time nextRankingTime(Time now) {
    return (now / kRankingPeriod + 1) * kRankingPeriod;
}

// One page of the zone's alliances by rank, with the caller's own alliance, which may stand on another page.
SFSDataWrapper allianceRanking(const Call& call) {
    enum Param { Country, PageSize, Page };
    const Kingdom& kingdom = call.namedKingdom();
    const int pageSize = call.tables.setting(kAlliancePageSetting);
    const int page = call.params.getInt(Page);
    require(pageSize > 0 && call.params.getInt(PageSize) == pageSize && page >= 1);
    const World& world = call.realm.world;
    const std::unordered_map<Id, int>& ranks = drawnRanksOf(world);
    const std::vector<const Alliance*> ranked = rankedAlliances(world, kingdom.zone);
    SFSArray rows;
    for (std::size_t at = static_cast<std::size_t>(page - 1) * pageSize; at < ranked.size() && rows.size() < pageSize;
         ++at)
        rows.add(allianceRow(world, *ranked[at], static_cast<int>(at) + 1));
    const Alliance* own = allianceOf(world, kingdom.id);
    return bodyOf(std::move(rows), Int(static_cast<int>(ranked.size())),
                  own ? SFSDataWrapper(allianceRow(world, *own, ranks.at(own->id))) : Null(),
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
