/*
 * Builds the account, entry and zone requests from the stored state and sends them through the
 * model listener. An entry request opens with the fields of makeEntryParams, to which the
 * new-entry and login paths add their own. Later, selectZone picks the zone and loads its local
 * records, and loginZone sends the credential key with the versions held. Parameters go by
 * position, so their order is part of each message.
 */
#include "model/OM_User.h"

#include "core/Format.h"
#include "core/MsgFlags.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/UIDevice.h"
#include "core/VersionInfoRecord.h"
#include "model/ModelListener.h"
#include "model/local/AccountRecords.h"
#include "model/local/Histories.h"

namespace {

// How the servers know this platform.
constexpr int kPlatform = 2;

void loadZoneRecords() {
    loadPreferencesConfigFile();
    loadPvpAttackHistoryFile();
    loadFirstAttendance();
    loadFirstPlayDate();
    loadNormalRecruitHeroHistory();
    loadPremiumRecruitHeroHistory();
    loadFacebookShareHeroImageID();
    loadFacebookShareMomentHistory();
    loadFacebookShareViewHistory();
}

} // namespace

const std::string& OM_User::deviceID() {
    // Asked for only once; an id set earlier through setUniqueDeviceID is kept.
    if (!uniqueDeviceId_)
        uniqueDeviceId_ = UIDevice::uniqueId(kPlatform);
    return *uniqueDeviceId_;
}

SFSArray OM_User::makeEntryParams(std::string_view account) const {
    return {Utf(account),
            Utf(password_),
            Short(kClientVersion),
            Utf(pushToken_),
            Utf(UIDevice::description()),
            Short(downloadContentsVersion_),
            Byte(kPlatform)};
}

SFSArray OM_User::makeLoginParam() {
    SFSArray params = makeEntryParams(account_.value_or(""));
    params.addUtfString(deviceID());
    params.addUtfString(linkedPrivateAccount_);
    return params;
}

void OM_User::newEntryJ() {
    // Run before the parameters are built, as in loginEntryJ.
    setClientVersionInfo();
    SFSArray params = makeEntryParams(kUndefinedText);
    params.addUtfString(emailId_);
    params.addUtfString(deviceID());
    modelListener().sendMessage("new.entry.j", params, MsgFlags::Busy);
}

void OM_User::loginEntryJ() {
    setClientVersionInfo();
    modelListener().sendMessage("login.entry.j", makeLoginParam(), MsgFlags::Busy);
    modelListener().sendDebugCall("LEJ.php");
}

void OM_User::sendMsgAccountSet() {
    const std::string account = account_.value_or("");
    modelListener().sendMessage("account.set", {Utf(account), Utf(currentPrivateAccount_)}, MsgFlags::None);
    // Percent-encoded because both accounts become part of the address of the call.
    modelListener().sendDebugCall(
        formatText("AS_%s_%s.php", percentEncoded(account), percentEncoded(currentPrivateAccount_)));
}

void OM_User::queryAccountInfo(AccountInfoMode mode) {
    accountInfoMode_ = mode;
    const SFSArray params{Utf(deviceID()), Utf(currentPrivateAccount_)};
    cleanMsgTimer();
    // These two are sent as Busy regardless of the connection. Other modes go out as Silent and
    // only while connected; otherwise nothing is sent, though the mode has already been stored.
    if (mode == AccountInfoMode::SignedOut || mode == AccountInfoMode::Link)
        modelListener().sendMessage("account.info", params, MsgFlags::Busy);
    else if (modelListener().isGameClientConnected())
        modelListener().sendMessage("account.info", params, MsgFlags::Silent);
}

void OM_User::selectZone(int zoneId) {
    startConnectionTimer();
    // Stored before the records are loaded: the loaders take no zone id, so they can't be told it
    // any other way.
    recentZoneId_ = zoneId;
    loadZoneRecords();
    modelListener().sendMessage("zone.select", {Int(zoneId)}, MsgFlags::Busy);
}

void OM_User::loginZone() {
    // Without a version record, kNoVersion goes out for both versions, so the message keeps its
    // shape.
    const VersionInfoRecord held =
        g_pClientVersionInfo.value_or(VersionInfoRecord{.baseVersion = kNoVersion, .textVersion = kNoVersion});
    modelListener().sendMessage(
        "login.zone",
        {Utf(credentialKey_.value_or("")), Short(held.baseVersion), Short(held.textVersion), Byte(languageType_)},
        MsgFlags::Busy);
}
