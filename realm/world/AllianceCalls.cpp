#include "realm/world/AllianceCalls.h"

#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"
#include "realm/world/Place.h"
#include "realm/world/Rivals.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <unordered_set>

namespace realm {

namespace {

constexpr int kAllianceOffice = 18;
constexpr int kRivalApplicants = 3;
// The rivals come and go in hours; a player's alliance that was left alone for long catches up on two days at most.
constexpr Time kStirSeconds = 3600;
constexpr int kMostStirs = 48;
// Of six draws an hour: one rival member leaves, two unallied rivals apply, the others do nothing.
constexpr int kStirSides = 6;
constexpr int kLeaveDraw = 1;
constexpr int kLastApplyDraw = 3;

bool hasOffice(const Kingdom& kingdom) {
    for (const City& city : kingdom.cities)
        for (const Building& building : city.buildings)
            if (building.type == kAllianceOffice && building.level >= 1)
                return true;
    return false;
}

// The draw behind a rival's answer to the kingdom: drawn with the key once, and kept with the kingdom from then on, so
// that neither a new key after a restart nor asking again draws another.
std::uint64_t keptAnswer(const Place& place, DrawKind kind, Id kingdomId, Id about) {
    World& world = place.world;
    const auto sameAnswer = [&](const KeptAnswer& answer) {
        return answer.kind == static_cast<int>(kind) && answer.about == about;
    };
    const Kingdom* seen = findKingdom(std::as_const(world), kingdomId);
    if (seen)
        if (const auto kept = std::ranges::find_if(seen->rivalsAnswers, sameAnswer); kept != seen->rivalsAnswers.end())
            return kept->drawn;
    const std::uint64_t drawn = place.drawKey.draw(kind, kingdomId, about);
    if (seen)
        findKingdom(world, kingdomId)
            ->rivalsAnswers.push_back({.kind = static_cast<int>(kind), .about = about, .drawn = drawn});
    return drawn;
}

bool invites(const Alliance& alliance, Id kingdomId) {
    return std::ranges::find(alliance.invitations, kingdomId, &AllianceCall::kingdom) != alliance.invitations.end();
}

bool applied(const Alliance& alliance, Id kingdomId) {
    return std::ranges::find(alliance.applicants, kingdomId, &AllianceCall::kingdom) != alliance.applicants.end();
}

std::string withAllianceName(std::string text, std::string_view name) {
    constexpr std::string_view kToken = "%s";
    for (std::size_t at = text.find(kToken); at != std::string::npos; at = text.find(kToken, at + name.size()))
        text.replace(at, kToken.size(), name);
    return text;
}

// The answer to one application or invitation, and when it comes.
struct Answer {
    content::Record row;
    Time at = 0;
};

// One of a table's answers by their chances, each row with its least and most seconds after the call; drawn from the
// draw given, so that asking again later does not change it. Only the rows that accept when none refuses.
std::optional<Answer> drawAnswer(const Tables& tables, std::string_view table, std::uint64_t seed, Time calledAt,
                                 bool onlyAcceptance) {
    const auto chanceOf = [&](const content::Record& row) {
        return onlyAcceptance && row["accepted"] == 0 ? 0 : std::max(0, static_cast<int>(row["chance"]));
    };
    const auto rows = tables[table].records();
    int total = 0;
    for (const content::Record& row : rows)
        total += chanceOf(row);
    if (total == 0)
        return std::nullopt;
    Dice dice(seed);
    int draw = dice.between(1, total);
    for (const content::Record& row : rows) {
        draw -= chanceOf(row);
        if (draw <= 0)
            return Answer{row, calledAt + dice.between(row["after"], row["afterMost"])};
    }
    return std::nullopt;
}

// Drawn for the applicant and the alliance, and kept with the applicant: it hears the same again when it applies
// again. An alliance that admits freely takes whoever applied; the others draw among all the answers.
std::optional<Answer> answerTo(const Place& place, const Alliance& alliance, const AllianceCall& call) {
    return drawAnswer(place.tables, "R_AllianceAnswer",
                      keptAnswer(place, DrawKind::ApplicationAnswer, call.kingdom, alliance.id), call.at,
                      alliance.admitsFreely);
}

// A rival's answer to a players' alliance that invites it, drawn for the rival alone and kept with it: not for the
// alliance's founder, its leader or the manager who asks, each of whom a player chooses, as it does the accounts it
// founds from. So the rival answers every players' alliance the same however often it is asked, and one that declined
// declines them all, so that no number of founders brings in more rivals than one.
std::optional<Answer> invitationAnswer(const Place& place, const AllianceCall& call) {
    constexpr Id kAnyPlayersAlliance = 0;
    return drawAnswer(place.tables, "R_InvitationAnswer",
                      keptAnswer(place, DrawKind::InvitationAnswer, call.kingdom, kAnyPlayersAlliance), call.at, false);
}

// The rivals' alliances answer whoever applied, those that admit freely as well.
bool answersApplicants(const Alliance& alliance) {
    return !isPlayersAlliance(alliance);
}

// The rivals' alliances of the zone that go looking for members: those that choose whom they take, while they have
// room; by id, the order in which they were founded, and never by where their records lie, which differs from one
// run to the next and would steer the draw among them. Each is led by a rival of the zone, a member of it, so they are
// found from the zone's rivals rather than by a walk through every alliance, which an unallied ruler's every read of
// its alliance screen would cost once those alliances are full.
std::vector<const Alliance*> lookingForMembers(const World& world, const Tables& tables, int zone) {
    std::vector<const Alliance*> hosts;
    for (const Kingdom& rival : world.rivals) {
        if (rival.zone != zone)
            continue;
        const Alliance* alliance = allianceOf(world, rival.id);
        if (alliance && alliance->leader == rival.id && alliance->zone == zone && !isPlayersAlliance(*alliance) &&
            !alliance->admitsFreely && !isFull(tables, *alliance) && isRival(world, rival.id))
            hosts.push_back(alliance);
    }
    std::ranges::sort(hosts, {}, &Alliance::id);
    return hosts;
}

// The zone's rivals that are members of an alliance.
std::unordered_set<Id> alliedRivals(const World& world, int zone) {
    std::unordered_set<Id> allied;
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == zone && allianceOf(world, rival.id))
            allied.insert(rival.id);
    return allied;
}

// Who an hour may move at a player's alliance: one of its rival members may leave it, and, while its waiting list has
// room, one of the zone's unallied rivals that is not on the list may apply, unless it waits after leaving an
// alliance or after the alliance turned it away. An hour in which neither can come to pass is not drawn, since its
// draw would change nothing.
class Stir {
public:
    Stir(World& world, const Tables& tables, Alliance& alliance)
        : world_(world), tables_(tables), alliance_(alliance), listSize_(tables.setting(setting::AllianceWaitingList)) {
        for (const AllianceMember& member : alliance.members)
            if (member.kingdom != alliance.leader && isRival(world, member.kingdom))
                leavers_.push_back(member.kingdom);
        noteALeaderAlone();
    }

