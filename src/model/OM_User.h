// The account and its login session: credentials, world and zone, language, and what is shown around a login.
#pragma once

#include "host/Deployment.h"
#include "model/account/OM_NewGift.h"
#include "model/account/OM_UserInfoGrade.h"
#include "model/account/OM_ZoneInfo.h"
#include "model/social/OM_FBUserInfo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text that is not set; the servers expect it too.
inline constexpr const char* kUndefinedText = "undef";

// Each world has its own entry server; worldFlag says whose is selected, and Tessily is the
// starting value.
enum class World { Tessily = 0, Fenmoor = 1 };
// What the entry client sends once it has joined.
enum class ConnectEntryMode { QueryAccount = 0, Login = 1, NewEntry = 2 };
// Besides being remembered, the mode decides how queryAccountInfo sends: SignedOut and Link go out
// whether or not the game client is connected, while the other values are sent only when it is.
enum class AccountInfoMode { None = -1, SignedOut = 0, Check = 1, Link = 2 };

// The lists held through unique_ptr start out null, and their getters hand out the bare pointer,
// so callers have to check it and must not delete it. Fields of type OptionalText tell "none"
// apart from an empty text, while several plain strings use kUndefinedText for "not set".
class OM_User {
public:
    using OptionalText = std::optional<std::string>;

    // Makes a fresh account g_User.
    static OM_User* newInstance();
    OM_User();

    // Credentials

    const OptionalText& getAccount() const { return account_; }
    void setAccount(OptionalText account); // none changes nothing
    const std::string& getPassword() const { return password_; }
    void setPassword(std::string_view password) { password_ = password; }
    const std::string& getNewPassword() const { return newPassword_; }
    void setNewPassword(std::string_view password) { newPassword_ = password; }
    const OptionalText& getCredentialKey() const { return credentialKey_; }
    // Taken by value and moved in. loginZone sends this key, or an empty text when there is none.
    void setCredentialKey(OptionalText key) { credentialKey_ = std::move(key); }
    const std::string& getEmailID() const { return emailId_; }
    void setEmailID(std::string_view id) { emailId_ = id; }
    // Only the marker is compared, so an empty password counts as set.
    bool wasPasswordSet() const { return password_ != kUndefinedText; }
    bool isValidUser() const;

    // What is typed into the account dialog.
    void setTemporaryInput(std::string_view id, std::string_view password, std::string_view password2,
                           std::string_view email);
    const std::string& getTmpID() const { return typed_.id; }
    const std::string& getTmpPassword() const { return typed_.password; }
    const std::string& getTmpPassword2() const { return typed_.password2; }
    const std::string& getTmpEmail() const { return typed_.email; }

    // The device

    const OptionalText& getUniqueDeviceID() const { return uniqueDeviceId_; }
    void setUniqueDeviceID(OptionalText id) { uniqueDeviceId_ = std::move(id); }
    // Not const, because the first call may fill uniqueDeviceId_. The reference points at that
    // member, so it must not be kept across setUniqueDeviceID.
    const std::string& deviceID(); // the same, made and kept on first use
    const std::string& getDeviceTokenForPush() const { return pushToken_; }
    void setDeviceTokenForPush(std::string_view token) { pushToken_ = token; }

    // The session

    bool isAutoLogin() const { return autoLogin_; }
    void setAutoLogin(bool on) { autoLogin_ = on; }
    bool isAgreement() const { return agreement_; }
    void setAgreement(bool agreed) { agreement_ = agreed; }
    bool wasLogin() const { return loggedIn_; } // in this run
    void setLoginOK(bool loggedIn) { loggedIn_ = loggedIn; }
    bool haveLoginSuccessHistory() const { return loginSuccess_; } // ever, on this device
    void setLoginSuccess(bool succeeded) { loginSuccess_ = succeeded; }
    ConnectEntryMode getConnectEntryMode() const { return connectEntryMode_; }
    void setConnectEntryMode(ConnectEntryMode mode) { connectEntryMode_ = mode; }
    bool isGameServerConnection() const { return gameServerConnection_; }
    void setGameServerConnection(bool joined) { gameServerConnection_ = joined; }
    const std::string& getGameServerIP() const { return gameServerAddress_; }
    int getGameServerPort() const { return gameServerPort_; }
    void setGameServerInfo(std::string_view address, int port);

