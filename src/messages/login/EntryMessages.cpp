// Signing in on the entry server, and the requests that look after the account.
#include "app/PNClient.h"
#include "core/Globals.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"
#include "screens/options/OptionsDoor.h"

namespace {

// Positions in the answer body that the four sign-in messages share. FriendCount is set to 4, so
// element 3 is skipped, and the names after it count on from there: SocialId is 5, ContentsUrl 6
// and Account 10. A name put in the middle shifts every later one and makes storeSignIn read the
// wrong elements.
struct SignIn {
    enum { Credential, MyZones, Zones, FriendCount = 4, SocialId, ContentsUrl, GiftsLeft, Options, Email, Account };
};

// Shared by new.entry and new.entry.j, so both send the same nine values in this order. The
// sign-in requests differ from it: they have no email, and deviceId comes right after platform.
constexpr decltype(Request::body) kNewEntryBody{Utf("account"),   Utf("password"), Short("version"),
                                                Utf("pushToken"), Utf("device"),   Short("contentsVersion"),
                                                Byte("platform"), Utf("email"),    Utf("deviceId")};

// Takes a sign-in back after a failure, or when new contents must be downloaded first. The login
// flag is cleared even when there is no entry client left to disconnect.
void abandonSignIn() {
    g_User->setLoginOK(false);
    if (g_EntryClient)
        g_EntryClient->Disconnect();
}

void showSignInFailure(int code) {
    showConnectionFailWithErrorCode(code);
}

// Has to run before chooseZone, which picks from the zones stored here. Element 10, Account, is
// left to the two J handlers, because it means something different in each of them.
void storeSignIn(Row body) {
    g_User->setFBFriendNum(body.getCount(SignIn::FriendCount));
    g_User->setFBID(body.get<std::uint64_t>(SignIn::SocialId));
    g_User->setRemainGiftNum(body.getCount(SignIn::GiftsLeft));
    setOptionForServer(body.getRow(SignIn::Options));
    g_User->setEmailID(body.getUtfString(SignIn::Email));
    g_User->setCredentialKey(body.getUtfString(SignIn::Credential));
    g_User->setMyZone(body.getRows(SignIn::MyZones));
    g_User->setZoneInfo(body.getRows(SignIn::Zones));
}

// A sign-in that the player asked for by name has settled which account is linked.
void leaveEntryMode(ConnectEntryMode answered) {
    // Compared before the reset below overwrites the mode. When a Login answer arrives while the
    // mode is QueryAccount, the player did not ask for it by name and the flag stays as it was.
    if (g_User->getConnectEntryMode() == answered)
        g_User->setCheckLinkPrivateAccountFlag(false);
    g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
}

// Picks the zone to enter, in falling priority: the one zone there is to choose, the list in login
// mode, the zone played last if it is available, and otherwise an alert. With three zones in login
// mode the list is shown even if the last one is available; outside login mode that zone is
// entered without asking.
void chooseZone(const OM_User::ZoneChoice& choice) {
    if (!g_CurrentScene)
        return;
    // May be null when the recent zone is not among those the server sent, hence the test before
    // its availability is read.
    const OM_ZoneInfo* lastPlayed = g_User->getZoneInfo(g_User->getRecentZoneID());
    if (choice.zone && choice.count == 1)
        g_User->selectZone(choice.zone->id);
    else if (isLoginMode())
        showLoginSelectZone();
    else if (lastPlayed && lastPlayed->available)
        g_User->selectZone(lastPlayed->id);
    else
        showZoneCheckAlert();
}

// Popups are closed even if login mode is already on; the mode itself is set just when it is not,
// so it is not entered twice.
void returnToLoginMode() {
    cleanAllPopup(true);
    if (!isLoginMode())
        setLoginMode();
}

class MsgLoginEntry final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "login.entry",
                                     .body = {Utf("account"), Utf("password"), Short("version"), Utf("pushToken"),
                                              Utf("device"), Short("contentsVersion"), Byte("platform"),
                                              Utf("deviceId")},
                                     .guard = Guard::Body,
                                     .errors = {{kAnyError, Show::ConnectionFail}}};
    // Codes 1, 2 and 3 of the server's answer.
    enum Error { UnknownAccount = 1, WrongPassword, Refused };

    static void beforeAnswer(const Answer&) { stopConnectionTimer(); }

    static int doBodyAction(const Answer& answer) {
        storeSignIn(answer.body());
        chooseZone(g_User->getRecentConnectionZoneForLoginEntry());
        return 0;
    }

    // Each failure ends the sign-in; what follows depends on the code. Code 3 shows its own
    // message and returns true. Codes 1 and 2 also stop the automatic login, since the stored name
    // or password would fail again, and lead back to the login screen. Those two and any other
    // code, such as 4, return false, which leaves the message to the errors entry of the request.
    static bool handleError(int code, const Answer&) {
        hideSpinner();
        abandonSignIn();
        if (code == Refused) {
            showSignInFailure(code);
            return true;
        }
        if (code == UnknownAccount || code == WrongPassword) {
            g_User->setAutoLogin(false);
            g_bShowGreyBG = false;
            setTSlotValue(TSlot::AutoLoginChecked, false);
            returnToLoginMode();
        }
        return false;
    }

    static void afterAnswer(int, const Answer& answer) {
        if (answer.header().result != ResultCode::NeedContents || !answer.body())
            return;
        // Stored before the scene is tested, so the address is kept even when there is no scene to
        // show the alert in.
        g_User->setUpdateContentsURL(answer.body().getUtfString(SignIn::ContentsUrl));
        hideSpinner();
        abandonSignIn();
        if (!g_CurrentScene)
            return;
        // Comes before the alert, because it closes all popups and would take the alert with it.
        returnToLoginMode();
        showAlert(getStringForIPhone("tStringMsg_NeedDownloadContents"), withScene(&selectorTryAgainDownloadContents));
    }
};

