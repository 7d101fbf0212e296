#include "realm/world/Alliances.h"

#include "realm/rules/Settings.h"
#include "realm/world/Dice.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace realm {

namespace {

constexpr Id kZoneSpan = 1'000; // ids of one zone's alliances
constexpr int kFlagEmblems = 12;
constexpr int kFlagColours = 12;

enum NamePart { First, Last };

std::vector<std::string> namesOf(const Tables& tables, Dice& dice) {
    std::vector<std::string> firsts;
    std::vector<std::string> lasts;
    for (const content::Record& record : tables["R_AllianceName"].records())
        (record["part"] == First ? firsts : lasts).push_back(record.text("text"));
    std::vector<std::string> names;
    for (const std::string& first : firsts)
        for (const std::string& last : lasts)
            names.push_back(std::string(first).append(" ").append(last));
    dice.shuffle(names);
    return names;
}

void seedZone(World& world, const Tables& tables, int zone, Dice& dice, Time now) {
    std::vector<Id> free;
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == zone)
            free.push_back(rival.id);
    dice.shuffle(free);
    const std::vector<std::string> names = namesOf(tables, dice);

    int index = 0;
    for (const content::Record& row : tables["R_Alliance"].records()) {
        const int size = std::min<int>(row["members"], static_cast<int>(free.size()));
        if (size < 1 || names.empty())
            break;
        Alliance alliance{.id = kFirstSeededAllianceId + zone * kZoneSpan + index,
                          .zone = zone,
                          .name = names[static_cast<std::size_t>(index) % names.size()],
                          .description = row.text("description"),
                          .flagEmblem = dice.between(0, kFlagEmblems - 1),
                          .flagColour = dice.between(0, kFlagColours - 1),
                          .admitsFreely = row["admitsFreely"] > 0,
                          .founded = now};
        for (int n = 0; n < size; ++n) {
            alliance.members.push_back({.kingdom = free.back(), .manager = n < row["managers"], .joined = now});
            free.pop_back();
        }
        alliance.leader = alliance.members.front().kingdom;
        world.allianceBook.alliances.push_back(std::move(alliance));
        ++index;
    }
}

} // namespace

void seedAlliances(World& world, const Tables& tables, std::uint64_t seed, int zoneCount, Time now) {
    if (world.allianceBook.seeded)
        return;
    world.allianceBook = {.seeded = true};
    for (int zone = 1; zone <= zoneCount; ++zone) {
        Dice dice(seed * 2'000'003 + static_cast<std::uint64_t>(zone));
        seedZone(world, tables, zone, dice, now);
    }
}

namespace {

const Kingdom* kingdomAt(const World& world, KingdomIndex::Place place) {
    const std::vector<Kingdom>* kingdoms = &world.rivals;
    if (place.account >= 0) {
        if (place.account >= std::ssize(world.accounts))
            return nullptr;
        kingdoms = &world.accounts[static_cast<std::size_t>(place.account)].kingdoms;
    }
    return place.kingdom < std::ssize(*kingdoms) ? &(*kingdoms)[static_cast<std::size_t>(place.kingdom)] : nullptr;
}

void indexAccountKingdoms(const World& world, std::size_t account) {
    const std::vector<Kingdom>& kingdoms = world.accounts[account].kingdoms;
    for (std::size_t kingdom = 0; kingdom < kingdoms.size(); ++kingdom)
        world.kingdomIndex.places[kingdoms[kingdom].id] = {static_cast<int>(account), static_cast<int>(kingdom)};
}

void indexKingdoms(const World& world) {
    KingdomIndex& index = world.kingdomIndex;
    index.places.clear();
    for (std::size_t account = 0; account < world.accounts.size(); ++account)
        indexAccountKingdoms(world, account);
    for (int rival = 0; rival < std::ssize(world.rivals); ++rival)
        index.places[world.rivals[static_cast<std::size_t>(rival)].id] = {-1, rival};
    index.whole = true;
    index.accounts = world.accounts.size();
    index.rivals = world.rivals.size();
    ++index.builds;
}

// Accounts are only ever added at the end, each with the kingdoms noted since, and a refusal that gives some back says
// so: an index that covers the first of them takes in the others alone. One that lost accounts otherwise, or rivals
// that came or went, is built anew.
void catchUp(const World& world) {
    KingdomIndex& index = world.kingdomIndex;
    if (!index.whole || index.accounts > world.accounts.size() || index.rivals != world.rivals.size())
        return indexKingdoms(world);
    for (; index.accounts < world.accounts.size(); ++index.accounts)
        indexAccountKingdoms(world, index.accounts);
}

const Kingdom* indexed(const World& world, Id kingdomId) {
    const auto place = world.kingdomIndex.places.find(kingdomId);
    const Kingdom* kingdom = place == world.kingdomIndex.places.end() ? nullptr : kingdomAt(world, place->second);
    return kingdom && kingdom->id == kingdomId ? kingdom : nullptr;
}

// A kingdom that is not where the index put it has moved, and the index is built anew; an id that the index does not
// hold once it has caught up is no kingdom's, and costs no walk through the world.
const Kingdom* locate(const World& world, Id kingdomId) {
    if (const Kingdom* kingdom = indexed(world, kingdomId))
        return kingdom;
    if (world.kingdomIndex.places.contains(kingdomId))
        indexKingdoms(world);
    else
        catchUp(world);
    return indexed(world, kingdomId);
}

} // namespace

