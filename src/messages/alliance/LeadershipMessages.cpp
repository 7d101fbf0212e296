// What the managers and the owner of the player's alliance do: take in or turn away applicants, promote, demote and
// expel members, hand on the ownership, and change the description and the flag.
#include "core/Format.h"
#include "core/Globals.h"
#include "messages/Routes.h"
#include "messages/alliance/Membership.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"

namespace {

// Applies the answers to g_Country first, to its applicants, members, alliance detail and own
// rights, and only then touches the screens. The member commands echo the id they were sent with,
// since the handlers look the member up by it, and they end early when no member list is loaded.
// Names for the closing alert are copied before the lists change or the screens are refreshed.
// Errors that mean the player's screen no longer applies go through LeadsHome, the others through
// a plain table entry or a handler of their own.
constexpr ErrorText kAlreadyMember{57};

// Shows nothing without a scene, so callers needn't test for one. The text must have a place for
// one name.
void alertWithName(std::string_view textKey, std::string_view name) {
    if (g_GameScene)
        showAlert(formatText(getStringForIPhone(textKey), name));
}

class MsgGuildAdminInvite final : public SFSMsgArray {
public:
    enum Error { NotAMember = 2 };
    // The name is marked Unsent: the server doesn't get it, but it comes back through the echo for
    // the confirming alert. Code 2 leads back to the city, code 3 only reports that the player is
    // already a member.
    static constexpr Request request{
        .command = "guild.admin.invite",
        .body = {Long("country"), Long("alliance"), Long("invited"), Unsent(Utf("invitedName"))},
        .echo = {"country", "invitedName"},
        .guard = Guard::OwnCountry,
        .errors = {LeadsHome({NotAMember, kNotAMember}), {3, kAlreadyMember}}};

    static int doBodyAction(const Answer& answer) {
        // Only the waiting list asks for the applicants that are left.
        if (answer.has(MsgFlags::Variant)) {
            g_Country->setApplicantList(answer.rows(0));
            showFullPopupAllianceWaitingList();
        }
        // Shown for both kinds of call, with or without the waiting list.
        alertWithName("tConfirmMsg_InviteMember", answer.echoText("invitedName"));
        return 0;
    }
};

class MsgGuildAdminReject final : public SFSMsgArray {
public:
    // Someone else has dealt with the applicant; the list that comes back is current all the same.
    enum Error { AlreadyHandled = 3 };
    static constexpr Request request{.command = "guild.admin.reject",
                                     .body = {Long("country"), Long("alliance"), Long("applicant")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {WithBody({AlreadyHandled, Show::Nothing}), {2, kNotAManager}}};

    // Replaces the whole applicant list from the answer instead of removing the one applicant, so
    // changes by other managers show up as well.
    static int doBodyAction(const Answer& answer) {
        g_Country->setApplicantList(answer.rows(0));
        showFullPopupAllianceWaitingList();
        return 0;
    }
};

class MsgGuildAdminDesc final : public SFSMsgArray {
public:
    enum Error { NotAManager = 2 };
    static constexpr Request request{.command = "guild.admin.desc",
                                     .body = {Long("country"), Long("alliance"), Utf("description")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {LeadsHome({NotAManager, kNotAManager})}};

    static int doBodyAction(const Answer& answer) {
        // The server's row is applied even without a scene; only the closing of the editor needs
        // one.
        g_Country->refreshAlliance(answer.row(0));
        if (g_GameScene)
            hideFullPopupEditAllianceInformation();
        return 0;
    }
};

// Promotes a member to manager, or demotes one.
class MsgGuildAdminManager final : public SFSMsgArray {
public:
    enum Error { NotAManager = 2, NotAMember = 3 };
    static constexpr Request request{
        .command = "guild.admin.manager",
        .body = {Long("country"), Long("alliance"), Long("member"), Int("wasManager")},
        .echo = {"country", "member"},
        .guard = Guard::OwnCountry,
        .errors = {LeadsHome({NotAManager, kNotAMember}), LeadsHome({NotAMember, kNotAMember})}};

    // Takes the member's new row, copies it to the player's own rights if the player is that
    // member, and words the alert by the new state.
    static int doBodyAction(const Answer& answer) {
        OM_AllianceMemberHeader* members = g_Country->allianceMembers.get();
        if (!members)
            return 0;
        // Must come before findData is used, because the rights and the alert below are read from
        // the refreshed row.
        members->refreshData(answer.row(0));
        const std::int64_t memberId = answer.echoLong("member");
        const OM_AllianceMember* member = members->findData(memberId);
        // The country keeps its own copy of the player's rights, and the alliance detail keeps
        // another for the manager flag. Both must follow when the changed member is the player.
        if (member && memberId == g_Country->id) {
            g_Country->allianceManager = member->manager;
            g_Country->allianceOwner = member->owner;
            if (g_Country->allianceDetail)
                g_Country->allianceDetail->manager = member->manager;
        }
        if (!g_GameScene)
            return 0;

        // Taken from the new row rather than from the "wasManager" that was sent: a row with
        // manager set gives the promotion text, one without it the demotion text.
        const bool promoted = member && member->manager;
        const std::string name = member ? member->countryName : "";
        refreshAllianceMembers(memberId);
        if (member)
            alertWithName(promoted ? "tConfirmMsg_CompletePromotion" : "tConfirmMsg_CompleteDemotion", name);
        return 0;
    }
};

class MsgGuildAdminExpel final : public SFSMsgArray {
public:
    enum Error { NotAManager = 2, NotAMember = 3 };
    static constexpr Request request{
        .command = "guild.admin.expel",
        .body = {Long("country"), Long("alliance"), Long("member")},
        .echo = {"country", "member"},
        .guard = Guard::OwnCountry,
        .errors = {LeadsHome({NotAManager, kNotAManager}), LeadsHome({NotAMember, kNotAMember})}};

