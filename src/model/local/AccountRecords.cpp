/*
 * Moves account settings, the last server, sign-in state and dates between g_User and small local
 * records. Each save writes one record, and the matching load reads it back and falls back to a
 * default when it is missing or has the wrong shape. Some functions do nothing without a user,
 * while others still write their record or set the entry host. The client's version record is
 * built here too, from what the user has downloaded.
 */
#include "model/local/AccountRecords.h"

#include "core/Format.h"
#include "core/LocalRecord.h"
#include "core/MyGame.h"
#include "core/StoredPassword.h"
#include "core/Strings.h"
#include "core/VersionInfoRecord.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"

namespace {

constexpr LocalRecord kUserInfo{"UserInfo"};
constexpr LocalRecord kLoginServer{"loginserver"};
constexpr LocalRecord kLastLoginState{"lastLoginState"};
constexpr LocalRecord kFoundTessilyId{"isFoundTessilyId"};
constexpr LocalRecord kFirstAttendance{"FAInfo", RecordScope::ZoneInFenmoor};
constexpr LocalRecord kFirstPlayDate{"FPlayInfo", RecordScope::Zone};

// The order must match the format in saveUserInfoFile. The loader takes exactly seven fields, so
// adding one means changing both, and records written before then load as defaults.
struct UserField {
    enum : std::size_t { Account, Password, AutoLogin, Agreement, Language, LoginSuccess, RecentZone, Count };
};

// An empty result lets callers tell a missing record from a stored 0.
std::optional<std::int64_t> readNumber(const LocalRecord& record) {
    const auto fields = record.readNumbers();
    return fields.empty() ? std::nullopt : std::optional(fields.front());
}

bool writeDate(const LocalRecord& record, int year, int month, int day) {
    return record.write(formatText("%d:%d:%d", year, month, day));
}

bool loadDate(const LocalRecord& record, void (OM_User::*setDate)(int year, int month, int day)) {
    if (!g_User)
        return false;
    auto fields = record.readNumbers();
    const bool valid = fields.size() == 3;
    // A record without exactly three numbers still reaches the setter, as three times -1, so the
    // user does not keep an earlier date.
    if (!valid)
        fields = {-1, -1, -1};
    (*g_User.*setDate)(static_cast<int>(fields[0]), static_cast<int>(fields[1]), static_cast<int>(fields[2]));
    return valid;
}

// The recent zone is not among the defaults and keeps its value.
void applyUserDefaults(OM_User& user) {
    user.setAgreement(false);
    user.setAutoLogin(true);
    user.setPassword(kUndefinedText);
    user.setAccount("");
    setDefaultLanguage();
    user.setLoginSuccess(false);
}

} // namespace

bool saveUserInfoFile(bool withAccount) {
    if (!g_User)
        return false;
    const OM_User& user = *g_User;
    // The password is written only for automatic login. Otherwise, or when protecting it yields
    // nothing, kUndefinedText takes its place.
    const auto password = user.isAutoLogin() ? protectPassword(user.getPassword()) : std::nullopt;
    const bool written =
        kUserInfo.write(formatText("%s:%s:%d:%d:%d:%d:%d", withAccount ? user.getAccount().value_or("") : "",
                                   password.value_or(kUndefinedText), user.isAutoLogin(), user.isAgreement(),
                                   user.getLanguageType(), user.haveLoginSuccessHistory(), user.getRecentZoneID()));
    // Only the first character is passed on, so this relies on language types of a single digit.
    saveDataPreferJNI("GAME_LANGUAGE_TYPE", asBytes(std::to_string(user.getLanguageType())).first(1));
    return written;
}