    bool mayChangeAnything(Time at) {
        return !leavers_.empty() || (hasRoom() && std::ranges::any_of(unallied(), [&](const Kingdom* rival) {
                                         return mayApply(*rival, at);
                                     }));
    }

    // The rival members, in the order they joined: not the leader, unless a rival leads and stands alone.
    const std::vector<Id>& leavers() const { return leavers_; }
    // Those who may apply at the hour, by id.
    std::vector<Id> applicantsAt(Time at) {
        std::vector<Id> applicants;
        if (hasRoom())
            for (const Kingdom* rival : unallied())
                if (mayApply(*rival, at))
                    applicants.push_back(rival->id);
        return applicants;
    }

    void leaves(Id gone, Time at) {
        std::erase_if(alliance_.members, [&](const AllianceMember& member) { return member.kingdom == gone; });
        std::erase(leavers_, gone);
        noteRivalSeen(world_, gone, at);
        Kingdom* rival = findRival(world_, gone);
        if (rival)
            noteLeaving(*rival, at);
        if (unallied_ && rival && rival->zone == alliance_.zone && !applied(alliance_, gone))
            unallied_->insert(std::ranges::upper_bound(*unallied_, gone, {}, &Kingdom::id), rival);
        noteALeaderAlone();
    }
    void applies(Id applicant, Time at) {
        alliance_.applicants.push_back({.kingdom = applicant, .at = at});
        noteRivalSeen(world_, applicant, at);
        if (unallied_)
            std::erase_if(*unallied_, [&](const Kingdom* rival) { return rival->id == applicant; });
    }

private:
    // A rival leads a players' alliance only as a world saved while a rival could be handed one kept it, and only
    // while no player is a member to take the lead from it (passLeadToAPlayer). Alone, it leaves as a leader alone
    // does, and the alliance ends.
    void noteALeaderAlone() {
        if (alliance_.members.size() == 1 && alliance_.members.front().kingdom == alliance_.leader &&
            isRival(world_, alliance_.leader) && std::ranges::find(leavers_, alliance_.leader) == leavers_.end())
            leavers_.push_back(alliance_.leader);
    }
    bool hasRoom() const { return std::ssize(alliance_.applicants) < listSize_; }
    bool mayApply(const Kingdom& rival, Time at) const {
        return !waitsAfterLeaving(tables_, rival, at) && !turnedAwayLately(tables_, alliance_, rival.id, at);
    }