    // Removes the member locally. The same command serves for a member who leaves, when the
    // member's id is the player's own.
    static int doBodyAction(const Answer& answer) {
        OM_AllianceMemberHeader* members = g_Country->allianceMembers.get();
        if (!members)
            return 0;
        const std::int64_t memberId = answer.echoLong("member");
        const OM_AllianceMember* member = members->findData(memberId);
        // The name is copied while the row still exists; after deleteData the member pointer must
        // not be used.
        const std::optional<std::string> name = member ? std::optional(member->countryName) : std::nullopt;
        // The count goes down only when a row was really deleted, say from 30 to 29; if deleteData
        // finds nothing, it stays.
        if (members->deleteData(memberId) && g_Country->allianceDetail)
            --g_Country->allianceDetail->memberCount;
        // The expelled member is the player, so the country gives up its alliance id and rights
        // too.
        if (memberId == answer.echoLong("country"))
            clearAlliance();
        if (!g_GameScene)
            return 0;

        // -1 names no member, since the one concerned has gone from the list.
        refreshAllianceMembers(-1);
        if (name)
            alertWithName("tConfirmMsg_CompleteKick", *name);
        return 0;
    }
};

// Hands the alliance to another member.
class MsgGuildAdminOwner final : public SFSMsgArray {
public:
    enum Error { MembersChanged = 3 };
    // Code 2 only shows its text. Code 3 means that the member list is out of date, so closing the
    // alert runs the given function.
    static constexpr Request request{
        .command = "guild.admin.owner",
        .body = {Long("country"), Long("alliance"), Long("owner")},
        .echo = {"country", "owner"},
        .guard = Guard::OwnCountry,
        .errors = {{2, kNotTheLeader}, AlertThen({MembersChanged, kNotAMember}, &hideAlert_NeedRefreshAllianceMember)}};

    static int doBodyAction(const Answer& answer) {
        OM_AllianceMemberHeader* members = g_Country->allianceMembers.get();
        if (!members)
            return 0;
        // The answer holds a single row, so the former owner's row is corrected by hand just
        // below; otherwise the list would show two owners.
        members->refreshData(answer.row(0));
        if (OM_AllianceMember* self = members->findData(g_Country->id))
            self->owner = false;

        const std::int64_t ownerId = answer.echoLong("owner");
        const OM_AllianceMember* owner = members->findData(ownerId);
        // Empty when the new owner is not in the list; then neither the detail nor the alert names
        // anyone.
        const std::optional<std::string> name = owner ? std::optional(owner->countryName) : std::nullopt;
        if (owner && g_Country->allianceDetail)
            g_Country->allianceDetail->setAllianceOwner(ownerId, owner->countryName);
        // Cleared even if the new owner wasn't found, because the answer means that the player has
        // handed the alliance on.
        g_Country->allianceOwner = false;
        if (!g_GameScene)
            return 0;

        refreshAllianceMembers(ownerId);
        if (name)
            alertWithName("tConfirmMsg_CompleteSuccession", *name);
        return 0;
    }
};

class MsgGuildAdminFlag final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "guild.admin.flag",
        .body = {Long("country"), Long("alliance"), Int("emblem"), Int("colour"), Int("jewels")},
        .echo = {"country"},
        .guard = Guard::OwnCountry,
        .errors = {{2, kNotAManager}}};
    // The price or the player's jewels have changed.
    enum Error { Stale = 3 };

    static int doBodyAction(const Answer& answer) {
        g_Country->refreshAlliance(answer.row(0));
        if (g_GameScene) {
            // Changing the flag can cost jewels, so the country's figures are asked for again.
            requestCountryInfoRefresh();
            selectorBack();
        }
        return 0;
    }

    // Takes only Stale for itself. For code 2 it returns false, which leaves the error to the
    // request's table and its kNotAManager text.
    static bool handleError(int code, const Answer&) {
        if (code != Stale)
            return false;
        if (g_GameScene) {
            // The figures on the screen are out of date, so fresh ones are asked for along with
            // the message.
            requestCountryInfoRefresh();
            showCheckInfoWithErrorCode(Stale);
        }
        // Handled even without a scene, when there is nothing to show.
        return true;
    }
};

} // namespace

void addLeadershipRoutes(Routes& routes) {
    routes.add<MsgGuildAdminInvite, MsgGuildAdminReject, MsgGuildAdminDesc, MsgGuildAdminManager, MsgGuildAdminExpel,
               MsgGuildAdminOwner, MsgGuildAdminFlag>();
}