void noteKingdomPlace(World& world, const Account& account, const Kingdom& kingdom) {
    KingdomIndex& index = world.kingdomIndex;
    if (!index.whole)
        return;
    if (world.accounts.empty() || &account < &world.accounts.front() || &account > &world.accounts.back() ||
        account.kingdoms.empty() || &kingdom < &account.kingdoms.front() || &kingdom > &account.kingdoms.back()) {
        index.whole = false;
        return;
    }
    // An account that the index does not cover yet is taken in whole when it catches up.
    if (const auto place = static_cast<std::size_t>(&account - world.accounts.data()); place < index.accounts)
        index.places[kingdom.id] = {static_cast<int>(place), static_cast<int>(&kingdom - account.kingdoms.data())};
}

void doubtKingdomPlaces(World& world) {
    world.kingdomIndex.whole = false;
}

// The accounts given back were the last, and the next ones opened take their places: none of their kingdoms may stay
// in the index, nor may it count those places as covered, or what is opened there would never be taken in.
void forgetAccountsGivenBack(World& world) {
    KingdomIndex& index = world.kingdomIndex;
    if (index.accounts <= world.accounts.size())
        return;
    const auto kept = static_cast<int>(world.accounts.size());
    std::erase_if(index.places, [&](const auto& entry) { return entry.second.account >= kept; });
    index.accounts = world.accounts.size();
}

Kingdom* findKingdom(World& world, Id kingdomId) {
    return world.reach(const_cast<Kingdom*>(locate(std::as_const(world), kingdomId)));
}

// Only read, so the store need not look at it.
const Kingdom* findKingdom(const World& world, Id kingdomId) {
    return locate(world, kingdomId);
}

Account* accountOf(World& world, Id kingdomId) {
    if (!findKingdom(world, kingdomId))
        return nullptr;
    const int account = world.kingdomIndex.places.at(kingdomId).account;
    return account < 0 ? nullptr : &world.accounts[static_cast<std::size_t>(account)];
}

std::optional<KingdomIndex::Place> placeOf(const World& world, Id kingdomId) {
    if (!locate(world, kingdomId))
        return std::nullopt;
    return world.kingdomIndex.places.at(kingdomId);
}

