// Competitions: the announced ones with the kingdom's standing, the members' part in an alliance's, the prizes of an
// ended one, and an alliance's two enemies. Every figure is the realm's own; what the client sends is compared.
#include "realm/Call.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"
#include "realm/world/Alliances.h"

#include <numeric>

namespace realm {

namespace {

constexpr int kAlreadyTaken = 2;
constexpr int kNotAManager = 2;
constexpr int kShareGiftText = 3; // of T_MailGift
constexpr Time kShareGiftHours = Time{7} * 24;

// The alliance that a request names must be the caller's own, or none when it has none.
Id ownAllianceNamed(const Call& call, int element) {
    const Id own = allianceIdOf(call.realm.world, call.kingdom().id);
    require(call.params.getLong(element) == own);
    return own;
}

const Competition& currentOf(const Call& call) {
    scheduleCompetitions(call.realm.world, call.tables, call.now);
    const Competition* competition = currentCompetition(call.realm.world, call.now);
    require(competition != nullptr);
    return *competition;
}

// Parameters: the kingdom and its alliance.
SFSDataWrapper info(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const Id alliance = ownAllianceNamed(call, 1);
    World& world = call.realm.world;
    scheduleCompetitions(world, call.tables, call.now);
    return bodyOf(competitionRows(world, call.tables, call.now), progressRow(world, call.tables, call.now, kingdom),
                  enemyRows(world, alliance));
}

SFSDataWrapper refresh(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const Id alliance = ownAllianceNamed(call, 1);
    World& world = call.realm.world;
    scheduleCompetitions(world, call.tables, call.now);
    return bodyOf(progressRow(world, call.tables, call.now, kingdom), enemyRows(world, alliance));
}

SFSArray memberRowsOf(const World& world, const Tables& tables, const Competition& competition, int part,
                      const Alliance& alliance) {
    return rowsOf(alliance.members, [&](const AllianceMember& member) {
        const Kingdom* kingdom = findKingdom(world, member.kingdom);
        return SFSArray{Long(alliance.id),
                        Long(member.kingdom),
                        Utf(kingdom ? kingdom->name : ""),
                        Int(0),
                        Int(0),
                        Int(0),
                        Int(0),
                        Int(0),
                        Int(part == kAlliancePart ? winsFor(world, tables, competition, alliance.id, member.kingdom)
                                                  : kingdomProgress(world, tables, competition, part, member.kingdom))};
    });
}

// Parameters: the kingdom, an alliance and the part. The alliance is the caller's own or one of its enemies.
SFSDataWrapper members(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const World& world = call.realm.world;
    const Competition& competition = currentOf(call);
    const Id own = allianceIdOf(world, kingdom.id);
    require(own != kNoAlliance);
    const Id asked = call.params.getLong(1);
    const std::array<Id, 2> enemies = enemiesOf(world, own);
    require(asked == own || (asked != kNoAlliance && std::ranges::find(enemies, asked) != enemies.end()));
    const int part = call.params.getInt(2);
    require(part == kPersonalPart || part == kAlliancePart);
    const Alliance* alliance = findAlliance(world, asked);
    require(alliance != nullptr);
    return bodyOf(progressRow(world, call.tables, call.now, kingdom),
                  memberRowsOf(world, call.tables, competition, part, *alliance));
}

SFSDataWrapper rewardBody(const Call& call, const Kingdom& kingdom, const City& city,
                          const std::vector<Prize>& prizes) {
    return bodyOf(countryRow(call.realm.world, kingdom), resourceRows(city), soldierRows(city), itemRows(kingdom),
                  rowsOf(prizes, [](const Prize& prize) {
                      return SFSArray{Int(prize.kind), Int(prize.id), Int(prize.amount)};
                  }));
}

// Parameters: the kingdom, the city that takes the prize, the competition and the progress the client shows.
SFSDataWrapper rewardCountry(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    World& world = call.realm.world;
    const Competition& competition = currentOf(call);
    require(call.params.getInt(2) == competition.id && inRewardPhase(competition, call.now));
    const int progress = kingdomProgress(world, call.tables, competition, kPersonalPart, kingdom.id);
    require(call.params.getInt(3) == progress);
    if (kingdomClaimed(world, competition, kingdom.id))
        throw Refusal{kAlreadyTaken, rewardBody(call, kingdom, city, {})};
    const std::vector<Prize> prizes = prizesOf(call.tables, partOf(call.tables, competition, kPersonalPart), progress);
    require(!prizes.empty());
    for (const Prize& prize : prizes)
        credit(kingdom, city, {prize.kind, prize.id, prize.amount});
    entryOf(world, competition, kingdom).claimed = true;
    return rewardBody(call, kingdom, city, prizes);
}

// Parameters: the kingdom, its alliance, the competition, the alliance's progress, and the shares as
// [member, reward kind, reward id, count]. Only the leader shares, all of the prize, among the alliance's members.
SFSDataWrapper rewardAlliance(const Call& call) {
    enum ShareCol { Member, Kind, RewardId, Count };
    Kingdom& kingdom = call.kingdom();
    World& world = call.realm.world;
    const Id allianceId = ownAllianceNamed(call, 1);
    Alliance* alliance = findAlliance(world, allianceId);
    require(alliance != nullptr && alliance->leader == kingdom.id);
    const Competition& competition = currentOf(call);
    require(call.params.getInt(2) == competition.id && inRewardPhase(competition, call.now));
    require(!allianceShared(world, competition, allianceId), kAlreadyTaken);
    const int progress = allianceProgress(world, call.tables, competition, *alliance);
    require(call.params.getInt(3) == progress && progress > 0);
    const Prize prize = sharedPrizeOf(call.tables, partOf(call.tables, competition, kAlliancePart), progress);
    require(prize.kind != -1);

    const Rows shares = call.params.getRows(4);
    require(static_cast<std::size_t>(shares.size()) <= alliance->members.size());
    struct Share {
        Kingdom* member;
        int count;
    };
    std::vector<Share> given;
    std::int64_t total = 0;
    for (const Row share : shares) {
        const Id memberId = share.getLong(Member);
        Kingdom* member = memberOf(*alliance, memberId) ? findKingdom(world, memberId) : nullptr;
        require(member != nullptr && std::ranges::find(given, member, &Share::member) == given.end());
        require(share.getInt(Kind) == prize.kind && share.getInt(RewardId) == prize.id && share.getInt(Count) > 0);
        // A kingdom takes a share of one alliance's prize only, whichever alliances it was a member of.
        const CompetitionEntry* entry = entryIn(*member, competition);
        require(!entry || !entry->shareTaken, kAlreadyTaken);
        given.push_back({member, share.getInt(Count)});
        total += share.getInt(Count);
    }
    require(total == prize.amount);

    for (const auto& [member, count] : given) {
        entryOf(world, competition, *member).shareTaken = true;
        if (Account* account = accountOf(world, member->id))
            account->gifts.push_back({.id = world.newId(),
                                      .text = kShareGiftText,
                                      .rewardKind = prize.kind,
                                      .rewardId = prize.id,
                                      .amount = count,
                                      .expires = call.now + kShareGiftHours * kHour});
    }
    noteSharedPrize(world, *alliance, competition);
    return bodyOf();
}

// Parameters: the kingdom and its alliance.
SFSDataWrapper enemies(const Call& call) {
    call.namedKingdom();
    return bodyOf(enemyRows(call.realm.world, ownAllianceNamed(call, 1)));
}

// Parameters: the kingdom and how many to list. The alliances of the zone that may be chosen, by rank.
SFSDataWrapper candidates(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const World& world = call.realm.world;
    const Id own = allianceIdOf(world, kingdom.id);
    const int most = std::max(0, std::min(call.params.getInt(1), call.tables.setting(186)));
    // The caller's own alliance, which is not listed, may stand among the first.
    std::vector<const Alliance*> listed = rankedAlliances(world, kingdom.zone, 0, static_cast<std::size_t>(most) + 1);
    std::erase_if(listed, [&](const Alliance* alliance) { return alliance->id == own; });
    if (listed.size() > static_cast<std::size_t>(most))
        listed.resize(most);
    return bodyOf(Int(static_cast<int>(listed.size())), rowsOf(listed, [&](const Alliance* alliance) {
                      return allianceRow(world, *alliance, keptRankOf(world, alliance->id));
                  }));
}

// Parameters: the kingdom, its alliance and the two enemies, -1 for an empty slot. Only a manager chooses them.
SFSDataWrapper setEnemies(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    World& world = call.realm.world;
    const Id own = ownAllianceNamed(call, 1);
    Alliance* alliance = findAlliance(world, own);
    require(alliance != nullptr);
    const AllianceMember* member = memberOf(*alliance, kingdom.id);
    require(member && member->manager, kNotAManager);
    const std::array<Id, 2> chosen{call.params.getLong(2), call.params.getLong(3)};
    for (const Id enemy : chosen) {
        if (enemy == kNoAlliance)
            continue;
        const Alliance* other = findAlliance(world, enemy);
        require(other != nullptr && other->id != own && other->zone == kingdom.zone);
    }
    require(chosen[0] == kNoAlliance || chosen[0] != chosen[1]);
    alliance->enemies = {chosen[0], chosen[1]};
    return bodyOf(enemyRows(world, own));
}

const Competition* runningCompetition(const Call& call) {
    scheduleCompetitions(call.realm.world, call.tables, call.now);
    const Competition* competition = currentCompetition(call.realm.world, call.now);
    return competition && isOn(*competition, call.now) ? competition : nullptr;
}

// Parameters: the kingdom, the city and its land's city type.
SFSDataWrapper landDungeons(const Call& call) {
    const City& city = call.city();
    require(call.params.getInt(2) == city.type);
    SFSArray rows;
    if (const Competition* competition = runningCompetition(call))
        for (const content::Record& dungeon : call.tables["B_CityDungeon"].records({{"cityType", city.type}}))
            if (SFSArray row = competitionDungeonRow(call.tables, *competition, dungeon["dungeon"]); !row.empty())
                rows.add(std::move(row));
    return bodyOf(std::move(rows));
}

// Parameters: the kingdom, the city and a dungeon of its land.
SFSDataWrapper landDungeon(const Call& call) {
    const City& city = call.city();
    const int dungeon = call.params.getInt(2);
    require(static_cast<bool>(call.tables["B_CityDungeon"].find({{"cityType", city.type}, {"dungeon", dungeon}})));
    const Competition* competition = runningCompetition(call);
    require(competition != nullptr);
    SFSArray row = competitionDungeonRow(call.tables, *competition, dungeon);
    require(!row.empty());
    return bodyOf(std::move(row));
}

constexpr Command kCommands[] = {
    {"comp.info", info},
    {"comp.refresh", refresh},
    {"comp.guild", members},
    {"comp.reward.country", rewardCountry},
    {"comp.reward.guild", rewardAlliance},
    {"guild.info.enemy", enemies},
    {"guild.info.list3", candidates},
    {"guild.admin.enemy", setEnemies},
    {"comp.info.dungeon1", landDungeons},
    {"comp.info.dungeon2", landDungeon},
};

} // namespace

Commands competitionCommands() {
    return kCommands;
}

} // namespace realm