    World worldFlag = World::Tessily; // whose entry server is selected
    World lastLoginWorld = World::Tessily;
    bool worldChangePending = false; // the player has chosen the world by hand
    bool foundTessilyAccount = false;
    bool accountInfoAnswered = false; // an account query of mode Link
    int connectionFailureCount = 0;

    // Requests

    void newEntryJ();
    void loginEntryJ();
    void sendMsgAccountSet();
    void queryAccountInfo(AccountInfoMode mode);
    void selectZone(int zoneId); // also loads that zone's local records
    void loginZone();
    // Not const, since it goes through deviceID(), which may have to make the id first.
    SFSArray makeLoginParam();

    // The game service. A private account is its account as our servers name it.

    const OptionalText& getGCAccount() const { return gameServiceAccount_; }
    void setGCAccount(OptionalText account);
    const std::string& getCurrentLogInPrivateAccount() const { return currentPrivateAccount_; }
    void setCurrentLogInPrivateAccount(const OptionalText& account);
    const std::string& getLinkedPrivateAccount() const { return linkedPrivateAccount_; }
    void setLinkedPrivateAccount(const OptionalText& account);
    bool isLinkedAccountSignedIn() const;
    void checkPrivateAccountChanged();
    bool getCheckLinkPrivateAccountFlag() const { return checkLinkedAccount_; }
    void setCheckLinkPrivateAccountFlag(bool check) { checkLinkedAccount_ = check; }
    const OptionalText& getPrivateAccountInfo_ForLoadConfirm() const { return infoForLoadConfirm_; }
    void setPrivateAccountInfo_ForLoadConfirm(OptionalText info) { infoForLoadConfirm_ = std::move(info); }
    const OptionalText& getPrivateAccountInfo_ForSaveConfirm() const { return infoForSaveConfirm_; }
    void setPrivateAccountInfo_ForSaveConfirm(OptionalText info) { infoForSaveConfirm_ = std::move(info); }
    const OptionalText& getLoadableAccount() const { return loadableAccount_; }
    const OptionalText& getLoadableLoginID() const { return loadableLoginId_; }
    void setLoadableAccount(OptionalText account, OptionalText loginId);
    AccountInfoMode getAccountInfoMode() const { return accountInfoMode_; }
    void setAccountInfoMode(AccountInfoMode mode) { accountInfoMode_ = mode; }
    void setLastChangedDate(std::string_view timeText, int waitMinutes);
    int getAccountChangeWaitMinutes() const { return accountChangeWaitMinutes_; }
    bool ifNotReadyChangeAccount() const;
    bool isReadyToReportAchievement() const { return readyToReportAchievement_; }
    void setReadyToReportAchievement(bool ready) { readyToReportAchievement_ = ready; }

    bool gameServicesLastLogin = true;   // signed in when last seen
    bool gameServicesReLogin = false;    // a sign-in is running, so leaving the app only pauses it
    bool gameServicesScreenOpen = false; // the leaderboard or the achievements
    int gameServicesSignInCount = 0;     // callbacks handled since the last sign-out

    // Zones

    // The zone to enter without asking, when count is 1.
    struct ZoneChoice {
        OM_ZoneInfo* zone = nullptr;
        int count = 0;
    };

    // ensure supplies the list when there is none yet, so rows can arrive in any order relative to
    // the other setters.
    void setZoneInfo(Rows rows) { ensure(zones_).setData(rows); }
    void setMyZone(Rows rows) { ensure(myZones_).setData(rows); }
    // Works before setMyZone has run as well, because it too goes through ensure.
    void addMyZone(int zoneId) { ensure(myZones_).addMyZone(zoneId); }
    OM_ZoneInfoHeader* getZoneInfoHeader() const { return zones_.get(); }
    OM_ZoneInfo* getZoneInfo(int zoneId) const;
    OM_MyZone* getMyZone(int zoneId) const;
    bool isExistAvailableZone() const;
    int getRecentZoneID() const { return recentZoneId_; }
    // Only remembers the id; selectZone also starts the connection timer, loads the local records
    // and tells the server.
    void setRecentZoneID(int zoneId) { recentZoneId_ = zoneId; }
    // What the chat pages know the kingdom by; each zone login hands out a new one.
    const std::string& getChatToken() const { return chatToken_; }
    void setChatToken(std::string token) { chatToken_ = std::move(token); }
    std::string getWorld() const; // the name of the zone last played
    ZoneChoice getRecentConnectionZoneForNewEntry() const;
    ZoneChoice getRecentConnectionZoneForLoginEntry() const;

