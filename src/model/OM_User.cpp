// The account's credentials, zones, language and lists. Its requests and login events are defined in account/.
#include "model/OM_User.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/ModelListener.h"
#include "tables/Settings.h"

std::unique_ptr<OM_User> g_User;
static const GlobalReset reset(g_User);

namespace {

constexpr int kShortestCredential = 6;
constexpr int kLongestAccount = 45;
constexpr int kLongestPassword = 12;

enum class FriendCountryCol { SocialId, CountryId, CountryName };

bool hasLength(std::string_view text, int longest) {
    const int length = characterCount(text);
    return length >= kShortestCredential && length <= longest;
}

bool hasLongTexts(Language language) {
    switch (language) {
    case Language::French:
    case Language::Russian:
    case Language::German:
    case Language::Spanish:
    case Language::Portuguese: return true;
    default: return false;
    }
}

} // namespace

OM_User* OM_User::newInstance() {
    g_User = std::make_unique<OM_User>();
    g_uPlayerFBID = -1;
    g_bFacebookFirstUser = false;
    return g_User.get();
}

OM_User::OM_User() : helpBaseUrl_(deployment().helpServer + "/Help") {}

void OM_User::setAccount(OptionalText account) {
    if (account)
        account_ = std::move(account);
}

bool OM_User::isValidUser() const {
    return account_ && hasLength(*account_, kLongestAccount) &&
           (!wasPasswordSet() || hasLength(password_, kLongestPassword));
}

void OM_User::setTemporaryInput(std::string_view id, std::string_view password, std::string_view password2,
                                std::string_view email) {
    typed_ = {std::string(id), std::string(password), std::string(password2), std::string(email)};
}

void OM_User::setGameServerInfo(std::string_view address, int port) {
    gameServerAddress_ = address;
    gameServerPort_ = port;
}

void OM_User::setGCAccount(OptionalText account) {
    if (account && account != gameServiceAccount_)
        checkLinkedAccount_ = true;
    gameServiceAccount_ = std::move(account);
}

void OM_User::setCurrentLogInPrivateAccount(const OptionalText& account) {
    currentPrivateAccount_ = account.value_or(kUndefinedText);
}

void OM_User::setLinkedPrivateAccount(const OptionalText& account) {
    linkedPrivateAccount_ = account.value_or(kUndefinedText);
}

bool OM_User::isLinkedAccountSignedIn() const {
    return currentPrivateAccount_ != kUndefinedText && currentPrivateAccount_ == linkedPrivateAccount_;
}

void OM_User::checkPrivateAccountChanged() {
    if (currentPrivateAccount_ != kUndefinedText && currentPrivateAccount_ != linkedPrivateAccount_)
        queryAccountInfo(AccountInfoMode::Check);
}

void OM_User::setLoadableAccount(OptionalText account, OptionalText loginId) {
    loadableAccount_ = std::move(account);
    loadableLoginId_ = std::move(loginId);
}

void OM_User::setLastChangedDate(std::string_view timeText, int waitMinutes) {
    lastAccountChange_ = convert2TimeSec(timeText);
    accountChangeWaitMinutes_ = waitMinutes;
}

bool OM_User::ifNotReadyChangeAccount() const {
    const std::int64_t elapsed = serverNow() - lastAccountChange_;
    return elapsed > 0 && elapsed < std::int64_t{accountChangeWaitMinutes_} * kSecondsPerMinute;
}

OM_ZoneInfo* OM_User::getZoneInfo(int zoneId) const {
    return zones_ ? zones_->getZoneInfo(zoneId) : nullptr;
}

OM_MyZone* OM_User::getMyZone(int zoneId) const {
    return myZones_ ? myZones_->getMyZone(zoneId) : nullptr;
}

bool OM_User::isExistAvailableZone() const {
    return zones_ && zones_->isExistAvailableZone();
}

std::string OM_User::getWorld() const {
    const OM_ZoneInfo* zone = getZoneInfo(recentZoneId_);
    return zone ? zone->name : "";
}

OM_User::ZoneChoice OM_User::getRecentConnectionZoneForNewEntry() const {
    if (!zones_)
        return {};
    const auto takesNewPlayers = [](const OM_ZoneInfo& zone) { return zone.takesNewPlayers(); };
    return {zones_->findIf(takesNewPlayers), zones_->countIf(takesNewPlayers)};
}

OM_User::ZoneChoice OM_User::getRecentConnectionZoneForLoginEntry() const {
    if (!myZones_ || myZones_->empty())
        return getRecentConnectionZoneForNewEntry();

    const auto canReturnTo = [this](const OM_MyZone& own) {
        const OM_ZoneInfo* zone = getZoneInfo(own.id);
        return zone && zone->available && own.lastPlayTime > 0;
    };
    if (const OM_MyZone* latest =
            myZones_->findSmallest(canReturnTo, [](const auto& own) { return -own.lastPlayTime; }))
        return {getZoneInfo(latest->id), 1};

    if (!zones_)
        return {};
    if (zones_->count() != 1)
        return {nullptr, zones_->count()};
    return zones_->isExistAvailableZone() ? ZoneChoice{zones_->getFirstNode(), 1} : ZoneChoice{};
}

void OM_User::setLanguageType(int type) {
    languageType_ = type;
    g_bLanguageLengthStyleIsNormal = !hasLongTexts(Language{type});
    modelListener().initWorldChatLangType();
}

bool OM_User::isShortLanguageType() const {
    switch (Language{languageType_}) {
    case Language::Korean:
    case Language::Japanese:
    case Language::TraditionalChinese:
    case Language::SimplifiedChinese: return true;
    default: return false;
    }
}

void OM_User::setUserInfoGrade(int points, Rows stepRows) {
    userGradePoints_ = points;
    ensure(gradeSteps_).setData(stepRows);
    setUserGrade(gradeSteps_->getUserGrade(points));
}

OM_FBUserInfoHeader* OM_User::getFBUserInfoHeader(int index) {
    return index == kAllFriends || index == kPlayingFriends ? &friends_[index] : nullptr;
}

OM_FBUserInfo* OM_User::getAppFBUser(std::uint64_t socialId) const {
    return friends_[kPlayingFriends].getOM_FBUserInfoWithFBID(socialId);
}

void OM_User::setFBFriendCountryInfo(Rows rows) {
    for (Row row : rows) {
        if (OM_FBUserInfo* user = row ? getAppFBUser(row.get<std::uint64_t>(FriendCountryCol::SocialId)) : nullptr) {
            user->countryId = row.getLong(FriendCountryCol::CountryId);
            user->countryName = row.getUtfString(FriendCountryCol::CountryName);
        }
    }
}

void OM_User::setInviteListHeader(Rows rows) {
    ensure(invites_).setData(rows);
    for (OM_FBUserInfoHeader& list : friends_)
        list.resetInviteInfo(invites_.get());
}

bool premiumPointsAllowed() {
    const int grade = settingOrMinus1(Setting::PremiumPointUserGrade);
    return grade != -1 && (g_User ? g_User->getUserGrade() : 0) >= grade;
}
