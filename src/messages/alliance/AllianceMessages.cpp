// Founding, finding, joining and leaving an alliance, and keeping the player's view of it current.
#include "core/Format.h"
#include "core/Globals.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/alliance/Membership.h"
#include "messages/alliance/MsgGuildJoin.h"
#include "model/OM_City.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "tables/OM_BaseTable.h"

namespace {

// The shortcut flag comes back with each answer, so the handlers along the way know to go on
// towards the members list instead of opening their own screen.
constexpr MsgFlags kShortcut = MsgFlags::AllianceShortcut | MsgFlags::Busy;
constexpr ErrorText kAllianceNameTaken{37};
constexpr ErrorText kNoMoreApplications{54};
constexpr ErrorText kLeaderMustHandOver{41};

class MsgGuildCreate final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.create",
                                     .body = {Long("country"), Utf("name"), Utf("description"), Unsent("city")},
                                     .echo = {"city"},
                                     .errors = {{2, kAllianceNameTaken}, {3, kAlreadyInAlliance}}};
    enum Body { Alliance, Resources };
    enum Error { ShortOfGold = 4, ForbiddenName = 5 };

    // The sender does not give the city; it is filled in here and echoed, because the player may
    // have selected another one by the time the answer comes. Without a selected city it is null.
    static void onRequest(Outgoing& message) { message.set("city", currentCity() ? Long(currentCity()->id) : Null()); }

    static int doBodyAction(const Answer& answer) {
        g_Country->setAllianceInfo(answer.row(Alliance), true, true, true);
        // The resources belong to the city that was selected when the request left. Written into
        // another one, they would replace its stock with the wrong figures.
        if (answer.isForSelectedCity())
            currentCity()->setResourceArrayOfCity(answer.rows(Resources));
        if (g_GameScene) {
            hideFullPopupCreateAlliance();
            refreshBuffIconOfTheMainUI();
            refreshCityInfoResource();
            resetChatAndCompetition();
            refreshAllanceOfficeBallon();
        }
        // Stands outside the scene test and after setAllianceInfo, so the quests are checked
        // against the new membership even when there is no game scene.
        checkQuests({MissionType::AllianceJoined, MissionType::AlliancePoints});
        return 0;
    }

    // Codes 4 and 5 are settled here. For 2 and 3 this gives false, and doErrorAction finds their
    // texts in the table of the request.
    static bool handleError(int code, const Answer&) {
        switch (code) {
        case ShortOfGold: showError(Show::AlertWithCode, kNotEnoughGold); return true;
        case ForbiddenName: showAlert(getStringForIPhone_DBFirst("tST_20151005_001")); return true;
        default: return false;
        }
    }
};

class MsgGuildApply final : public SFSMsgArray {
public:
    // Each request here with Guard::OwnCountry also echoes the country, so that the answer says
    // whose it is. Keep the two together.
    static constexpr Request request{
        .command = "guild.apply",
        .body = {Long("country"), Long("alliance")},
        .echo = {"country"},
        .guard = Guard::OwnCountry,
        .errors = {{2, kNoSuchAlliance}, {3, kAlreadyInAlliance}, {4, kAllianceFull}, {5, kNoMoreApplications}}};

    // The application waits for the alliance's managers; the membership is learnt when it is next asked for.
    static int doBodyAction(const Answer&) {
        showAlert(getStringForIPhone("tConfirmMsg_AllianceApply"));
        return 0;
    }
};

class MsgGuildLeave final : public SFSMsgArray {
public:
    enum Error { AlreadyGone = 2 };
    static constexpr Request request{.command = "guild.leave",
                                     .body = {Long("country"), Long("alliance")},
                                     .errors = {LeadsHome({AlreadyGone, kNotAMember}), {3, kLeaderMustHandOver}}};

    static int doBodyAction(const Answer&) {
        // The membership goes first, so that the icons and the chat refreshed below no longer find
        // an alliance. Without the game scene this is all that happens.
        clearAlliance();
        if (!g_GameScene)
            return 0;
        if (isFullPopupOpen(FullPopupKind::AllianceInformation))
            hideFullPopupAllianceInformation();
        else if (isFullPopupOpen(FullPopupKind::AllianceMembers))
            hideFullPopupAllianceMembers();
        refreshBuffIconOfTheMainUI();
        refreshAllanceOfficeBallon();
        resetChatAndCompetition();
        return 0;
    }
};

