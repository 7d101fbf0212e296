// The alliances: finding one, founding one, applying, joining and leaving, the member lists, and what the leader and
// the managers decide about the members. Every right, price and limit is the realm's own.
#include "realm/world/Alliances.h"
#include "realm/Call.h"
#include "realm/rules/AllyBoxes.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/TypedText.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Rivals.h"

#include <algorithm>

namespace realm {

namespace {

enum AllianceSetting {
    kMaxNameBytes = 62,
    kMinNameBytes = 65,
    kListPageSize = 71,
    kCreationGold = 108,
};

int setting(const Call& call, AllianceSetting which) {
    return call.tables.setting(which);
}

Alliance& allianceOfZone(const Call& call, const Kingdom& kingdom, Id allianceId, int refusal) {
    Alliance* alliance = findAlliance(call.realm.world, allianceId);
    if (!alliance || alliance->zone != kingdom.zone)
        throw Refusal{refusal};
    return *alliance;
}

bool waitsAfterLeaving(const Call& call, const Kingdom& kingdom) {
    return waitsAfterLeaving(call.tables, kingdom, call.now);
}

void admit(const Call& call, Alliance& alliance, Id kingdomId) {
    forgetCalls(call.realm.world, call.tables, kingdomId, call.now);
    alliance.members.push_back({.kingdom = kingdomId, .joined = call.now});
}

// The caller's alliance, which parameter 1 must name, and the caller's place in it.
struct Standing {
    Kingdom& kingdom;
    Alliance& alliance;
    AllianceMember& member;