class MsgNewEntry final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "new.entry",
                                     .body = kNewEntryBody,
                                     .guard = Guard::Body,
                                     .errors = {{kAnyError, Show::ConnectionFail}}};

    // The answer has the layout of a plain sign-in, so MsgLoginEntry stores it and chooses the
    // zone. The pending mark is removed first and the creation step is logged last.
    static int doBodyAction(const Answer& answer) {
        constexpr int kAccountCreatedStep = 89;
        setTSlotValue(TSlot::AccountCreationPending, false);
        MsgLoginEntry::doBodyAction(answer);
        sendNewLog_FTE(kAccountCreatedStep);
        return 0;
    }

    // Unlike MsgLoginEntry this leaves the automatic login and the current mode alone; returning
    // false leaves the message to the errors entry.
    static bool handleError(int, const Answer&) {
        abandonSignIn();
        return false;
    }
};

// The sign-in of an account that is linked to the game service.
class MsgLoginEntryJ final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "login.entry.j",
                                     .body = {Utf("account"), Utf("password"), Short("version"), Utf("pushToken"),
                                              Utf("device"), Short("contentsVersion"), Byte("platform"),
                                              Utf("deviceId"), Utf("privateAccount")},
                                     .guard = Guard::Body};

    static void beforeAnswer(const Answer&) { stopConnectionTimer(); }

    // The entry mode is settled after the answer is stored and before a zone is chosen, so that
    // entering the zone already finds the mode back at QueryAccount.
    static int doBodyAction(const Answer& answer) {
        saveLastLoginServer();
        storeSignIn(answer.body());
        // Here element 10 names the linked game-service account, while in MsgNewEntryJ it is the
        // name of the new account itself.
        g_User->setLinkedPrivateAccount(answer.body().getOptionalString(SignIn::Account));
        leaveEntryMode(ConnectEntryMode::Login);
        chooseZone(g_User->getRecentConnectionZoneForLoginEntry());
        return 0;
    }

    // The mode is reset directly and not through leaveEntryMode, so a failed sign-in does not
    // clear the link check flag. The request has no errors entries, so the message is shown here
    // and true is returned.
    static bool handleError(int code, const Answer&) {
        g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
        hideSpinner();
        abandonSignIn();
        showSignInFailure(code);
        return true;
    }
};