class MsgGuildInfoList final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "guild.info.list", .body = {Long("country"), Int("pageSize"), Int("page")}, .echo = {"page"}};
    enum Body { Total, Alliances };

    static int doBodyAction(const Answer& answer) {
        // The body holds only the total and the rows. The page number is known from the echo,
        // which is why the request lists "page" there.
        g_Country->setAllianceHeader(answer.rows(Alliances), answer.body().getInt(Total), answer.echoInt("page"));
        showFullPopupJoinAlliance();
        return 0;
    }
};

// A search by name.
class MsgGuildInfoList2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.list2",
                                     .body = {Long("country"), Utf("name"), Int("mode")}};

    static int doBodyAction(const Answer& answer) {
        // The whole body is one list here, without a total or a page, so 0 and 1 are passed in
        // their place.
        g_Country->setAllianceHeader(answer.rows(0), 0, 1);
        showFullPopupJoinAlliance();
        return 0;
    }
};

class MsgGuildInfoDetail final : public SFSMsgArray {
public:
    // The popup mode stays out of the sent body. It only travels in the echo, to tell the popup at
    // the end how to open.
    static constexpr Request request{.command = "guild.info.detail",
                                     .body = {Long("country"), Long("alliance"), Unsent(Int("popupMode"))},
                                     .echo = {"popupMode"}};
    enum Body { Detail, OwnMember };

    static int doBodyAction(const Answer& answer) {
        const Row detail = answer.row(Detail);
        const Row member = answer.row(OwnMember);
        // A success without a detail row means that the alliance no longer exists. It is dealt
        // with here, and 0 is returned so that no error handling follows.
        if (!detail) {
            g_Country->clearAllianceDetail();
            showAlertThenHome(kNoSuchAlliance);
            return 0;
        }

        g_Country->setAllianceDetail(detail, member.getBool(OM_AllianceMember::Col::Manager));
        // The server names no membership although the player's record points to this very
        // alliance. With allianceId 12 and a detail of 12, a missing member row means expelled;
        // with a detail of 15 the player is just looking at a foreign alliance. It must follow
        // setAllianceDetail, which supplies the id compared here.
        const bool expelled = !member && g_Country->allianceId == g_Country->allianceDetail->id;
        checkQuests({MissionType::AlliancePoints});
        // The shortcut is tested first, so on that path neither the notice of expulsion nor the
        // information popup appears.
        if (answer.has(MsgFlags::AllianceShortcut))
            askAllianceMembers(kShortcut);
        else if (expelled)
            showAlertThenHome(kNotAMember);
        else
            showFullPopupAllianceInformation(answer.echoInt("popupMode"));
        return 0;
    }
};

class MsgGuildInfoMember final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.member",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        g_Country->setAllianceMemberHeader(answer.rows(0));
        // An alliance has at least one member, so an empty list is taken to mean that it is gone.
        // Both the detail and the list just stored are cleared before the alert.
        if (answer.rows(0).empty()) {
            g_Country->clearAllianceDetail();
            g_Country->clearAllianceMemberHeader();
            showAlertThenHome(kNoSuchAlliance);
            return 0;
        }

        if (answer.has(MsgFlags::AllianceShortcut))
            hideFullPopupAllianceMembers();
        else
            copyOwnRightsToDetail(*g_Country);
        showFullPopupAllianceMembers();
        return 0;
    }

private:
    // Brings the player's rights in the loaded detail up to date from the fresh member list. It
    // acts only when the detail and the list both belong to the player's own alliance, since
    // rights must not be copied to another one.
    static void copyOwnRightsToDetail(const OM_Country& country) {
        OM_Alliance* detail = country.allianceDetail.get();
        const OM_AllianceMember* self = country.getAllianceMember(country.id);
        // The order matters: finding the player in the list proves that it has a first node, which
        // the last test then reads.
        if (!country.hasAlliance() || !self || !detail || detail->id != country.allianceId ||
            country.allianceMembers->getFirstNode()->allianceId != country.allianceId)
            return;
        detail->manager = self->manager;
        // Only ownership is written. When the player is not the owner, the owner that the detail
        // names is left alone.
        if (self->owner)
            detail->setAllianceOwner(country.id, self->countryName);
    }
};