    bool leads() const { return alliance.leader == kingdom.id; }
};

Standing standingOf(const Call& call, int notAMember) {
    Kingdom& kingdom = call.namedKingdom();
    Alliance* alliance = allianceOf(call.realm.world, kingdom.id);
    if (!alliance || alliance->id != call.params.getLong(1))
        throw Refusal{notAMember};
    return {kingdom, *alliance, *findBy(alliance->members, &AllianceMember::kingdom, kingdom.id)};
}

// --- Finding and looking ---

SFSDataWrapper allianceList(const Call& call) {
    AlliancePage page = alliancePage(call, kListPageSize);
    return bodyOf(Int(page.ranked), std::move(page.rows));
}

// Parameters: the kingdom, a part of the name, 0. The part is bounded as a name is.
SFSDataWrapper allianceSearch(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const std::string part = cleanedText(call.params.getUtfString(1));
    require(std::ssize(part) >= setting(call, kMinNameBytes) && std::ssize(part) <= setting(call, kMaxNameBytes));
    SFSArray rows;
    for (const auto& [alliance, rank] : alliancesHolding(call.realm.world, kingdom.zone, part))
        rows.add(allianceRow(call.realm.world, *alliance, rank));
    return bodyOf(std::move(rows));
}

// An alliance of the zone with its leader, and the caller's row in it when the caller is a member. An alliance that is
// gone answers with no detail.
SFSDataWrapper allianceDetail(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const Alliance* alliance = findAlliance(call.realm.world, call.params.getLong(1));
    if (!alliance || alliance->zone != kingdom.zone)
        return bodyOf(Null(), Null());
    const AllianceMember* own = memberOf(*alliance, kingdom.id);
    return bodyOf(allianceDetailRow(call.realm.world, *alliance),
                  own ? SFSDataWrapper(memberRow(call.realm.world, *alliance, *own, call.now)) : Null());
}

// Any alliance of the zone shows its members, as its time has brought them; one that is gone, or of another zone,
// shows none and is left as it is.
SFSDataWrapper memberList(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const Id allianceId = call.params.getLong(1);
    const Alliance* alliance = findAlliance(std::as_const(call.realm.world), allianceId);
    if (!alliance || alliance->zone != kingdom.zone)
        return bodyOf(SFSArray{});
    passAllianceTime(call.realm.place(), allianceId, call.now);
    alliance = findAlliance(std::as_const(call.realm.world), allianceId);
    return bodyOf(alliance ? memberRows(call.realm.world, *alliance, call.now) : SFSArray{});
}

// One member of the caller's own alliance, with its cities and what the caller may give it.
SFSDataWrapper oneMember(const Call& call) {
    const Standing standing = standingOf(call, kGeneralError);
    const AllianceMember* member = memberOf(standing.alliance, call.params.getLong(2));
    require(member != nullptr);
    const Kingdom* kingdom = findKingdom(call.realm.world, member->kingdom);
    require(kingdom != nullptr);

    const auto city = [&](const City& one) { return listedCityRow(*kingdom, one); };
    const auto helps = [](const City& one) { return SFSArray{Long(one.id), Int(0)}; }; // no help is asked for
    const int statue = statueBoxes(call.tables);
    const int room = std::max(0, statue - static_cast<int>(kingdom->presents.size()));
    return bodyOf(listedCountryRow(call.realm.world, *kingdom), rowsOf(kingdom->cities, city), presentRows(*kingdom),
                  receivedRows(*kingdom), Int(officeLevel(*kingdom)), Int(standing.kingdom.traps.given),
                  rowsOf(kingdom->cities, helps), Int(room));
}

// --- Membership ---

// Every application waits on the alliance's waiting list for its managers, who answer it in their own time: the game
// tells the applicant that the application has gone, and learns of a membership when it next asks for it. A kingdom
// waits on a few lists at once, so that a few cannot fill every list of the zone; and a full list still takes one that
// waits on no other, which waits its turn behind those shown. The turns go by who applied first, never by who asks at
// the second a place comes free, so that however many accounts fill a list or churn it, a kingdom that applied stays on
// it until it is answered and is shown as soon as behind one account; many only share the places among more, each its
// share of the time. One that a manager rejected waits a while before it applies to that alliance again; what the
// alliance keeps of them goes with their wait. Only so many wait their turn, which bounds how short a share grows: past
// that a newcomer takes the place of the one that gave way longest ago, which has had its time shown and waits as a
// rejected one does, and if none has given way the list is full.
SFSDataWrapper apply(const Call& call) {
    enum Error { kNoSuchAlliance = 2, kAlreadyMember = 3, kFull = 4, kNoMoreApplications = 5 };
    const Kingdom& kingdom = call.namedKingdom();
    Alliance& alliance = allianceOfZone(call, kingdom, call.params.getLong(1), kNoSuchAlliance);
    require(allianceOf(call.realm.world, kingdom.id) == nullptr, kAlreadyMember);
    require(!isFull(call.tables, alliance), kFull);
    // None of the game's words for a refused application says that the applicant must wait after leaving: the
    // general error, rather than one that tells of a full waiting list.
    require(!waitsAfterLeaving(call, kingdom));
    const bool applied = findBy(alliance.applicants, &AllianceCall::kingdom, kingdom.id) != nullptr;
    require(!applied, kNoMoreApplications);
    const int waitsOn = waitingListsOf(call.realm.world, kingdom.id);
    // None says either that the applicant waits on as many lists as it may: the general error again.
    require(waitsOn < call.tables["R_Application"].find({})["lists"]);
    require(!turnedAwayLately(call.tables, alliance, kingdom.id, call.now), kNoMoreApplications);
    passWaitingListTime(call.realm.world, call.tables, alliance.id, call.now);
    const int places = call.tables.setting(setting::AllianceWaitingList);
    const bool full = std::ssize(alliance.applicants) >= places;
    require(!full || (waitsOn == 0 && places > 0 && makeRoomInTurn(call.tables, alliance, call.now)),
            kNoMoreApplications);
    alliance.applicants.push_back({.kingdom = kingdom.id, .at = call.now, .waitsItsTurn = full});
    // The longest shown may have stood its time already.
    passWaitingListTime(call.realm.world, call.tables, alliance.id, call.now);
    return bodyOf(SFSArray{});
}

// Accepting an invitation, which the alliance must have sent.
SFSDataWrapper join(const Call& call) {
    enum Error { kNoSuchAlliance = 2, kAlreadyMember = 3, kFull = 4, kLeftTooRecently = 5 };
    const Kingdom& kingdom = call.namedKingdom();
    Alliance& alliance = allianceOfZone(call, kingdom, call.params.getLong(1), kNoSuchAlliance);
    require(allianceOf(call.realm.world, kingdom.id) == nullptr, kAlreadyMember);
    require(findBy(alliance.invitations, &AllianceCall::kingdom, kingdom.id) != nullptr, kNoSuchAlliance);
    require(!isFull(call.tables, alliance), kFull);
    require(!waitsAfterLeaving(call, kingdom), kLeftTooRecently);
    admit(call, alliance, kingdom.id);
    return bodyOf(allianceRow(call.realm.world, alliance));
}

// Parameters: the kingdom, the name, the description. The gold comes from the city that the game had chosen.
SFSDataWrapper create(const Call& call) {
    enum Error { kNameTaken = 2, kAlreadyMember = 3, kShortOfGold = 4, kForbiddenName = 5 };
    Kingdom& kingdom = call.namedKingdom();
    // No wait after leaving, which is for joining another's alliance: a kingdom takes one share of one alliance's
    // competition prize, however often it founds.
    require(allianceOf(call.realm.world, kingdom.id) == nullptr, kAlreadyMember);

    constexpr int kCityInContext = 3;
    const Id cityId = call.context.size() > kCityInContext ? call.context.getLong(kCityInContext) : -1;
    City* city =
        cityId == -1 && !kingdom.cities.empty() ? &kingdom.cities.front() : findBy(kingdom.cities, &City::id, cityId);
    require(city != nullptr);
    const int price = setting(call, kCreationGold);
    require(city->resources[resource::Gold] >= price, kShortOfGold);

    const std::string name = cleanedText(call.params.getUtfString(1));
    require(std::ssize(name) >= setting(call, kMinNameBytes) && std::ssize(name) <= setting(call, kMaxNameBytes) &&
                isPlainText(name),
            kForbiddenName);
    require(!allianceNameTaken(call.realm.world, name), kNameTaken);
    const std::string description = cleanedText(call.params.getUtfString(2));
    require(std::ssize(description) <= call.tables.setting(setting::AllianceDescriptionBytes) &&
            isPlainText(description));

    city->resources[resource::Gold] -= price;
    forgetCalls(call.realm.world, call.tables, kingdom.id, call.now);
    Alliance& alliance = call.realm.world.allianceBook.alliances.emplace_back(Alliance{
        .id = call.realm.world.newId(),
        .zone = kingdom.zone,
        .name = name,
        .description = description,
        .leader = kingdom.id,
        .founder = kingdom.id,
        .founded = call.now,
        .members = {{.kingdom = kingdom.id, .manager = true, .joined = call.now}},
        .stirredUntil = call.now,
    });
    // Reached, so that a refusal tells the indexes and the ranking that it went again.
    call.realm.world.reachAlliance(&alliance);
    return bodyOf(allianceRow(call.realm.world, alliance), resourceRows(*city));
}

// A leader leaves last: with members left, the alliance must be handed on first; alone, the alliance ends.
SFSDataWrapper leave(const Call& call) {
    enum Error { kNotAMember = 2, kLeaderMustHandOver = 3 };
    const Standing standing = standingOf(call, kNotAMember);
    World& world = call.realm.world;
    if (standing.leads()) {
        require(standing.alliance.members.size() == 1, kLeaderMustHandOver);
        endAlliance(world, standing.alliance.id);
    } else {
        std::erase_if(standing.alliance.members,
                      [&](const AllianceMember& member) { return member.kingdom == standing.kingdom.id; });
    }
    noteLeaving(standing.kingdom, call.now);
    return bodyOf(SFSArray{});
}

// --- What the leader and the managers decide ---

enum AdminError { kNoRight = 2, kNotThere = 3 };

// The member of parameter 2, other than the caller.
AllianceMember& otherMember(const Standing& standing, const Call& call) {
    AllianceMember* member = findBy(standing.alliance.members, &AllianceMember::kingdom, call.params.getLong(2));
    if (!member || member->kingdom == standing.kingdom.id)
        throw Refusal{kNotThere};
    return *member;
}

// The leader promotes and demotes anyone; a manager only promotes a plain member. Parameter 3 is the member's
// standing as the game saw it.
SFSDataWrapper setManager(const Call& call) {
    const Standing standing = standingOf(call, kNoRight);
    require(standing.member.manager, kNoRight);
    AllianceMember& member = otherMember(standing, call);
    require(member.kingdom != standing.alliance.leader, kNoRight);
    const bool wasManager = call.params.getInt(3) != 0;
    require(wasManager == member.manager, kNotThere);
    require(standing.leads() || !member.manager, kNoRight);
    member.manager = !member.manager;
    return bodyOf(memberRow(call.realm.world, standing.alliance, member, call.now));
}

// The leader expels anyone; a manager only a plain member.
SFSDataWrapper expel(const Call& call) {
    const Standing standing = standingOf(call, kNoRight);
    require(standing.member.manager, kNoRight);
    const AllianceMember& member = otherMember(standing, call);
    require(standing.leads() || !member.manager, kNoRight);
    const Id gone = member.kingdom;
    std::erase_if(standing.alliance.members, [&](const AllianceMember& one) { return one.kingdom == gone; });
    return bodyOf(SFSArray{});
}

// Only the leader hands the alliance on, to a member, who manages it from then on. A players' alliance stays in a
// player's hands: a rival member does not take it, or one account could found alliance after alliance, hand each to
// its rivals and lock the zone's rivals away for good. None of the game's words tells of that: the general error.
SFSDataWrapper handOver(const Call& call) {
    const Standing standing = standingOf(call, kNoRight);
    require(standing.leads(), kNoRight);
    AllianceMember& heir = otherMember(standing, call);
    require(!isPlayersAlliance(standing.alliance) || !isRival(call.realm.world, heir.kingdom));
    heir.manager = true;
    standing.alliance.leader = heir.kingdom;
    return bodyOf(memberRow(call.realm.world, standing.alliance, heir, call.now));
}

// --- The kingdom's own membership ---

// The caller's membership, with its alliance's detail. When the game believes it is in another alliance than the
// true one, the refusal still tells of the true membership; but a membership that the time gone by has just brought
// (managers who took the caller in) is told whole, since a refusal would take it back.
SFSDataWrapper ownAlliance(const Call& call) {
    enum Error { kOtherAlliance = 1 };
    Kingdom& kingdom = call.namedKingdom();
    const World& world = call.realm.world;
    const Id before = allianceIdOf(world, kingdom.id);
    if (const Alliance* own = allianceOf(world, kingdom.id))
        passAllianceTime(call.realm.place(), own->id, call.now);
    else
        answerApplicant(call.realm.place(), kingdom.id, call.now);
    const Alliance* alliance = allianceOf(world, kingdom.id);
    if (!alliance) {
        inviteTheUnallied(call.realm.place(), kingdom, call.now);
        return bodyOf(Null(), Null());
    }
    const SFSArray membership = ownMembershipRow(*alliance, *memberOf(*alliance, kingdom.id));
    if (call.params.getLong(1) != alliance->id && alliance->id == before)
        throw Refusal{kOtherAlliance, bodyOf(membership, Null())};
    return bodyOf(membership, allianceDetailRow(call.realm.world, *alliance));
}

constexpr Command kCommands[] = {
    {"guild.info.list", allianceList},
    {"guild.info.list2", allianceSearch},
    {"guild.info.detail", allianceDetail},
    {"guild.info.member", memberList},
    {"guild.info.member2", oneMember},
    {"guild.apply", apply},
    {"guild.join", join},
    {"guild.create", create},
    {"guild.leave", leave},
    {"guild.admin.manager", setManager},
    {"guild.admin.expel", expel},
    {"guild.admin.owner", handOver},
    {"country.info.guild", ownAlliance},
};

} // namespace

Commands allianceCommands() {
    return kCommands;
}

} // namespace realm