bool loadUserInfoFile() {
    if (!g_User)
        return false;
    OM_User& user = *g_User;
    // A missing record reads as empty text, which fails the count below and leads to the defaults.
    const auto fields = split(kUserInfo.read().value_or(""), ":");
    if (fields.size() != UserField::Count) {
        applyUserDefaults(user);
        return false;
    }
    user.setAccount(fields[UserField::Account]);
    // A password that cannot be restored becomes kUndefinedText, and the other fields are still
    // loaded.
    user.setPassword(unprotectPassword(fields[UserField::Password]).value_or(kUndefinedText));
    user.setAutoLogin(intValue(fields[UserField::AutoLogin]) != 0);
    user.setAgreement(intValue(fields[UserField::Agreement]) != 0);
    user.setLanguageType(intValue(fields[UserField::Language]));
    user.setLoginSuccess(intValue(fields[UserField::LoginSuccess]) != 0);
    user.setRecentZoneID(intValue(fields[UserField::RecentZone]));
    return true;
}

void setDefaultLanguage() {
    if (g_User)
        g_User->setLanguageType(getDefaultLanguageJNI());
}

void saveLastLoginServer() {
    if (!g_User)
        return;
    // Recording the current world as the last one also ends a pending world change.
    g_User->lastLoginWorld = g_User->worldFlag;
    g_User->worldChangePending = false;
    kLoginServer.write(formatText("%d", g_User->worldFlag));
}

void loadLastLoginServer() {
    const auto stored = readNumber(kLoginServer);
    // Anything but Fenmoor's number, a missing record included, selects Tessily's entry host. The
    // user's last world changes only if a record was found.
    const World world = stored == static_cast<int>(World::Fenmoor) ? World::Fenmoor : World::Tessily;
    if (stored && g_User)
        g_User->lastLoginWorld = world;
    g_MyGame.entryHost = world == World::Fenmoor ? deployment().fenmoorEntryHost : deployment().tessilyEntryHost;
    g_MyGame.entryPort = kDefaultEntryPort;
}

void saveLastLoginState(bool signedIn) {
    // The record is written even without a user, so the state is there for a later load.
    if (g_User)
        g_User->gameServicesLastLogin = signedIn;
    kLastLoginState.write(formatText("%d", signedIn));
}

bool loadLastLoginState() {
    const auto stored = readNumber(kLastLoginState);
    // A missing record counts as signed in; the return value tells whether there was one.
    if (g_User)
        g_User->gameServicesLastLogin = stored.value_or(1) == 1;
    return stored.has_value();
}

// Reads the record anew, replacing the user's value. Without a user the answer is true, whatever
// is stored.
bool gsIsLastLogined() {
    loadLastLoginState();
    return !g_User || g_User->gameServicesLastLogin;
}

void saveFoundTessilyId(bool found) {
    if (g_User)
        g_User->foundTessilyAccount = found;
    kFoundTessilyId.write(formatText("%d", found));
}

bool loadFoundTessilyId() {
    // Only answers the caller; the user's own flag stays as it is.
    return readNumber(kFoundTessilyId).value_or(0) != 0;
}

bool saveFirstAttendance() {
    return g_User &&
           writeDate(kFirstAttendance, g_User->getAttendYear(), g_User->getAttendMonth(), g_User->getAttendDay());
}

bool loadFirstAttendance() {
    return loadDate(kFirstAttendance, &OM_User::setAttendInfoFromFile);
}

bool saveFirstPlayDate() {
    return g_User && writeDate(kFirstPlayDate, g_User->getFirstPlayYear(), g_User->getFirstPlayMonth(),
                               g_User->getFirstPlayDay());
}

bool loadFirstPlayDate() {
    return loadDate(kFirstPlayDate, &OM_User::setFirstPlayDateFromFile);
}

VersionInfoRecord& setClientVersionInfo() {
    // Starts a fresh record on each call. Base and text versions begin at kNoVersion, and the
    // other two are filled in only when there is a user.
    VersionInfoRecord& client =
        g_pClientVersionInfo.emplace(VersionInfoRecord{.baseVersion = kNoVersion, .textVersion = kNoVersion});
    if (g_User) {
        // Versions are narrowed to 16 bits and must fit them.
        client.contentsVersion = static_cast<std::int16_t>(g_User->getDownloadContentsVersion());
        client.eventVersion = static_cast<std::int16_t>(g_User->getDownloadEventVersion());
    }
    return client;
}