// One member's cities, and what the player may do for that member.
class MsgGuildInfoMember2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.member2",
                                     .body = {Long("country"), Long("alliance"), Long("member")},
                                     .echo = {"country", "member"},
                                     .guard = Guard::OwnCountry};
    enum Body { Country, Cities, Presents, Traps, OfficeLevel, SentTraps, Helps, PresentAllowance };

    static int doBodyAction(const Answer& answer) {
        // Stored before the checks below, as canSendTrap asks the country how many traps it can
        // provide, and kept even if the member is not found.
        g_Country->setSentTrapCount(answer.body().getCount(SentTraps));
        OM_AllianceMemberHeader* members = g_Country->allianceMembers.get();
        OM_AllianceMember* member =
            members ? members->refreshAllianceMemberWithACountryM(answer.row(Country), answer.rows(Cities)) : nullptr;
        // The list may have been cleared since the request, or may lack this member; then there is
        // no entry to update or redraw.
        if (!member)
            return 0;
        member->setHelpInfo(canGivePresent(answer), canSendTrap(answer), g_Country->helpCount, answer.rows(Helps));
        refreshAllianceMembers(answer.echoLong("member"));
        return 0;
    }

private:
    // Each ally may leave one gift of a kind.
    static bool hasRoomForOurs(Rows gifts, int limit) {
        constexpr int kGiverColumn = 1;
        return gifts.empty() || (gifts.size() < limit && !gifts.find(kGiverColumn, g_Country->id));
    }

    static bool canGivePresent(const Answer& answer) {
        constexpr int kMostPresents = 5;
        // Takes the smaller of the setting and 5: a setting of 3 allows three presents, a setting
        // of 8 still only five.
        return g_Country->presentCount > 0 && answer.body().getInt(PresentAllowance) > 0 &&
               hasRoomForOurs(answer.rows(Presents), std::min(setting(Setting::PresentCount), kMostPresents));
    }

    static bool canSendTrap(const Answer& answer) {
        // The level comes with the answer and is not looked up in the player's own cities. Below 1
        // there is no office to read an ability from.
        const int level = answer.body().getInt(OfficeLevel);
        if (g_Country->getProvidableTrapCount() < 1 || level < 1)
            return false;
        const int limit =
            baseTable().getBuildingLevelAbility(BuildingType::AllianceOffice, level, Ability::OfficeTrapsToReceive);
        // The limit needs its own test, because hasRoomForOurs accepts an empty list even at a
        // limit of 0.
        return limit > 0 && hasRoomForOurs(answer.rows(Traps), limit);
    }
};

// The applicants; asked for silently, only their number.
class MsgGuildInfoApply final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "guild.info.apply",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{2, kNotAManager}}};

    static int doBodyAction(const Answer& answer) {
        // The count and its badge are updated for both kinds of request; only one that is not
        // silent goes on to store the list and open the popup.
        g_Country->applicantCount = answer.rows(0).size();
        refreshWaitingListCountBadge();
        if (answer.has(MsgFlags::Silent))
            return 0;
        g_Country->setApplicantList(answer.rows(0));
        showFullPopupAllianceWaitingList();
        return 0;
    }
};