    // Versions and addresses

    void setNewAppVersion(int version) { newestAppVersion_ = version; }
    // An equal version needs no update. newestAppVersion_ starts at 0, so a positive client
    // version never looks outdated before the server's number is set.
    bool isNeedUpdateApp() const { return newestAppVersion_ > kClientVersion; }
    // Only the low byte counts: 1 and -1 switch maintenance on, while 0 and 256 switch it off.
    void setServerOnMaintenance(int value) { maintenance_ = static_cast<std::uint8_t>(value) != 0; }
    bool isServerOnMaintenance() const { return maintenance_; }
    int getDownloadContentsVersion() const { return downloadContentsVersion_; }
    void setDownloadContentsVersion(int version) { downloadContentsVersion_ = version; }
    int getDownloadEventVersion() const { return downloadEventVersion_; }
    void setDownloadEventVersion(int version) { downloadEventVersion_ = version; }
    // With the starting values this is false (-1 against 0), so contents count as missing until a
    // version has been recorded.
    bool isDownloadContentsOK() const { return downloadContentsVersion_ >= requiredContentsVersion; }
    // With the starting values this is true (-1 against -1), so nothing is asked for until
    // requiredEventVersion is raised.
    bool isDownloadEventOK() const { return downloadEventVersion_ >= requiredEventVersion; }
    const std::string& getUpdateContentsURL() const { return updateContentsUrl_; }
    void setUpdateContentsURL(std::string_view url) { updateContentsUrl_ = url; }
    const std::string& getUpdateEventURL() const { return updateEventUrl_; }
    void setUpdateEventURL(std::string_view url) { updateEventUrl_ = url; }
    const std::string& getHelpBaseURL() const { return helpBaseUrl_; }
    void setHelpBaseURL(std::string_view url) { helpBaseUrl_ = url; }

    int requiredContentsVersion = 0;
    int requiredEventVersion = -1;

    // Language

    int getLanguageType() const { return languageType_; }
    void setLanguageType(int type);
    bool isShortLanguageType() const;
    int getLineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(int mode) { lineBreakMode_ = mode; }

    // User grade and gifts

    static constexpr int kMaxUserGrade = 3;

    void setUserInfoGrade(int points, Rows stepRows);
    // Stored as given; the cap is applied only on reading. A stored 5 reads back as 3.
    void setUserGrade(int grade) { userGrade_ = grade; }
    // The cap works at the top only, so -1 passes through and callers must handle it before using
    // the grade as an index.
    int getUserGrade() const { return std::min(userGrade_, kMaxUserGrade); } // -1 until the server has told
    int getUserGradePoints() const { return userGradePoints_; }
    OM_UserInfoGradeHeader* getUserInfoGradeHeader() const { return gradeSteps_.get(); }

    void setFriendsGiftHeader(Rows rows) { ensure(gifts_).setData(rows); }
    OM_NewGiftHeader* getFriendsGiftHeader() const { return gifts_.get(); }
    // Counts afresh on each call and leaves out expired gifts, so it can drop without new rows. It
    // is 0 while there is no gift box.
    int getReceivedGiftCount() const { return gifts_ ? gifts_->getValidGiftCount() : 0; }

    // The social network

    static constexpr int kAllFriends = 0;
    static constexpr int kPlayingFriends = 1;

    std::uint64_t getFBID() const { return socialId_; }
    void setFBID(std::uint64_t id) { socialId_ = id; }
    const std::string& getFBName() const { return socialName_; }
    void setFBName(std::string_view name) { socialName_ = name; }
    int getFBFriendNum() const { return socialFriendCount_; }
    void setFBFriendNum(int count) { socialFriendCount_ = count; }
    int getRemainGiftNum() const { return remainingGiftCount_; }
    void setRemainGiftNum(int count) { remainingGiftCount_ = count; }
    OM_FBUserInfoHeader* getFBUserInfoHeader(int index);
    // Unlike the unique_ptr lists, these are addresses of members: never null, and good for as
    // long as this object lives.
    OM_FBUserInfoHeader* getFBUserGiftHeader() { return &giftFriends_; }
    OM_FBThumbnailInfoHeader* getFBThumbnailInfoHeader() { return &thumbnails_; }
    OM_FBThumbnailInfoHeader* getFBThumbnailInfoHeader_ForInvite() { return &inviteThumbnails_; }
    OM_FBUserInfo* getAppFBUser(std::uint64_t socialId) const;
    void setFBFriendCountryInfo(Rows rows);
    void setInviteListHeader(Rows rows);