namespace {

Id idOf(const Alliance& alliance) {
    return alliance.id;
}

void placeAlliances(const World& world) {
    world.allianceIndex.places.placeAll(world.allianceBook.alliances, idOf);
}

void indexName(AllianceIndex& index, const Alliance& alliance) {
    std::string key = allianceNameKey(alliance.name);
    index.named[key].push_back(alliance.id);
    index.names.insert_or_assign(alliance.id, std::move(key));
    if (index.namePartsMade)
        index.nameParts.add(alliance.id, alliance.zone, alliance.name);
}

// The name's runs stay until the alliance is indexed again, under the same name most often, which costs them nothing.
void forgetName(AllianceIndex& index, Id allianceId) {
    const auto name = index.names.find(allianceId);
    if (name == index.names.end())
        return;
    if (const auto bearers = index.named.find(name->second); bearers != index.named.end()) {
        std::erase(bearers->second, allianceId);
        if (bearers->second.empty())
            index.named.erase(bearers);
    }
    index.names.erase(name);
}

// What was noted of the alliance's members goes, and with it each member's alliance where that is still this one.
void forgetNotedMembers(std::unordered_map<Id, std::vector<Id>>& membersOf, std::unordered_map<Id, Id>& allianceOf,
                        Id alliance) {
    const auto members = membersOf.find(alliance);
    if (members == membersOf.end())
        return;
    for (const Id kingdom : members->second)
        if (const auto member = allianceOf.find(kingdom); member != allianceOf.end() && member->second == alliance)
            allianceOf.erase(member);
    membersOf.erase(members);
}

void indexMembers(AllianceIndex& index, const Alliance& alliance) {
    std::vector<Id>& members = index.membersOf[alliance.id];
    for (const AllianceMember& member : alliance.members) {
        members.push_back(member.kingdom);
        index.allianceOf.emplace(member.kingdom, alliance.id); // the first alliance that holds it, as a walk finds
    }
}

// Those of one list that the other lacks, each once, found among the few that an alignment of the two left out: most
// changes to a list take a few out and put a few at its end, so both are walked once in step, and an entry of one that
// is not where the other's stands is looked for in the whole of the other only if few are left out. Many left out, and
// both lists are sorted and compared whole.
struct Changes {
    std::vector<Id> gone;
    std::vector<Id> come;
};

Changes changesBetween(std::span<const Id> was, std::span<const Id> now) {
    constexpr std::size_t kFewLeftOut = 8;
    std::vector<Id> leftOutOfWas;
    std::vector<Id> leftOutOfNow;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < was.size() && j < now.size() && leftOutOfWas.size() + leftOutOfNow.size() <= 2 * kFewLeftOut) {
        if (was[i] == now[j]) {
            ++i;
            ++j;
        } else if (i + 1 < was.size() && was[i + 1] == now[j]) {
            leftOutOfWas.push_back(was[i++]);
        } else if (j + 1 < now.size() && was[i] == now[j + 1]) {
            leftOutOfNow.push_back(now[j++]);
        } else {
            leftOutOfWas.push_back(was[i++]);
            leftOutOfNow.push_back(now[j++]);
        }
    }
    leftOutOfWas.insert(leftOutOfWas.end(), was.begin() + static_cast<std::ptrdiff_t>(i), was.end());
    leftOutOfNow.insert(leftOutOfNow.end(), now.begin() + static_cast<std::ptrdiff_t>(j), now.end());
    const auto sortedOnce = [](std::vector<Id> ids) {
        std::ranges::sort(ids);
        const auto repeated = std::ranges::unique(ids);
        ids.erase(repeated.begin(), repeated.end());
        return ids;
    };
    Changes changes;
    if (leftOutOfWas.size() <= kFewLeftOut && leftOutOfNow.size() <= kFewLeftOut) {
        // An entry in step with one of the other's is in both; one left out may still stand elsewhere in the other.
        for (const Id kingdom : sortedOnce(std::move(leftOutOfWas)))
            if (std::ranges::find(now, kingdom) == now.end())
                changes.gone.push_back(kingdom);
        for (const Id kingdom : sortedOnce(std::move(leftOutOfNow)))
            if (std::ranges::find(was, kingdom) == was.end())
                changes.come.push_back(kingdom);
        return changes;
    }
    const std::vector<Id> before = sortedOnce({was.begin(), was.end()});
    const std::vector<Id> after = sortedOnce({now.begin(), now.end()});
    std::ranges::set_difference(before, after, std::back_inserter(changes.gone));
    std::ranges::set_difference(after, before, std::back_inserter(changes.come));
    return changes;
}

// The alliance's list of one kind of call, indexed as it stands (empty for an alliance gone). Each commit of the
// alliances' time writes most alliances of a round, with their lists as they were, and those cost a look alone; a
// list that changed changes the index only for the kingdoms that came or went, so that one newcomer on a long
// waiting list is not the whole list dropped and taken in again.
void relistCalls(AllianceIndex::Calls& calls, Id allianceId, std::span<const AllianceCall> list) {
    const auto listed = calls.listed.find(allianceId);
    if (listed == calls.listed.end() ? list.empty()
                                     : std::ranges::equal(listed->second, list, {}, {}, &AllianceCall::kingdom))
        return;
    std::vector<Id> now;
    now.reserve(list.size());
    for (const AllianceCall& call : list)
        now.push_back(call.kingdom);
    const Changes changes =
        changesBetween(listed == calls.listed.end() ? std::span<const Id>() : std::span<const Id>(listed->second), now);
    for (const Id kingdom : changes.gone)
        if (const auto holding = calls.holding.find(kingdom); holding != calls.holding.end()) {
            holding->second.erase(allianceId);
            if (holding->second.empty())
                calls.holding.erase(holding);
        }
    for (const Id kingdom : changes.come)
        calls.holding[kingdom].insert(allianceId);
    if (list.empty())
        calls.listed.erase(allianceId);
    else
        calls.listed.insert_or_assign(allianceId, std::move(now));
}

void relistCalls(AllianceIndex& index, Id allianceId, const Alliance* alliance) {
    relistCalls(index.applications, allianceId,
                alliance ? std::span<const AllianceCall>(alliance->applicants) : std::span<const AllianceCall>());
    relistCalls(index.invitations, allianceId,
                alliance ? std::span<const AllianceCall>(alliance->invitations) : std::span<const AllianceCall>());
}

// Whether the index holds the alliance as it stands: its members in their order, each of them indexed as of it, and its
// name.
bool indexedAsItStands(const AllianceIndex& index, const Alliance& alliance) {
    const auto members = index.membersOf.find(alliance.id);
    if (members == index.membersOf.end() ||
        !std::ranges::equal(members->second, alliance.members, {}, {}, &AllianceMember::kingdom))
        return false;
    for (const AllianceMember& member : alliance.members)
        if (const auto of = index.allianceOf.find(member.kingdom);
            of == index.allianceOf.end() || of->second != alliance.id)
            return false;
    const auto name = index.names.find(alliance.id);
    return name != index.names.end() && name->second == allianceNameKey(alliance.name);
}