// Makes an account whose name the server chooses.
class MsgNewEntryJ final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "new.entry.j", .body = kNewEntryBody, .guard = Guard::Body};

    static int doBodyAction(const Answer& answer) {
        // The account lives in the world that made it, which the next launch goes back to: the world asked first
        // may not know it, and the records kept per zone in a world are read under that world's keys.
        saveLastLoginServer();
        // Cleared on success alone; handleError leaves the mark as it was, so a failed creation
        // still counts as pending.
        setTSlotValue(TSlot::AccountCreationPending, false);
        storeSignIn(answer.body());
        // The name the server chose replaces whatever account was sent, and the password becomes
        // the same placeholder that MsgAccountInfo::signIn sets.
        g_User->setAccount(answer.body().getOptionalString(SignIn::Account));
        g_User->setPassword(kUndefinedText);
        leaveEntryMode(ConnectEntryMode::NewEntry);
        // Uses the zone choice for new accounts, where the two login messages use the one for
        // existing accounts.
        chooseZone(g_User->getRecentConnectionZoneForNewEntry());
        return 0;
    }

    static bool handleError(int code, const Answer&) {
        g_User->setConnectEntryMode(ConnectEntryMode::QueryAccount);
        abandonSignIn();
        showSignInFailure(code);
        return true;
    }
};

// Which account belongs to this device, and which to the player's game-service account.
class MsgAccountInfo final : public SFSMsgArray {
public:
    // The private account is echoed so that the answer is judged against the account that was
    // asked about, even if another has signed in meanwhile.
    static constexpr Request request{.command = "account.info",
                                     .body = {Utf("deviceId"), Utf("privateAccount")},
                                     .echo = {"privateAccount"},
                                     .guard = Guard::Body};
    enum Body { Account, LinkedAccount, LoadableAccount, LastChange, WaitMinutes };

    // Stores what the server knows for every mode, then lets the mode decide what to do with it:
    // SignedOut signs in, Check compares the link, Link settles the world, and None stops after
    // storing.
    static int doBodyAction(const Answer& answer) {
        const Row body = answer.body();
        const Accounts accounts{.device = textIfAny(body, Account),
                                .linked = textIfAny(body, LinkedAccount),
                                .loadable = textIfAny(body, LoadableAccount),
                                .signedIn = answer.echoText("privateAccount")};
        g_User->setLoadableAccount(accounts.signedIn, accounts.loadable);
        g_User->setLastChangedDate(body.at(LastChange).text(), body.getInt(WaitMinutes));
        cleanMsgTimer();

        switch (g_User->getAccountInfoMode()) {
        case AccountInfoMode::SignedOut: signIn(accounts); break;
        case AccountInfoMode::Check: checkLink(accounts); break;
        case AccountInfoMode::Link: checkWorld(accounts); break;
        case AccountInfoMode::None: break;
        }
        return 0;
    }

    static bool handleError(int code, const Answer&) {
        abandonSignIn();
        showSignInFailure(code);
        return true;
    }

private:
    struct Accounts {
        OM_User::OptionalText device;
        OM_User::OptionalText linked;
        OM_User::OptionalText loadable;
        std::string signedIn;

        // True when the server offers a save and the device's link points elsewhere. With a
        // loadable account, signedIn "p1" and linked "p1" this is false; with linked "p2", or with
        // no link at all, it is true, since an empty optional differs from any text.
        bool hasOtherSave() const { return loadable && linked != signedIn; }
    };

    // Turns an empty text into no value, so that the tests on Accounts can treat a missing and an
    // empty account alike.
    static OM_User::OptionalText textIfAny(Row body, Body element) {
        const std::string_view text = body.at(element).text();
        return text.empty() ? std::nullopt : OM_User::OptionalText(text);
    }

    // A player who is new to Tessily starts in Fenmoor.
    static void signIn(const Accounts& accounts) {
        // An absent device account is passed on as well, so a name from an earlier sign-in does
        // not remain for newEntryJ.
        g_User->setAccount(accounts.device);
        g_User->setPassword(kUndefinedText);
        g_User->setLinkedPrivateAccount(accounts.linked);
        // A known account signs in. Without one, an account is made here if this is Fenmoor or if
        // a Tessily account was found before; otherwise the player is moved to Fenmoor first. In
        // Tessily with no device account and nothing found, the last branch is taken.
        if (accounts.device) {
            g_User->loginEntryJ();
        } else if (g_User->worldFlag == World::Fenmoor) {
            g_User->newEntryJ();
        } else if (g_User->foundTessilyAccount) {
            saveFoundTessilyId(true);
            g_User->newEntryJ();
        } else {
            changeServerToFenmoor(true);
        }
    }