    // The zone's rivals in no alliance and not on the list, by id; found once, the first time they are asked for.
    const std::vector<const Kingdom*>& unallied() {
        if (!unallied_) {
            const std::unordered_set<Id> allied = alliedRivals(world_, alliance_.zone);
            unallied_.emplace();
            for (const Kingdom& rival : world_.rivals)
                if (rival.zone == alliance_.zone && !allied.contains(rival.id) && !applied(alliance_, rival.id))
                    unallied_->push_back(&rival);
            std::ranges::sort(*unallied_, {}, &Kingdom::id);
        }
        return *unallied_;
    }

    World& world_;
    const Tables& tables_;
    Alliance& alliance_;
    int listSize_ = 0;
    std::vector<Id> leavers_;
    std::optional<std::vector<const Kingdom*>> unallied_;
};

// A rival sends no commands, so one that leads a players' alliance would lead it for good, and never leave it. It came
// to lead one only in a world saved while a rival could be handed a players' alliance: the lead goes to the player
// member who joined first, who manages it from then on.
void passLeadToAPlayer(World& world, Id allianceId) {
    const Alliance* seen = findAlliance(std::as_const(world), allianceId);
    // Looked at with every pass of the alliance's time: a player's kingdom is found by the index alone.
    if (const auto leader = seen ? placeOf(world, seen->leader) : std::nullopt;
        !seen || (leader && leader->account >= 0))
        return;
    if (!isRival(world, seen->leader))
        return;
    const AllianceMember* heir = nullptr;
    for (const AllianceMember& member : seen->members)
        if (!isRival(world, member.kingdom) && findKingdom(std::as_const(world), member.kingdom) &&
            (!heir || member.joined < heir->joined))
            heir = &member;
    if (!heir)
        return;
    const Id heirId = heir->kingdom;
    Alliance& alliance = *findAlliance(world, allianceId);
    const auto taker = std::ranges::find(alliance.members, heirId, &AllianceMember::kingdom);
    taker->manager = true;
    alliance.leader = heirId;
    std::rotate(alliance.members.begin(), taker, taker + 1); // the leader first
}

// Hour by hour, an unallied rival applies to a player's alliance, or one of its rival members leaves it.
void stirPlayersAlliance(const Place& place, Id allianceId, Time now) {
    World& world = place.world;
    const Alliance* seen = findAlliance(std::as_const(world), allianceId);
    if (!seen || !isPlayersAlliance(*seen))
        return;
    passLeadToAPlayer(world, allianceId);
    // A new alliance counts its hours from its founding; one kept from before that counts them from the first look.
    if (seen->stirredUntil == 0) {
        findAlliance(world, allianceId)->stirredUntil = now;
        return;
    }
    const Time from = std::max(seen->stirredUntil, now - kMostStirs * kStirSeconds);
    const Time hours = (now - from) / kStirSeconds;
    if (hours <= 0)
        return;
    Alliance& alliance = *findAlliance(world, allianceId);
    Stir stir(world, place.tables, alliance);
    for (Time hour = 1; hour <= hours; ++hour) {
        const Time at = from + hour * kStirSeconds;
        if (!stir.mayChangeAnything(at))
            continue;
        Dice dice(place.drawKey.draw(DrawKind::Stir, allianceId, at / kStirSeconds));
        const int draw = dice.between(1, kStirSides);
        if (draw == kLeaveDraw && !stir.leavers().empty()) {
            const Id gone = dice.oneOf(stir.leavers());
            if (gone == alliance.leader) {
                // The last, and its leader: the alliance ends with its leaving.
                noteRivalSeen(world, gone, at);
                if (Kingdom* rival = findRival(world, gone))
                    noteLeaving(*rival, at);
                endAlliance(world, allianceId);
                return;
            }
            stir.leaves(gone, at);
        } else if (draw > kLeaveDraw && draw <= kLastApplyDraw) {
            if (const std::vector<Id> applicants = stir.applicantsAt(at); !applicants.empty())
                stir.applies(dice.oneOf(applicants), at);
        }
    }
    alliance.stirredUntil = std::max(alliance.stirredUntil, from + hours * kStirSeconds);
}

// The rivals that a player's alliance invited answer, each in its own time, the earliest first: one who found or
// joined an alliance meanwhile, or has to wait after leaving one, does not come, nor any once the alliance is full.
void answerInvitations(const Place& place, Id allianceId, Time now) {
    World& world = place.world;
    const Tables& tables = place.tables;
    const Alliance* seen = findAlliance(std::as_const(world), allianceId);
    if (!seen)
        return;
    struct Due {
        Answer answer;
        Id rival = 0;
    };
    std::vector<Due> due;
    for (const AllianceCall& call : seen->invitations) {
        if (!isRival(world, call.kingdom))
            continue;
        const std::optional<Answer> answer = invitationAnswer(place, call);
        if (answer.has_value() && answer->at <= now)
            due.push_back({*answer, call.kingdom});
    }
    if (due.empty())
        return;
    std::ranges::sort(due, {}, [](const Due& one) { return std::pair(one.answer.at, one.rival); });
    for (const Due& one : due) {
        Alliance* alliance = findAlliance(world, allianceId);
        std::erase_if(alliance->invitations, [&](const AllianceCall& call) { return call.kingdom == one.rival; });
        const Kingdom* rival = findKingdom(std::as_const(world), one.rival);
        if (one.answer.row["accepted"] > 0 && rival && !allianceOf(std::as_const(world), one.rival) &&
            !isFull(tables, *alliance) && !waitsAfterLeaving(tables, *rival, one.answer.at)) {
            forgetCalls(world, tables, one.rival, one.answer.at);
            findAlliance(world, allianceId)->members.push_back({.kingdom = one.rival, .joined = one.answer.at});
            noteRivalSeen(world, one.rival, one.answer.at);
        }
    }
}

// What an alliance keeps of its invitations; more were kept before there was a bound.
int keptInvitations(const Tables& tables) {
    return std::max(0, static_cast<int>(tables["R_Invitation"].find({})["kept"]));
}

// The same, for every alliance read, which asks it: read from the table once.
int keptInvitations(const World& world, const Tables& tables) {
    std::optional<int>& kept = world.readings.keptInvitations;
    if (!kept)
        kept = keptInvitations(tables);
    return *kept;
}

void keepLastInvitations(int kept, Alliance& alliance) {
    // Kept in the order they were sent.
    if (std::ssize(alliance.invitations) > kept)
        alliance.invitations.erase(alliance.invitations.begin(), alliance.invitations.end() - kept);
}

} // namespace