// The alliances written since the index last saw them, founded and ended ones among them, are indexed again alone.
// Every old member goes before any new one is noted, so that a kingdom that moved between two alliances is found in
// the one it went to. Most of those that the alliances' time wrote are as they were, members and name, and keep
// what the index holds of them.
void indexAgain(const World& world, AllianceIndex& index) {
    std::vector<std::pair<Id, const Alliance*>> again;
    again.reserve(index.changed.size());
    for (const Id id : index.changed) {
        const Alliance* alliance = findAlliance(world, id);
        if (alliance && indexedAsItStands(index, *alliance)) {
            relistCalls(index, id, alliance);
            continue;
        }
        again.emplace_back(id, alliance);
        if (index.membersOf.contains(id))
            --index.alliances;
        forgetNotedMembers(index.membersOf, index.allianceOf, id);
        forgetName(index, id);
    }
    for (const auto& [id, alliance] : again) {
        if (alliance) {
            indexMembers(index, *alliance);
            indexName(index, *alliance);
            ++index.alliances;
        } else
            index.nameParts.remove(id);
        relistCalls(index, id, alliance);
    }
    index.indexedAlone += again.size();
    index.changed.clear();
}

// The index as the last commit left the alliances. It is built anew only when it was told that any may have changed,
// or when it does not hold as many alliances as the world: then some came or went without a commit that wrote them.
AllianceIndex& indexedAlliances(const World& world) {
    AllianceIndex& index = world.allianceIndex;
    const auto& alliances = world.allianceBook.alliances;
    if (!index.changedAll && !index.changed.empty())
        indexAgain(world, index);
    if (!index.changedAll && index.alliances == alliances.size())
        return index;
    index.allianceOf.clear();
    index.membersOf.clear();
    index.applications = {};
    index.invitations = {};
    index.named.clear();
    index.names.clear();
    index.nameParts.clear();
    index.namePartsMade = false;
    for (const Alliance& alliance : alliances) {
        indexMembers(index, alliance);
        indexName(index, alliance);
        relistCalls(index, alliance.id, &alliance);
    }
    placeAlliances(world);
    index.alliances = alliances.size();
    index.changed.clear();
    index.changedAll = false;
    ++index.builds;
    return index;
}

const Alliance* walkedAllianceOf(const World& world, Id kingdomId) {
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (memberOf(alliance, kingdomId))
            return &alliance;
    return nullptr;
}

} // namespace

// Only read, so the store need not look at it.
const Alliance* findAlliance(const World& world, Id allianceId) {
    return world.allianceIndex.places.find(world.allianceBook.alliances, allianceId, idOf);
}

Alliance* findAlliance(World& world, Id allianceId) {
    return world.reachAlliance(const_cast<Alliance*>(findAlliance(std::as_const(world), allianceId)));
}

void endAlliance(World& world, Id allianceId) {
    auto& alliances = world.allianceBook.alliances;
    const Alliance* alliance = findAlliance(std::as_const(world), allianceId);
    // Found where the places put it, so it lies there.
    const std::optional<std::size_t> at = world.allianceIndex.places.placeOf(allianceId);
    if (!alliance || !at)
        return;
    world.reached.alliances.push_back(allianceId);
    alliances.erase(alliances.begin() + static_cast<std::ptrdiff_t>(*at));
    world.allianceIndex.places.remove(allianceId);
    // Its chat room goes with it; an alliance that names it as an enemy reads that slot as empty from now on.
    if (dropAllianceRoom(world, allianceId))
        world.reached.allianceRooms.push_back(allianceId);
}

namespace {

std::atomic<std::uint64_t> roomsLookedAt = 0;

} // namespace

const ChatRoom* allianceRoom(const World& world, Id allianceId) {
    return world.allianceIndex.roomPlaces.find(world.chat.alliances, allianceId, [](const ChatRoom& room) {
        roomsLookedAt.fetch_add(1, std::memory_order_relaxed);
        return room.owner;
    });
}

std::uint64_t allianceRoomsLookedAt() {
    return roomsLookedAt.load(std::memory_order_relaxed);
}

ChatRoom* allianceRoom(World& world, Id allianceId) {
    return const_cast<ChatRoom*>(allianceRoom(std::as_const(world), allianceId));
}

bool dropAllianceRoom(World& world, Id allianceId) {
    const ChatRoom* room = allianceRoom(std::as_const(world), allianceId);
    // Found where the places put it, so it lies there.
    const std::optional<std::size_t> at = world.allianceIndex.roomPlaces.placeOf(allianceId);
    if (!room || !at)
        return false;
    world.chat.alliances.erase(world.chat.alliances.begin() + static_cast<std::ptrdiff_t>(*at));
    world.allianceIndex.roomPlaces.remove(allianceId);
    return true;
}

