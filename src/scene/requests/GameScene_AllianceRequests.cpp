// Requests about alliances and flags.
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"

namespace {

// Marks the answers as belonging to the alliance shortcut, which sets these requests apart from
// the same commands sent with Busy alone.
constexpr MsgFlags kShortcut = MsgFlags::AllianceShortcut | MsgFlags::Busy;
// The list for joining is asked for from its first page, with the page size taken from the
// settings.
constexpr int kFirstPage = 1;

} // namespace

// --- Alliances ---

void GameScene::requestGuildInfoEnemy() {
    sendForAlliance("guild.info.enemy", MsgFlags::Busy);
}

void GameScene::requestGuildListForSetEnemy() {
    // The enemies already set are requested first and the list to choose from second, as two
    // separate messages.
    requestGuildInfoEnemy();
    sendForCountry("guild.info.list3", MsgFlags::Busy, {Int(setting(Setting::EnemyAlliancePageSize))});
}

void GameScene::requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId) {
    // Both IDs go in one message, in the order given, so a change to one enemy has to pass the
    // other along too.
    sendForAlliance("guild.admin.enemy", MsgFlags::Busy, {Long(firstEnemyId), Long(secondEnemyId)});
}

void GameScene::requestAllianceWaitingList(MsgFlags flags) {
    // Without an alliance there is no waiting list to ask for, so nothing is sent.
    if (g_Country && g_Country->hasAlliance())
        sendForAlliance("guild.info.apply", flags);
}

void GameScene::requestGuildInfoMemberFromShortcutAllianceMember() {
    sendForAlliance("guild.info.member", kShortcut);
}

void GameScene::requestGuildInfoDetailFromShortcutAllianceMember() {
    sendForAlliance("guild.info.detail", kShortcut);
}

void GameScene::requestCountryInfoGuildFromShortcutAllianceMember() {
    requestCountryInfoGuild(kShortcut);
}

void GameScene::hideAlert_NeedRefreshAllianceMember() {
    hideAlert();
    // Names the alliance by the ID of the loaded detail and sends nothing when none is loaded. The
    // alert is closed in either case.
    if (g_Country && g_Country->allianceDetail)
        sendForCountry("guild.info.member", MsgFlags::Busy, {Long(g_Country->allianceDetail->id)});
}

void GameScene::requestAllianceInformation(int mode, int64_t allianceId) {
    // The message carries the ID first and the mode second, the reverse of the parameters.
    sendForCountry("guild.info.detail", MsgFlags::Busy, {Long(allianceId), Int(mode)});
}

void GameScene::requestCountryInfoGuild(MsgFlags flags) {
    // The flags come from the caller, which lets the shortcut use the same request with its own
    // marking.
    sendForAlliance("country.info.guild", flags);
}

void GameScene::requestFullPopupJoinAlliance() {
    sendForCountry("guild.info.list", MsgFlags::Busy, {Int(setting(Setting::AllianceListPageSize)), Int(kFirstPage)});
}

// --- Flags ---

void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    // The order of the chain matters: nothing is sent unless the tables pass the check, and jewels
    // are logged only once the message has gone out. A change that costs 0 jewels is sent but not
    // logged.
    if (verifyBaseTables() &&
        sendForAlliance("guild.admin.flag", MsgFlags::Busy, {Int(firstPart), Int(secondPart), Int(jewels)}) &&
        jewels > 0)
        logJewelUse("guild.admin.flag", jewels);
}

void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    // Follows the same chain as the alliance's flag: check, send, then log if jewels were spent.
    if (verifyBaseTables() && sendForCountry("country.flag", MsgFlags::Busy, {Int(flag), Int(jewels)}) && jewels > 0)
        logJewelUse("country.flag", jewels);
}
