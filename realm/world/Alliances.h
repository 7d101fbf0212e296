// The practice realm's alliances: a few in each zone, led and peopled by its rivals, grown from the realm's seed and
// the tables R_Alliance and R_AllianceName; and what every alliance command asks of them.
#pragma once

#include "realm/rules/CityRules.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace realm {

// Alliance ids of their own among the seeded ones, apart from the kingdoms', so that an id never names both.
constexpr Id kFirstSeededAllianceId = 5'000'000;
static_assert(kFirstSeededAllianceId >= kFirstSeededId && kFirstSeededAllianceId < kSeededIdsEnd);
// Whether the realm gave the id to an alliance that it grew from its seed, which no founded alliance bears.
constexpr bool isSeededAllianceId(Id id) {
    return id >= kFirstSeededAllianceId && id < kSeededIdsEnd;
}
constexpr Id kNoAlliance = -1;

// Grows the alliances of every zone once, from the rivals that the world has; a world that has them keeps them.
void seedAlliances(World& world, const Tables& tables, std::uint64_t seed, int zoneCount, Time now);

Kingdom* findKingdom(World& world, Id kingdomId); // a player's or a rival
const Kingdom* findKingdom(const World& world, Id kingdomId);
// The account whose kingdom it is, which the command may change; none for a rival.
Account* accountOf(World& world, Id kingdomId);
// Where the kingdom lies: its account's place among the accounts (-1 for a rival) and its own in that list.
std::optional<KingdomIndex::Place> placeOf(const World& world, Id kingdomId);
// A kingdom just added to its account's list, which is then found without a walk through every account.
void noteKingdomPlace(World& world, const Account& account, const Kingdom& kingdom);
// The world may have been changed from outside: a kingdom that the index does not hold is looked for again.
void doubtKingdomPlaces(World& world);
// A refusal gave back the accounts that its command opened: the index no longer holds their kingdoms.
void forgetAccountsGivenBack(World& world);

Alliance* findAlliance(World& world, Id allianceId);
const Alliance* findAlliance(const World& world, Id allianceId);
// The alliance leaves the world with its chat room, as the command under way reached it; the indexes, the ranking
// and the store then drop it alone.
void endAlliance(World& world, Id allianceId);
// The alliance's chat room, found without a walk through every room; none for an alliance that has none yet.
ChatRoom* allianceRoom(World& world, Id allianceId);
const ChatRoom* allianceRoom(const World& world, Id allianceId);
// How many rooms had their owner read in finding one, in this process so far: a find costs one or two, a walk all.
std::uint64_t allianceRoomsLookedAt();
// The alliance's chat room leaves the world; false where it had none.
bool dropAllianceRoom(World& world, Id allianceId);
// Whether an alliance bears the name, or one that differs from it only in the case of its letters.
bool allianceNameTaken(const World& world, std::string_view name);
// The alliance that the kingdom is a member of, if any.
Alliance* allianceOf(World& world, Id kingdomId);
const Alliance* allianceOf(const World& world, Id kingdomId);
Id allianceIdOf(const World& world, Id kingdomId);
// The alliances on whose waiting lists the kingdom stands, in no particular order.
std::vector<const Alliance*> waitingListsHolding(const World& world, Id kingdomId);
// The alliances whose invitations hold the kingdom, in no particular order.
std::vector<const Alliance*> alliancesInviting(const World& world, Id kingdomId);
const AllianceMember* memberOf(const Alliance& alliance, Id kingdomId);

// What an alliance is was fixed when it was founded, whoever leads it since: one that a player founded is a players'
// alliance, whose managers answer its applicants and whose rival members come and go hour by hour; one that the realm
// grew from its seed is the rivals', which answers applicants itself and invites new rulers.
bool isPlayersAlliance(const Alliance& alliance);
// An alliance kept from before its founder was noted tells its kind by its id, but a founding could then take an id
// among the seeded ones: one that a player leads is a players' alliance, whose founder is taken to be its leader.
void noteOlderFounders(World& world);
// An alliance is full at as many members as the settings let it have.
bool isFull(const Tables& tables, const Alliance& alliance);
// A kingdom that left an alliance waits some hours before it may apply to one or join one again.
bool waitsAfterLeaving(const Tables& tables, const Kingdom& kingdom, Time now);
// The kingdom leaves its alliance at that time, and waits from then on.
void noteLeaving(Kingdom& kingdom, Time at);
// Who left an alliance, as an older save kept them in the world's own row, goes to each kingdom's own.
void takeOverLeavings(World& world);

// Two kingdoms are allies when both are members of one alliance.
bool inOneAlliance(const World& world, const Kingdom& one, const Kingdom& other);

// The war medals of its members, shown as at most the largest count; the ranking goes by their whole sum.
int pointsOf(const World& world, const Alliance& alliance);
// 1 for the first of its zone by points, the older first among equals; 0 for one that is not in the world. The ranks
// are made once for each change of the world, so that the requests in between only read them; an alliance that
// the command under way changed is found at its new place before the change is kept.
int rankOf(const World& world, const Alliance& alliance);
// The alliance's rank in that kept ranking, for a list in their order; 0 for one that it does not hold.
int keptRankOf(const World& world, Id alliance);
// The kept ranking made for the world's last change, where it is not: between commands, once the alliances' time has
// passed, so that the command that comes next only reads the ranks.
void rankAllianceChanges(const World& world);
// The alliance index brought up to what the last commits wrote, where it is not: between commands, once the alliances'
// time has passed, so that the command that comes next does not index again what the steps before it wrote.
void indexAllianceChanges(const World& world);
// How many alliances the zone's ranking holds, and so many of them from a place (from 0), the first in rank first,
// read from the ranking's kept order.
std::size_t rankedCount(const World& world, int zone);
std::vector<const Alliance*> rankedAlliances(const World& world, int zone, std::size_t from = 0,
                                             std::size_t count = std::numeric_limits<std::size_t>::max());
// The zone's alliances whose names hold the part, in any case of its letters, each with its rank in that kept
// ranking, the first in rank first. Found among the names that hold the part's rarest run of letters, not by a walk
// through the zone's alliances.
struct RankedAlliance {
    const Alliance* alliance = nullptr;
    int rank = 0;
};
std::vector<RankedAlliance> alliancesHolding(const World& world, int zone, std::string_view part);

} // namespace realm