bool allianceNameTaken(const World& world, std::string_view name) {
    const AllianceIndex& index = indexedAlliances(world);
    const auto bearers = index.named.find(allianceNameKey(name));
    return bearers != index.named.end() && std::ranges::any_of(bearers->second, [&](Id id) {
               const Alliance* alliance = findAlliance(world, id);
               return alliance && sameAllianceName(alliance->name, name);
           });
}

const Alliance* allianceOf(const World& world, Id kingdomId) {
    if (world.reached.allAlliances)
        return walkedAllianceOf(world, kingdomId);
    // What the command under way reached, it may have changed since the index last saw it.
    Id previous = kNoAlliance;
    for (const Id reached : world.reached.alliances) {
        if (reached == std::exchange(previous, reached))
            continue;
        if (const Alliance* alliance = findAlliance(world, reached); alliance && memberOf(*alliance, kingdomId))
            return alliance;
    }
    const auto indexedAllianceOf = [&]() -> std::optional<Id> {
        const AllianceIndex& index = indexedAlliances(world);
        const auto indexed = index.allianceOf.find(kingdomId);
        return indexed == index.allianceOf.end() ? std::nullopt : std::optional(indexed->second);
    };
    const std::optional<Id> indexed = indexedAllianceOf();
    if (!indexed)
        return nullptr;
    if (const Alliance* alliance = findAlliance(world, *indexed); alliance && memberOf(*alliance, kingdomId))
        return alliance;
    // It has left that alliance since the index saw it. Where the command under way took it out, or ended the
    // alliance, whatever alliance took it in was reached as well, and looked at above.
    if (std::ranges::find(world.reached.alliances, *indexed) != world.reached.alliances.end())
        return nullptr;
    // Otherwise the world changed without a word to the index, which is built anew once, rather than every alliance
    // walked at each look-up from now on.
    world.allianceIndex.noteChanged(std::nullopt);
    const std::optional<Id> again = indexedAllianceOf();
    const Alliance* alliance = again ? findAlliance(world, *again) : nullptr;
    return alliance && memberOf(*alliance, kingdomId) ? alliance : nullptr;
}

Alliance* allianceOf(World& world, Id kingdomId) {
    return world.reachAlliance(const_cast<Alliance*>(allianceOf(std::as_const(world), kingdomId)));
}

namespace {

// The alliances whose list of one kind of call holds the kingdom, in no particular order.
std::vector<const Alliance*> listsHolding(const World& world, Id kingdomId, std::vector<AllianceCall> Alliance::*list,
                                          AllianceIndex::Calls AllianceIndex::*calls) {
    std::vector<const Alliance*> alliances;
    const auto holds = [&](const Alliance& alliance) {
        return findBy(alliance.*list, &AllianceCall::kingdom, kingdomId) != nullptr;
    };
    if (world.reached.allAlliances) {
        for (const Alliance& alliance : world.allianceBook.alliances)
            if (holds(alliance))
                alliances.push_back(&alliance);
        return alliances;
    }
    const auto add = [&](Id id) {
        const Alliance* alliance = findAlliance(world, id);
        if (alliance && holds(*alliance) && std::ranges::find(alliances, alliance) == alliances.end())
            alliances.push_back(alliance);
    };
    // What the command under way reached, it may have changed since the index last saw it.
    std::ranges::for_each(world.reached.alliances, add);
    const AllianceIndex::Calls& indexed = indexedAlliances(world).*calls;
    if (const auto holding = indexed.holding.find(kingdomId); holding != indexed.holding.end())
        std::ranges::for_each(holding->second, add);
    return alliances;
}

} // namespace

std::vector<const Alliance*> waitingListsHolding(const World& world, Id kingdomId) {
    return listsHolding(world, kingdomId, &Alliance::applicants, &AllianceIndex::applications);
}

std::vector<const Alliance*> alliancesInviting(const World& world, Id kingdomId) {
    return listsHolding(world, kingdomId, &Alliance::invitations, &AllianceIndex::invitations);
}

Id allianceIdOf(const World& world, Id kingdomId) {
    const Alliance* alliance = allianceOf(world, kingdomId);
    return alliance ? alliance->id : kNoAlliance;
}

const AllianceMember* memberOf(const Alliance& alliance, Id kingdomId) {
    for (const AllianceMember& member : alliance.members)
        if (member.kingdom == kingdomId)
            return &member;
    return nullptr;
}

// One kept from before its founder was noted tells by its id: the seeded ones have ids of their own.
bool isPlayersAlliance(const Alliance& alliance) {
    return alliance.founder != 0 || !isSeededAllianceId(alliance.id);
}

// A rivals' alliance is led by a rival from its seeding on, and nothing hands it to another.
void noteOlderFounders(World& world) {
    for (Alliance& alliance : world.allianceBook.alliances)
        if (alliance.founder == 0 && isSeededAllianceId(alliance.id))
            if (const auto leader = placeOf(world, alliance.leader); leader && leader->account >= 0)
                alliance.founder = alliance.leader;
}