void passAllianceTime(const Place& place, Id allianceId, Time now) {
    World& world = place.world;
    const Tables& tables = place.tables;
    passWaitingListTime(world, tables, allianceId, now);
    const Alliance* alliance = findAlliance(std::as_const(world), allianceId);
    if (!alliance)
        return;
    if (const int kept = keptInvitations(world, tables); std::ssize(alliance->invitations) > kept) {
        keepLastInvitations(kept, *findAlliance(world, allianceId));
        alliance = findAlliance(std::as_const(world), allianceId);
    }
    if (isPlayersAlliance(*alliance)) {
        stirPlayersAlliance(place, allianceId, now);
        answerInvitations(place, allianceId, now);
        return;
    }
    std::vector<Id> due;
    // Its managers answer those they are shown.
    for (const AllianceCall& call : alliance->applicants)
        if (!call.waitsItsTurn)
            if (const auto answer = answerTo(place, *alliance, call); answer && answer->at <= now)
                due.push_back(call.kingdom);
    for (const Id kingdom : due)
        answerApplicant(place, kingdom, now);
}

void answerApplicant(const Place& place, Id kingdomId, Time now) {
    World& world = place.world;
    const Tables& tables = place.tables;
    if (isRival(world, kingdomId))
        return;
    struct Due {
        Answer answer;
        Id alliance = 0;
    };
    std::vector<Due> due;
    for (const Alliance* alliance : waitingListsHolding(world, kingdomId)) {
        const AllianceCall& call = *findBy(alliance->applicants, &AllianceCall::kingdom, kingdomId);
        if (!answersApplicants(*alliance) || call.waitsItsTurn)
            continue;
        if (auto answer = answerTo(place, *alliance, call); answer && answer->at <= now)
            due.push_back({*answer, alliance->id});
    }
    std::ranges::sort(due, {}, [](const Due& one) { return std::pair(one.answer.at, one.alliance); });

    for (const Due& one : due) {
        Alliance* alliance = findAlliance(world, one.alliance);
        // Taken in by an earlier answer, it was struck off the other waiting lists.
        if (!alliance || !applied(*alliance, kingdomId))
            continue;
        Kingdom* applicant = findKingdom(world, kingdomId);
        const Kingdom* leader = findKingdom(std::as_const(world), alliance->leader);
        if (!applicant || !leader)
            continue;
        const Time at = one.answer.at;
        std::erase_if(alliance->applicants, [&](const AllianceCall& call) { return call.kingdom == kingdomId; });
        // One who found or joined an alliance meanwhile, or has to wait after leaving one, is not taken in.
        const bool accepted = one.answer.row["accepted"] > 0;
        const bool takes = accepted && !allianceOf(std::as_const(world), kingdomId) && !isFull(tables, *alliance) &&
                           !waitsAfterLeaving(tables, *applicant, at);
        const content::Record* letter = &one.answer.row;
        std::optional<content::Record> refusal;
        if (!takes && accepted)
            for (const content::Record& row : tables["R_AllianceAnswer"].records())
                if (row["accepted"] == 0)
                    refusal = row;
        if (refusal)
            letter = &*refusal;
        if (takes) {
            forgetCalls(world, tables, kingdomId, at);
            alliance->members.push_back({.kingdom = kingdomId, .joined = at});
        }
        deliverLetter(world, *applicant, *leader, withAllianceName(letter->text("title"), alliance->name),
                      withAllianceName(letter->text("text"), alliance->name), at);
        noteRivalSeen(world, leader->id, at);
    }
}

