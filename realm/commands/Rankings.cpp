// The kingdom ranking of a zone, by war medals, and the alliance ranking, a page at a time.
#include "realm/Call.h"
#include "realm/Rows.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kKingdomsShown = 50;
constexpr int kAlliancePageSetting = 83;
constexpr Time kRankingPeriod = 24 * 60 * 60; // the rankings are drawn up anew each midnight

// Every kingdom of the zone that has a city, the caller's own among them, the most war medals first.
std::vector<const Kingdom*> rankedKingdoms(const Call& call) {
    std::vector<const Kingdom*> kingdoms;
    for (const Account& account : call.realm.world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            if (kingdom.zone == call.session.zone && !kingdom.cities.empty())
                kingdoms.push_back(&kingdom);
    for (const Kingdom& rival : call.realm.world.rivals)
        if (rival.zone == call.session.zone)
            kingdoms.push_back(&rival);
    std::ranges::stable_sort(kingdoms, [](const Kingdom* a, const Kingdom* b) {
        if (a->warMedals != b->warMedals)
            return a->warMedals > b->warMedals;
        const int scoreA = scoreOf(*a);
        const int scoreB = scoreOf(*b);
        return scoreA != scoreB ? scoreA > scoreB : a->id < b->id;
    });
    return kingdoms;
}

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
            Int(alliance ? rankOf(world, *alliance) : 0),
            Int(kingdom.flag)};
}

SFSDataWrapper kingdomRanking(const Call& call) {
    const Kingdom& own = call.namedKingdom();
    regrowRivals(call.realm.world, call.tables, call.now);
    SFSArray rows;
    int ownRank = 0;
    const std::vector<const Kingdom*> kingdoms = rankedKingdoms(call);
    for (int place = 1; place <= std::ssize(kingdoms); ++place) {
        const Kingdom& kingdom = *kingdoms[place - 1];
        if (kingdom.id == own.id)
            ownRank = place;
        if (place <= kKingdomsShown)
            rows.add(rankedRow(call.realm.world, kingdom, place));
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
        rows.add(allianceRow(world, *ranked[at].second));
    const Alliance* own = allianceOf(world, kingdom.id);
    return bodyOf(std::move(rows), Int(static_cast<int>(ranked.size())),
                  own ? SFSDataWrapper(allianceRow(world, *own)) : Null(), timeText(nextRankingTime(call.now)));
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