bool isFull(const Tables& tables, const Alliance& alliance) {
    return std::ssize(alliance.members) >= tables.setting(setting::AllianceMemberLimit);
}

namespace {

Time rejoinWait(const Tables& tables) {
    constexpr Time kHour = 3600;
    return Time{tables.setting(setting::RejoinWaitHours)} * kHour;
}

} // namespace

bool waitsAfterLeaving(const Tables& tables, const Kingdom& kingdom, Time now) {
    return kingdom.leftAlliance != 0 && now < kingdom.leftAlliance + rejoinWait(tables);
}

void noteLeaving(Kingdom& kingdom, Time at) {
    kingdom.leftAlliance = std::max(kingdom.leftAlliance, at);
}

void takeOverLeavings(World& world) {
    for (const AllianceLeaving& left : world.allianceBook.leavings)
        if (Kingdom* kingdom = findKingdom(world, left.kingdom))
            noteLeaving(*kingdom, left.at);
    world.allianceBook.leavings.clear();
}

bool inOneAlliance(const World& world, const Kingdom& one, const Kingdom& other) {
    const Alliance* alliance = allianceOf(world, one.id);
    return alliance && one.id != other.id && memberOf(*alliance, other.id);
}

namespace {

// The sum of the members' medals, in 64 bits: a few members near the largest count would pass it.
std::int64_t medalsOf(const World& world, const Alliance& alliance) {
    ++world.rankings.alliancesSummed;
    std::int64_t points = 0;
    for (const AllianceMember& member : alliance.members)
        if (const Kingdom* kingdom = findKingdom(world, member.kingdom))
            points += kingdom->warMedals;
    return points;
}

using Standing = Rankings::AllianceStanding;

// Past so many alliances to move, one sort of their zones costs less than moving each in its zone's order.
constexpr std::size_t kMostMovedOneByOne = 64;

std::vector<Standing>::iterator placeIn(std::vector<Standing>& order, const Standing& standing) {
    return std::lower_bound(order.begin(), order.end(), standing);
}

// False where the order did not hold it as ranked.
bool unplace(Rankings& rankings, const Rankings::RankedAlliance& ranked) {
    std::vector<Standing>& order = rankings.allianceOrders[ranked.zone];
    const auto at = placeIn(order, ranked.standing);
    if (at == order.end() || at->id != ranked.standing.id)
        return false;
    order.erase(at);
    return true;
}

// Sums the alliance's points and notes its members; the order takes it in once placed.
Standing rankOne(const World& world, Rankings& rankings, const Alliance& alliance) {
    std::vector<Id>& members = rankings.membersRanked[alliance.id];
    for (const AllianceMember& member : alliance.members) {
        members.push_back(member.kingdom);
        rankings.allianceOfMember[member.kingdom] = alliance.id;
    }
    const Standing standing{medalsOf(world, alliance), alliance.founded, alliance.id};
    rankings.allianceStandings[alliance.id] = {standing, alliance.zone};
    return standing;
}

// An alliance summed again whose standing moved: where it stood, if it was ranked, and where it stands now, if it is
// still in the world.
struct Moved {
    std::optional<Rankings::RankedAlliance> before;
    std::optional<Rankings::RankedAlliance> after;
};

// Whether what was noted of the alliance's members is its members as they stand, each of them noted as of it.
bool notedAsTheyStand(const Rankings& rankings, const Alliance& alliance) {
    const auto noted = rankings.membersRanked.find(alliance.id);
    if (noted == rankings.membersRanked.end() || noted->second.size() != alliance.members.size())
        return false;
    for (std::size_t n = 0; n < alliance.members.size(); ++n) {
        const Id kingdom = alliance.members[n].kingdom;
        const auto member = rankings.allianceOfMember.find(kingdom);
        if (noted->second[n] != kingdom || member == rankings.allianceOfMember.end() || member->second != alliance.id)
            return false;
    }
    return true;
}

// The alliance is summed again; none where its standing did not move.
std::optional<Moved> rankAgain(const World& world, Rankings& rankings, Id id) {
    Moved moved;
    const Alliance* alliance = findAlliance(world, id);
    const auto held = rankings.allianceStandings.find(id);
    if (held != rankings.allianceStandings.end())
        moved.before = held->second;
    if (alliance && held != rankings.allianceStandings.end() && notedAsTheyStand(rankings, *alliance)) {
        // Its members are noted as they stand: only its points are summed again.
        held->second = {{medalsOf(world, *alliance), alliance->founded, alliance->id}, alliance->zone};
        moved.after = held->second;
    } else {
        if (held != rankings.allianceStandings.end())
            rankings.allianceStandings.erase(held);
        forgetNotedMembers(rankings.membersRanked, rankings.allianceOfMember, id);
        if (alliance)
            moved.after = Rankings::RankedAlliance{rankOne(world, rankings, *alliance), alliance->zone};
    }
    const auto& [before, after] = moved;
    if (!before && !after)
        return std::nullopt;
    if (before && after && before->zone == after->zone && before->standing.points == after->standing.points &&
        before->standing.founded == after->standing.founded)
        return std::nullopt;
    return moved;
}

// Within its zone's order, from where it stood to where it stands: only the standings between the two places shift,
// by one, where taking it out and putting it in again would shift all those after either place.
bool moveWithinItsZone(Rankings& rankings, const Rankings::RankedAlliance& before, const Standing& after) {
    std::vector<Standing>& order = rankings.allianceOrders[before.zone];
    const auto at = placeIn(order, before.standing);
    if (at == order.end() || at->id != before.standing.id)
        return false;
    if (at + 1 != order.end() && *(at + 1) < after) {
        const auto to = std::lower_bound(at + 1, order.end(), after);
        std::rotate(at, at + 1, to);
        *(to - 1) = after;
    } else {
        const auto to = std::lower_bound(order.begin(), at, after);
        std::rotate(to, at, at + 1);
        *to = after;
    }
    ++rankings.alliancesPlaced;
    return true;
}

// False where the order did not hold it as ranked, and is to be ranked anew.
bool moveOne(Rankings& rankings, const Moved& moved) {
    if (moved.before && moved.after && moved.before->zone == moved.after->zone)
        return moveWithinItsZone(rankings, *moved.before, moved.after->standing);
    if (moved.before && !unplace(rankings, *moved.before))
        return false;
    if (moved.after) {
        std::vector<Standing>& order = rankings.allianceOrders[moved.after->zone];
        order.insert(placeIn(order, moved.after->standing), moved.after->standing);
        ++rankings.alliancesPlaced;
    }
    return true;
}

// Many moved at once: the orders of the zones they stood or stand in are sorted again from the standings kept.
void sortAgain(Rankings& rankings, const std::vector<Moved>& moves) {
    std::set<int> zones;
    for (const Moved& moved : moves)
        for (const auto& ranked : {moved.before, moved.after})
            if (ranked)
                zones.insert(ranked->zone);
    for (const int zone : zones)
        rankings.allianceOrders[zone].clear();
    // By the pair's second rather than a structured binding, over which clang-tidy 16's check of optional values
    // crashes.
    for (const auto& standing : rankings.allianceStandings) {
        const Rankings::RankedAlliance& ranked = standing.second;
        if (zones.contains(ranked.zone))
            rankings.allianceOrders[ranked.zone].push_back(ranked.standing);
    }
    for (const int zone : zones) {
        std::vector<Standing>& order = rankings.allianceOrders[zone];
        std::sort(order.begin(), order.end());
        rankings.alliancesPlaced += order.size();
    }
}

void markRanked(Rankings& rankings) {
    rankings.alliancesRankedAt = rankings.changes;
    // Let go, not cleared, so that the table grown for many changes is not wiped again at each ranking.
    rankings.alliancesChanged = std::unordered_set<Id>();
    rankings.membersChanged = std::unordered_set<Id>();
    rankings.alliancesChangedAll = false;
}

// Every alliance's place, ranked from the world as it is: only the alliances that were written, or whose members
// were, are summed again, and only those whose standing moved are moved in their zone's order; a change that moved
// no standing moves nothing.
void rankAlliances(const World& world, Rankings& rankings) {
    if (!rankings.alliancesChangedAll) {
        // Made from the changes alone: a copy of the set would copy its table too, which keeps the size it grew to
        // when most alliances changed at once.
        std::unordered_set<Id> affected(rankings.alliancesChanged.begin(), rankings.alliancesChanged.end());
        for (const Id kingdom : rankings.membersChanged)
            if (const auto member = rankings.allianceOfMember.find(kingdom); member != rankings.allianceOfMember.end())
                affected.insert(member->second);
        std::vector<Moved> moves;
        for (const Id id : affected)
            if (std::optional<Moved> moved = rankAgain(world, rankings, id))
                moves.push_back(*moved);
        bool held = true;
        if (moves.size() <= kMostMovedOneByOne)
            held = std::ranges::all_of(moves, [&](const Moved& moved) { return moveOne(rankings, moved); });
        else
            sortAgain(rankings, moves);
        if (held && rankings.allianceStandings.size() == world.allianceBook.alliances.size())
            return markRanked(rankings);
    }
    rankings.allianceStandings.clear();
    rankings.allianceOfMember.clear();
    rankings.membersRanked.clear();
    rankings.allianceOrders.clear();
    for (const Alliance& alliance : world.allianceBook.alliances)
        rankings.allianceOrders[alliance.zone].push_back(rankOne(world, rankings, alliance));
    for (auto& [zone, order] : rankings.allianceOrders)
        std::sort(order.begin(), order.end());
    rankings.alliancesPlaced += world.allianceBook.alliances.size();
    markRanked(rankings);
}

// The ranking as kept for the world's last change; a command's own changes are counted once it is kept.
const Rankings& currentRankings(const World& world) {
    Rankings& rankings = world.rankings;
    if (rankings.alliancesRankedAt != rankings.changes)
        rankAlliances(world, rankings);
    return rankings;
}

// Whether the alliance stands where the ranking put it: the same points among as many alliances.
bool standsAsRanked(const World& world, const Rankings& rankings, const Alliance& alliance) {
    const auto ranked = rankings.allianceStandings.find(alliance.id);
    return rankings.allianceStandings.size() == world.allianceBook.alliances.size() &&
           ranked != rankings.allianceStandings.end() && ranked->second.standing.points == medalsOf(world, alliance);
}

int keptRank(const Rankings& rankings, Id alliance) {
    const auto ranked = rankings.allianceStandings.find(alliance);
    if (ranked == rankings.allianceStandings.end())
        return 0;
    const auto order = rankings.allianceOrders.find(ranked->second.zone);
    if (order == rankings.allianceOrders.end())
        return 0;
    const auto at = std::lower_bound(order->second.begin(), order->second.end(), ranked->second.standing);
    return at != order->second.end() && at->id == alliance ? static_cast<int>(at - order->second.begin()) + 1 : 0;
}

} // namespace