int waitingListsOf(const World& world, Id kingdomId) {
    return static_cast<int>(waitingListsHolding(world, kingdomId).size());
}

namespace {

Time turnedAwayWait(const Tables& tables) {
    return tables["R_Application"].find({})["turnedAwayWait"];
}

} // namespace

void turnAway(const Tables& tables, Alliance& alliance, Id kingdomId, Time at) {
    const Time wait = turnedAwayWait(tables);
    std::erase_if(alliance.pushedOff,
                  [&](const AllianceCall& off) { return off.kingdom == kingdomId || off.at + wait <= at; });
    alliance.pushedOff.push_back({.kingdom = kingdomId, .at = at});
}

bool turnedAwayLately(const Tables& tables, const Alliance& alliance, Id kingdomId, Time at) {
    const Time wait = turnedAwayWait(tables);
    return std::ranges::any_of(alliance.pushedOff,
                               [&](const AllianceCall& off) { return off.kingdom == kingdomId && at < off.at + wait; });
}

bool makeRoomInTurn(const Tables& tables, Alliance& alliance, Time now) {
    std::vector<AllianceCall>& list = alliance.applicants;
    if (std::ranges::count(list, true, &AllianceCall::waitsItsTurn) < tables["R_Application"].find({})["inTurn"])
        return true;
    auto longestAgo = list.end();
    for (auto one = list.begin(); one != list.end(); ++one)
        if (one->waitsItsTurn && one->gaveWay && (longestAgo == list.end() || one->at < longestAgo->at))
            longestAgo = one;
    if (longestAgo == list.end())
        return false;
    const Id gone = longestAgo->kingdom;
    list.erase(longestAgo);
    turnAway(tables, alliance, gone, now);
    return true;
}

bool sendInvitation(const Tables& tables, Alliance& alliance, Id kingdomId, Time now) {
    if (invites(alliance, kingdomId))
        return false;
    alliance.invitations.push_back({.kingdom = kingdomId, .at = now});
    keepLastInvitations(keptInvitations(tables), alliance);
    return true;
}