    // Events shown after login. An index out of range reads as an event of type -1 that has ended.

    void setEvent(Rows rows);
    // Cast to int so that it compares correctly with a signed index, which may be -1.
    int getEventCount() const { return static_cast<int>(events_.size()); }
    // 0 right after setEvent, even if no event was kept, and -1 once the events have run out. The
    // event getters accept both.
    int getCurrentEventIndex() const { return currentEventIndex_; }
    int getEventType(int index) const { return eventAt(index).type; }
    const std::string& getEventBaseURL(int index) const { return eventAt(index).baseUrl; }
    int getShowInterval(int index) const { return eventAt(index).showInterval; }
    std::int64_t getEventStartTime(int index) const { return eventAt(index).start; }
    std::int64_t getEventEndTime(int index) const { return eventAt(index).end; }
    std::string getEventRemainTime(int index) const;
    bool isEventEnd(int index) const;
    // Makes the first running event the current one; drops the list when none runs.
    bool isExistValidEvent();
    // Gives the new index, or -1 past the last event. It doesn't look at the end time, and calling
    // it again at -1 starts over at 0, so test for -1 first.
    int setNextEventIndex();
    // Shows the next event; after the last one it resets the event button and, unless noCityCheck
    // is set, lets the listener check the new city status.
    void goNextEvent(bool noCityCheck);
    // Stores the current server time under the event type; types outside the remembered range are
    // ignored.
    void setLastShowEventTime(int eventType);

    // Special offers

    void resetSpecialOfferTarget() { offerTargets_.clear(); }
    void initSpecialOfferTarget();
    int getSpecialOfferTargetCount() const { return static_cast<int>(offerTargets_.size()); }
    // -1 for an index out of range, which the callers take as "no offer".
    int getSpecialOfferTargetQuestID(int index) const;
    // Seconds left, or 0 when the index is out of range, no country is loaded or the country
    // doesn't have the quest.
    std::int64_t getSpecialOfferRemainTime(int index) const;
    // Needs no entry in the target list, only a length and a start in server seconds, so it works
    // for an offer known by other means.
    static std::int64_t getSpecialOfferRemainTimeWithDuration(int minutes, std::int64_t startTime);
    // True when it has shown an offer or the list of them.
    bool checkSpecialOfferTargetWhenQuestPopupIsClosed(int questId);

    // Attendance and the first day of play; -1 while unknown.

    int getAttendYear() const { return attendDate_.year; }
    int getAttendMonth() const { return attendDate_.month; }
    int getAttendDay() const { return attendDate_.day; }
    // Only sets the members. isFirstAttendanceInfo is the one that also saves, so loading a record
    // doesn't write it back.
    void setAttendInfoFromFile(int year, int month, int day) { attendDate_ = {year, month, day}; }
    // True once a day: it remembers the date.
    bool isFirstAttendanceInfo(int year, int month, int day);
    int getFirstPlayYear() const { return firstPlayDate_.year; }
    int getFirstPlayMonth() const { return firstPlayDate_.month; }
    int getFirstPlayDay() const { return firstPlayDate_.day; }
    // As with the attendance date, this doesn't save. Passing -1 in any place leaves the date
    // unknown, and the next isFirstPlayDate call replaces it.
    void setFirstPlayDateFromFile(int year, int month, int day) { firstPlayDate_ = {year, month, day}; }
    // The first date asked about becomes the first day of play.
    bool isFirstPlayDate(int year, int month, int day);

private:
    // Kept apart from account_ and password_, so input can be held without touching the stored
    // credentials.
    struct TypedInput {
        std::string id;
        std::string password;
        std::string password2;
        std::string email;
    };

    // The defaults double as the answer for an index out of range: type -1, and an end of 0 that
    // lies before any present server time.
    struct LoginEvent {
        int type = -1;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string baseUrl;
        int showInterval = 0;
    };

    // Holds just the length of the offer. Its start is the time of the quest in g_Country, so the
    // remaining time can't be told from this alone.
    struct OfferTarget {
        int questId = -1;
        int minutes = 0;
    };

    // -1 in a field means unknown.
    struct Date {
        int year = -1;
        int month = -1;
        int day = -1;