int pointsOf(const World& world, const Alliance& alliance) {
    return static_cast<int>(std::clamp<std::int64_t>(medalsOf(world, alliance), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int rankOf(const World& world, const Alliance& alliance) {
    // One that the command under way founded, which no commit has shown, is taken in alone with the changes kept.
    if (Rankings& kept = world.rankings; !kept.alliancesChangedAll && !kept.allianceStandings.contains(alliance.id))
        kept.alliancesChanged.insert(alliance.id);
    const Rankings* rankings = &currentRankings(world);
    // A command that changed the alliance, its members or their medals answers with its new place.
    if (!standsAsRanked(world, *rankings, alliance)) {
        Rankings& again = world.rankings;
        // By the command under way, which no commit has shown.
        if (!again.alliancesChangedAll)
            again.alliancesChanged.insert(alliance.id);
        rankAlliances(world, again);
        rankings = &again;
    }
    return keptRank(*rankings, alliance.id);
}

int keptRankOf(const World& world, Id alliance) {
    return keptRank(currentRankings(world), alliance);
}

void rankAllianceChanges(const World& world) {
    currentRankings(world);
}

void indexAllianceChanges(const World& world) {
    indexedAlliances(world);
}

std::size_t rankedCount(const World& world, int zone) {
    const Rankings& rankings = currentRankings(world);
    const auto order = rankings.allianceOrders.find(zone);
    return order == rankings.allianceOrders.end() ? 0 : order->second.size();
}

std::vector<RankedAlliance> alliancesHolding(const World& world, int zone, std::string_view part) {
    AllianceIndex& index = indexedAlliances(world);
    if (!index.namePartsMade) {
        std::vector<NameParts<Id>::Record> named;
        named.reserve(world.allianceBook.alliances.size());
        for (const Alliance& alliance : world.allianceBook.alliances)
            named.push_back({alliance.id, alliance.zone, alliance.name});
        index.nameParts.makeFrom(named);
        index.namePartsMade = true;
    }
    // Taken first, as the ranking made for the ranks may take in what changed.
    std::vector<Id> holding;
    index.nameParts.forEachHolding(zone, part, [&](Id id) {
        holding.push_back(id);
        return true;
    });
    std::vector<RankedAlliance> found;
    const std::string wanted = NameParts<Id>::folded(part);
    for (const Id id : holding) {
        // As the alliance stands, and only one that the zone's ranking holds.
        const Alliance* alliance = findAlliance(world, id);
        if (alliance && alliance->zone == zone &&
            NameParts<Id>::folded(alliance->name).find(wanted) != std::string::npos)
            if (const int rank = keptRankOf(world, id); rank > 0)
                found.push_back({alliance, rank});
    }
    std::ranges::sort(found, {}, &RankedAlliance::rank);
    return found;
}

std::vector<const Alliance*> rankedAlliances(const World& world, int zone, std::size_t from, std::size_t count) {
    const Rankings& rankings = currentRankings(world);
    const auto order = rankings.allianceOrders.find(zone);
    std::vector<const Alliance*> alliances;
    if (order == rankings.allianceOrders.end())
        return alliances;
    for (std::size_t at = from; at < order->second.size() && alliances.size() < count; ++at)
        if (const Alliance* alliance = findAlliance(world, order->second[at].id); alliance && alliance->zone == zone)
            alliances.push_back(alliance);
    return alliances;
}

} // namespace realm