// The player's own membership.
class MsgCountryInfoGuild final : public SFSMsgArray {
public:
    // The answer tells of the true membership, but lacks that alliance's detail.
    enum Error { OtherAlliance = 1 };
    // Through WithBody, code 1 runs doBodyAction as well, without an alert. That is why the steps
    // below ask answer.succeeded() before they rely on the detail.
    static constexpr Request request{.command = "country.info.guild",
                                     .body = {Long("country"), Long("alliance")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {WithBody({OtherAlliance, Show::Nothing})}};
    enum Body { OwnMember, Detail };

    // Lowered before the result is looked at, so the flag does not stay up after an error or an
    // answer that the header ends.
    static void beforeAnswer(const Answer&) { g_bOnGoingRequestFromMainMenu = false; }

    static int doBodyAction(const Answer& answer) {
        takeMembership(answer);
        // Read before goOn, which may send requests: handlers re-enter, and the country may have
        // changed or gone by the time it returns.
        const bool seesApplicants = g_Country->allianceManager || g_Country->allianceOwner;
        if (!g_GameScene)
            return 0;

        goOn(answer);
        // After code 1 the badge is left alone here, and the applicants are not asked for.
        if (!answer.succeeded())
            return 0;
        // For managers and owners the silent request fetches the number, and its answer redraws
        // the badge. For others there is nothing to fetch, so it is redrawn at once.
        if (seesApplicants)
            requestAllianceWaitingList(MsgFlags::Silent);
        else
            refreshWaitingListCountBadge();
        return 0;
    }

private:
    static void takeMembership(const Answer& answer) {
        if (!answer.row(OwnMember)) {
            clearAlliance();
            return;
        }
        OM_AllianceMember self;
        self.setData(answer.row(OwnMember), OM_AllianceMember::Layout::OwnMembership);
        // In the same alliance only the two rights are replaced, which keeps the rest of the
        // record, its name included. A different alliance replaces the record as a whole.
        if (self.allianceId == g_Country->allianceId) {
            g_Country->allianceManager = self.manager;
            g_Country->allianceOwner = self.owner;
        } else {
            g_Country->setAllianceInfo(self.allianceId, "", 0, self.manager, self.owner);
        }
        if (answer.succeeded())
            g_Country->setAllianceDetail(answer.row(Detail), self.manager);
        // A membership learnt here comes without its alliance's name, which the detail of that alliance carries.
        const OM_Alliance* detail = g_Country->allianceDetail.get();
        // The ids must match, or the name of the former alliance could be taken: if the player has
        // moved from 12 to 15 and the loaded detail is still that of 12, nothing is filled in yet.
        if (g_Country->allianceName.empty() && detail && detail->id == g_Country->allianceId)
            g_Country->allianceName = detail->name;
    }

    // To the screen for which the membership was asked.
    static void goOn(const Answer& answer) {
        // A success has brought the detail, so the members can be asked for directly. After code 1
        // the detail is missing and is asked for first; the shortcut flag then leads from there to
        // the members.
        if (answer.has(MsgFlags::AllianceShortcut)) {
            if (!g_Country->hasAlliance())
                showAlert(getStringForIPhone("tConfirmMsg_NoAlliance"));
            else if (answer.succeeded())
                askAllianceMembers(kShortcut);
            else
                askAllianceDetail(kShortcut);
        } else if (answer.has(MsgFlags::AllianceOffice)) {
            showAllianceOfficeBuildingPopup();
        } else if (answer.has(MsgFlags::AllianceChat)) {
            // An answer with none of these flags opens nothing and only updates the record.
            refreshChatManagerAndCompetition();
        }
    }
};

} // namespace

int MsgGuildJoin::doBodyAction(const Answer& answer) {
    // Stored ahead of the refreshes and the quest check, which are to see the new membership.
    // Without the game scene only the record and the quests are touched.
    g_Country->setAllianceInfo(answer.row(0), true, false, false);
    if (g_GameScene) {
        showAnimationMessage(getStringForIPhone("tStringMessageGuildJoin"), kNoMsgSwitch, mailListAfterJoining());
        refreshBuffIconOfTheMainUI();
        resetChatAndCompetition();
        refreshAllanceOfficeBallon();
    }
    checkQuests({MissionType::AllianceJoined, MissionType::AlliancePoints});
    return 0;
}

bool MsgGuildJoin::handleError(int code, const Answer&) {
    constexpr int kLeftTooRecently = 5;
    // Only code 5 with the waiting time switched on gives a text. In the other cases this returns
    // false and the request's own error table decides.
    const auto text = code == kLeftTooRecently ? getAllianceCoolTimeMsg() : std::nullopt;
    if (text)
        showAlert(*text);
    return text.has_value();
}

std::optional<std::string> MsgGuildJoin::getAllianceCoolTimeMsg() {
    if (!isOn(Setting::AllianceRejoinWait))
        return std::nullopt;
    // The same setting serves as the switch above and as the number put into the text.
    return formatText(getStringForIPhone_DBFirst("tConfirmMsg_LeaveAlliance_Add"),
                      setting(Setting::AllianceRejoinWait));
}

void addAllianceRoutes(Routes& routes) {
    // No options are given, so the defaults hold for all of these: they go to the game server, and
    // neither a dungeon attack nor the tutorial holds them back.
    routes.add<MsgGuildCreate, MsgGuildApply, MsgGuildJoin, MsgGuildLeave, MsgGuildInfoList, MsgGuildInfoList2,
               MsgGuildInfoDetail, MsgGuildInfoMember, MsgGuildInfoMember2, MsgGuildInfoApply, MsgCountryInfoGuild>();
}