        // Compares year, month and day together; two unknown dates are equal as well.
        bool operator==(const Date&) const = default;
    };

    // The account is a parameter because newEntryJ sends the marker here instead of account_. The
    // callers append their own fields after these, so a change here shifts what follows in both
    // entry messages.
    SFSArray makeEntryParams(std::string_view account) const;
    // The reference may point into events_, so use it before the list is changed.
    const LoginEvent& eventAt(int index) const;
    // Changes the list only. The callers tell the listener to reset the offer button afterwards.
    void rebuildSpecialOfferTargets();
    // Tries the quest's own offer, then the list when there are several targets, then the single
    // target left. When nothing can be shown it empties the targets.
    bool showSpecialOfferAfterQuest(int questId);

    // When there is none, makeLoginParam and sendMsgAccountSet send an empty text, not the marker.
    OptionalText account_;
    std::string password_ = kUndefinedText;
    std::string newPassword_;
    OptionalText credentialKey_;
    std::string emailId_ = kUndefinedText;
    TypedInput typed_;
    OptionalText uniqueDeviceId_;
    std::string pushToken_ = kUndefinedText;

    bool autoLogin_ = true;
    bool agreement_ = false;
    bool loggedIn_ = false;
    bool loginSuccess_ = false;
    ConnectEntryMode connectEntryMode_ = ConnectEntryMode::QueryAccount;
    bool gameServerConnection_ = false;
    std::string gameServerAddress_ = kUndefinedText;
    int gameServerPort_ = 0;

    OptionalText gameServiceAccount_;
    // Starts as the marker and not as an empty text, so account queries sent before it is set
    // carry the marker.
    std::string currentPrivateAccount_ = kUndefinedText;
    std::string linkedPrivateAccount_ = kUndefinedText;
    bool checkLinkedAccount_ = true;
    OptionalText infoForLoadConfirm_;
    OptionalText infoForSaveConfirm_;
    OptionalText loadableAccount_;
    OptionalText loadableLoginId_;
    AccountInfoMode accountInfoMode_ = AccountInfoMode::None;
    std::int64_t lastAccountChange_ = 0;
    int accountChangeWaitMinutes_ = 0;
    bool readyToReportAchievement_ = false;

    std::unique_ptr<OM_ZoneInfoHeader> zones_;
    std::unique_ptr<OM_MyZoneHeader> myZones_;
    // -1 until a zone is chosen or restored.
    int recentZoneId_ = -1;
    std::string chatToken_;

    int newestAppVersion_ = 0;
    bool maintenance_ = false;
    // Goes to the servers with each entry request, as -1 while no version is recorded.
    int downloadContentsVersion_ = -1;
    int downloadEventVersion_ = -1;
    std::string updateContentsUrl_ = kUndefinedText;
    std::string updateEventUrl_ = kUndefinedText;
    std::string helpBaseUrl_;

    // loginZone sends this as a single byte, so values must fit in one.
    int languageType_ = 0;
    int lineBreakMode_ = 0;

    int userGrade_ = -1;
    int userGradePoints_ = 0;
    std::unique_ptr<OM_UserInfoGradeHeader> gradeSteps_;
    std::unique_ptr<OM_NewGiftHeader> gifts_;

    std::uint64_t socialId_ = 0;
    std::string socialName_;
    int socialFriendCount_ = 0;
    int remainingGiftCount_ = 0;
    // Two lists, matching the numbers kAllFriends and kPlayingFriends.
    std::array<OM_FBUserInfoHeader, 2> friends_;
    OM_FBUserInfoHeader giftFriends_;
    OM_FBThumbnailInfoHeader thumbnails_;
    OM_FBThumbnailInfoHeader inviteThumbnails_;
    std::unique_ptr<OM_FBInviteListHeader> invites_;

    std::vector<LoginEvent> events_;
    // An index into events_, or -1 when there is nothing more to show. Whatever changes events_
    // has to set this too.
    int currentEventIndex_ = 0;
    // Rebuilt from the tables as a whole, so an index taken before a rebuild may name another
    // offer afterwards.
    std::vector<OfferTarget> offerTargets_;
    Date attendDate_;
    Date firstPlayDate_;
};

// From start-up until the application ends.
extern std::unique_ptr<OM_User> g_User;

// Whether the player's grade lets them pay with premium points; never while the setting is absent.
bool premiumPointsAllowed();
