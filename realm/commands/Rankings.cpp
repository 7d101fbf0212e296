// The kingdom ranking of a zone, by war medals, and the alliance ranking, a page at a time.
#include "realm/Call.h"
#include "realm/Rows.h"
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
// highest score. Each kingdom's score is reckoned once, not at every comparison.
std::vector<const Kingdom*> rankedKingdoms(const Call& call) {
    struct Standing {
        std::int64_t medals = 0;
        std::int64_t score = 0;
        Id id = 0;
        const Kingdom* kingdom = nullptr;
    };
    std::vector<Standing> standings;
    const auto add = [&](const Kingdom& kingdom) {
        standings.push_back({kingdom.warMedals, scoreOf(kingdom), kingdom.id, &kingdom});
    };
    for (const Account& account : call.realm.world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            if (kingdom.zone == call.session.zone && !kingdom.cities.empty())
                add(kingdom);
    for (const Kingdom& rival : call.realm.world.rivals)
        if (rival.zone == call.session.zone)
            add(rival);
    std::ranges::sort(standings, {},
                      [](const Standing& each) { return std::tuple(-each.medals, -each.score, each.id); });
    std::vector<const Kingdom*> kingdoms;
    kingdoms.reserve(standings.size());
    for (const Standing& each : standings)
        kingdoms.push_back(each.kingdom);
    return kingdoms;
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
    SFSArray rows;
    int ownRank = 0;
    const std::vector<const Kingdom*> kingdoms = rankedKingdoms(call);
    const std::unordered_map<Id, int> allianceRanks = ranksOf(call.realm.world);
    for (int place = 1; place <= std::ssize(kingdoms); ++place) {
        const Kingdom& kingdom = *kingdoms[place - 1];
        if (kingdom.id == own.id)
            ownRank = place;
        if (place <= kKingdomsShown)
            rows.add(rankedRow(call.realm.world, allianceRanks, kingdom, place));
    }
    return bodyOf(std::move(rows), Int(ownRank));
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
    const std::unordered_map<Id, int> ranks = ranksOf(world);
    std::vector<std::pair<int, const Alliance*>> ranked;
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (alliance.zone == kingdom.zone)
            ranked.emplace_back(ranks.at(alliance.id), &alliance);
    std::ranges::sort(ranked, {}, &std::pair<int, const Alliance*>::first);
    SFSArray rows;
    for (std::size_t at = static_cast<std::size_t>(page - 1) * pageSize; at < ranked.size() && rows.size() < pageSize;
         ++at)
        rows.add(allianceRow(world, *ranked[at].second, ranked[at].first));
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