    // Offers to load the other save, offers to save if there is a link but nothing to load, and
    // links without asking if there is neither. When a loadable account exists and the link
    // already is the signed-in one, nothing needs doing.
    static void checkLink(const Accounts& accounts) {
        if (accounts.hasOtherSave())
            loadDataConfirm_LoginEntry();
        else if (!accounts.loadable && accounts.linked)
            saveDataConfirm();
        else if (!accounts.loadable)
            g_User->sendMsgAccountSet();
    }

    static void checkWorld(const Accounts& accounts) {
        g_User->accountInfoAnswered = true;
        // The device account can come as the placeholder text, which counts as having none.
        const bool hasAccount = accounts.device && *accounts.device != kUndefinedText;
        if (g_User->worldFlag == World::Tessily && (accounts.hasOtherSave() || hasAccount))
            saveFoundTessilyId(true);

        // A check the player started from the interface ends with the comparison of accounts. Any
        // other goes on to the world used last, Fenmoor unless that was Tessily, provided no
        // change of world is already under way.
        if (g_bGameCenterLoginMode_FromUI) {
            g_User->checkPrivateAccountChanged();
        } else if (!g_User->worldChangePending) {
            // Set before the world changes, so that the next account.info answer runs signIn
            // instead of coming back here.
            g_User->setAccountInfoMode(AccountInfoMode::SignedOut);
            if (g_User->lastLoginWorld == World::Tessily)
                changeServerToTessily(true);
            else
                changeServerToFenmoor(true);
        }
    }
};

// Links the account to the game-service account.
class MsgAccountSet final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "account.set",
                                     .body = {Utf("account"), Utf("privateAccount")},
                                     .guard = Guard::None,
                                     .errors = {{kAnyError, "tErrorMsg_Fail_LinkWithPrivateAccount_Google"}}};

    static int doBodyAction(const Answer&) {
        g_User->setCheckLinkPrivateAccountFlag(false);
        return 0;
    }

    static bool handleError(int, const Answer&) {
        hideSpinner();
        return false;
    }
};

class MsgUserPwChg final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "user.pw.chg",
                                     .body = {Utf("account"), Utf("password"), Utf("newPassword")},
                                     .noPS = true,
                                     .guard = Guard::None,
                                     .errors = {{1, "tStringError_ChgPassword"}}};

    // The new password is only held aside here; the current one stays in use until the server
    // accepts the change, and a refusal leaves it untouched.
    static void onRequest(Outgoing& message) { g_User->setNewPassword(message.getText("newPassword")); }
    static void beforeAnswer(const Answer&) { hideSpinner(); }

    static int doBodyAction(const Answer&) {
        g_User->setPassword(g_User->getNewPassword());
        // The user file is rewritten at once for an automatic login, which would otherwise start
        // with the old password next time.
        if (g_User->isAutoLogin())
            saveUserInfoFile(true);
        showAlert(getStringForIPhone("tStringSuccessChangePassword"));
        // The password can be changed before a country is loaded; then there is no quest to
        // report.
        if (g_Country)
            g_Country->checkQuestRecord(MissionType::PasswordSet);
        return 0;
    }
};

class MsgUserEmail final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "user.email",
                                     .body = {Utf("account"), Utf("email")},
                                     .echo = {"email"},
                                     .guard = Guard::None,
                                     .errors = {{1, "tStringError_ChgEmail"}}};

    static void beforeAnswer(const Answer&) { hideSpinner(); }

    static int doBodyAction(const Answer& answer) {
        // The answer need not carry a body, so the address is taken from the request's echo, and
        // not before the server has accepted it.
        g_User->setEmailID(answer.echoText("email"));
        showAlert(getStringForIPhone("tStringSuccessChangeEmail"));
        return 0;
    }
};

} // namespace

// The four sign-ins are bound to the entry server. The password and email changes name no server
// and get the route's default.
void addEntryRoutes(Routes& routes) {
    routes.add<MsgLoginEntry>({.server = Server::Entry});
    routes.add<MsgNewEntry>({.server = Server::Entry});
    routes.add<MsgLoginEntryJ>({.server = Server::Entry});
    routes.add<MsgNewEntryJ>({.server = Server::Entry});
    routes.add<MsgAccountInfo>({.server = Server::JoinedOrQuiet});
    routes.add<MsgAccountSet>({.server = Server::Joined});
    routes.add<MsgUserPwChg, MsgUserEmail>();
}
