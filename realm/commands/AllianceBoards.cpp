// What the managers of an alliance keep: its waiting list, whom it invites, and its description. The caller's rights
// are read from the alliance's own members, never from what the game believes.
#include "realm/Call.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/TypedText.h"
#include "realm/state/Post.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <algorithm>

namespace realm {

namespace {

enum Param { kAlliance = 1, kOther = 2 };
constexpr int kNoRight = 2;

// The caller's alliance, which parameter 1 must name, when the caller manages it; the leader is a manager too.
Alliance& managedAlliance(const Call& call, const Kingdom& kingdom) {
    Alliance* alliance = allianceOf(call.realm.world, kingdom.id);
    if (!alliance || alliance->id != call.params.getLong(kAlliance))
        throw Refusal{kNoRight};
    const AllianceMember* member = memberOf(*alliance, kingdom.id);
    require(member && member->manager, kNoRight);
    return *alliance;
}

SFSDataWrapper waitingListBody(const Call& call, const Alliance& alliance) {
    return bodyOf(applicantRows(call.realm.world, alliance, call.now));
}

// --- The waiting list ---

// Parameters: the kingdom, its alliance. Only its managers see who applied; a new alliance of a player's hears from
// the unallied rivals first.
SFSDataWrapper waitingList(const Call& call) {
    Alliance& alliance = managedAlliance(call, call.namedKingdom());
    passAllianceTime(call.realm.place(), alliance.id, call.now);
    courtPlayersAlliance(call.realm.place(), alliance, call.now);
    return waitingListBody(call, alliance);
}

// Parameters: the kingdom, its alliance, the applicant. An applicant that another manager has dealt with is gone; one
// rejected waits before it applies again, and its place goes to the first in turn.
SFSDataWrapper reject(const Call& call) {
    enum Error { kAlreadyHandled = 3 };
    Alliance& alliance = managedAlliance(call, call.namedKingdom());
    const Id applicant = call.params.getLong(kOther);
    // The list as it stands now, with every turn due before the reject taken, so that the place it frees is the first
    // in turn's from this second, however long ago the list was last looked at.
    passWaitingListTime(call.realm.world, call.tables, alliance.id, call.now);
    const auto erased =
        std::erase_if(alliance.applicants, [&](const AllianceCall& one) { return one.kingdom == applicant; });
    if (erased == 0)
        throw Refusal{kAlreadyHandled, waitingListBody(call, alliance)};
    turnAway(call.tables, alliance, applicant, call.now);
    passWaitingListTime(call.realm.world, call.tables, alliance.id, call.now);
    return waitingListBody(call, alliance);
}

// Parameters: the kingdom, its alliance, the kingdom to take in. An applicant joins at once; any other kingdom of the
// zone without an alliance is invited. A rival answers in its own time, as the alliance's time passes; a player finds
// the invitation in the mail.
SFSDataWrapper invite(const Call& call) {
    enum Error { kCannotBeInvited = 3 };
    Kingdom& kingdom = call.namedKingdom();
    Alliance& alliance = managedAlliance(call, kingdom);
    World& world = call.realm.world;
    Kingdom* invited = findKingdom(world, call.params.getLong(kOther));
    require(invited && invited->id != kingdom.id && invited->zone == kingdom.zone && !allianceOf(world, invited->id),
            kCannotBeInvited);
    require(!isFull(call.tables, alliance), kCannotBeInvited);

    const bool applied =
        std::ranges::find(alliance.applicants, invited->id, &AllianceCall::kingdom) != alliance.applicants.end();
    if (applied) {
        forgetCalls(world, call.tables, invited->id, call.now);
        alliance.members.push_back({.kingdom = invited->id, .joined = call.now});
    } else if (sendInvitation(call.tables, alliance, invited->id, call.now)) {
        if (!isRival(world, invited->id)) {
            Mail& mail = deliverLetter(world, *invited, kingdom, "",
                                       std::to_string(alliance.id) + "|" + mailField(alliance.name), call.now);
            mail.type = kInvitationMail;
        }
    }
    return waitingListBody(call, alliance);
}

// --- The description ---

// Parameters: the kingdom, its alliance, the new description; a single space stands for none.
SFSDataWrapper describe(const Call& call) {
    Alliance& alliance = managedAlliance(call, call.namedKingdom());
    const std::string description = cleanedText(call.params.getUtfString(kOther));
    require(std::ssize(description) <= call.tables.setting(setting::AllianceDescriptionBytes) &&
            isPlainText(description));
    alliance.description = description;
    // The game refreshes the detail it holds from a row without the leader.
    return bodyOf(allianceRow(call.realm.world, alliance));
}

constexpr Command kCommands[] = {
    {"guild.info.apply", waitingList},
    {"guild.admin.reject", reject},
    {"guild.admin.invite", invite},
    {"guild.admin.desc", describe},
};

} // namespace

Commands allianceBoardCommands() {
    return kCommands;
}

} // namespace realm