void forgetCalls(World& world, const Tables& tables, Id kingdomId, Time at) {
    std::vector<Id> calling;
    for (const std::vector<const Alliance*>& holding :
         {waitingListsHolding(world, kingdomId), alliancesInviting(world, kingdomId)})
        for (const Alliance* alliance : holding)
            if (std::ranges::find(calling, alliance->id) == calling.end())
                calling.push_back(alliance->id);
    for (const Id id : calling) {
        // The list as it stands at that second, so that the place the kingdom leaves goes to the first in turn then,
        // however long ago the list was last looked at.
        passWaitingListTime(world, tables, id, at);
        Alliance& alliance = *findAlliance(world, id);
        const auto left =
            std::erase_if(alliance.applicants, [&](const AllianceCall& call) { return call.kingdom == kingdomId; });
        std::erase_if(alliance.invitations, [&](const AllianceCall& call) { return call.kingdom == kingdomId; });
        if (left > 0)
            passWaitingListTime(world, tables, id, at);
    }
}

void inviteTheUnallied(const Place& place, Kingdom& kingdom, Time now) {
    World& world = place.world;
    const Tables& tables = place.tables;
    if (isRival(world, kingdom.id) || allianceOf(world, kingdom.id) || !hasOffice(kingdom))
        return;
    const std::vector<const Alliance*> inviting = alliancesInviting(world, kingdom.id);
    if (std::ranges::any_of(inviting, [&](const Alliance* alliance) { return alliance->zone == kingdom.zone; }))
        return;
    const std::vector<const Alliance*> hosts = lookingForMembers(world, tables, kingdom.zone);
    if (hosts.empty())
        return;
    Dice dice(place.drawKey.draw(DrawKind::RivalsInvitation, kingdom.id));
    Alliance& host = *findAlliance(world, dice.oneOf(hosts)->id);
    const Kingdom* leader = findKingdom(world, host.leader);
    if (!leader)
        return;
    sendInvitation(tables, host, kingdom.id, now);
    // The game reads the alliance from the first field and shows its name from the second.
    Mail& mail = deliverLetter(world, kingdom, *leader, "", std::to_string(host.id) + "|" + mailField(host.name), now);
    mail.type = kInvitationMail;
    noteRivalSeen(world, leader->id, now);
}

void courtPlayersAlliance(const Place& place, Alliance& alliance, Time now) {
    const World& world = place.world;
    const Tables& tables = place.tables;
    if (alliance.rivalsApplied || !isPlayersAlliance(alliance))
        return;
    alliance.rivalsApplied = true;
    // Each rival's eagerness is drawn for the rival alone, so that every new alliance of the zone hears from the most
    // eager of those who stand alone: founding again, or from another account, brings the same three, and taking one
    // of them in elsewhere only lets the next come.
    const std::unordered_set<Id> allied = alliedRivals(world, alliance.zone);
    std::vector<std::pair<std::uint64_t, Id>> byEagerness;
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == alliance.zone && !allied.contains(rival.id))
            byEagerness.emplace_back(place.drawKey.draw(DrawKind::Applicants, rival.id), rival.id);
    std::ranges::sort(byEagerness);
    const auto room = [&] {
        return std::ssize(alliance.applicants) <
               std::min(kRivalApplicants, tables.setting(setting::AllianceWaitingList));
    };
    for (const auto& [eagerness, rival] : byEagerness) {
        if (!room())
            break;
        if (std::ranges::find(alliance.applicants, rival, &AllianceCall::kingdom) == alliance.applicants.end())
            alliance.applicants.push_back({.kingdom = rival, .at = now});
    }
}

const Alliance* invitingAlliance(const World& world, const Kingdom& kingdom, const Mail& mail) {
    if (mail.type != kInvitationMail)
        return nullptr;
    const std::string_view text = *mail.text;
    Id allianceId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), allianceId);
    if (error != std::errc())
        return nullptr;
    const Alliance* alliance = findAlliance(world, allianceId);
    return alliance && invites(*alliance, kingdom.id) ? alliance : nullptr;
}

SFSArray applicantRows(const World& world, const Alliance& alliance, Time now) {
    SFSArray rows;
    for (const AllianceCall& call : alliance.applicants) {
        const Kingdom* kingdom = call.waitsItsTurn ? nullptr : findKingdom(world, call.kingdom);
        if (!kingdom)
            continue;
        rows.add(SFSArray{Long(kingdom->id), Utf(kingdom->name), Utf(""), timeText(lastSeen(world, *kingdom, now)),
                          Byte(kingdom->type), Int(kingdom->warMedals), Int(kingdom->flag)});
    }
    return rows;
}

} // namespace realm
