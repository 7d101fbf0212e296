// Requests about alliances, flags and competitions.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/events/OM_Competition.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"

#include <algorithm>

namespace {

constexpr MsgFlags kShortcut = MsgFlags::AllianceShortcut | MsgFlags::Busy;
constexpr int kFirstPage = 1;
constexpr int kLastDungeonTarget = 5;

// Whether the running competition asks for something that dungeons drop.
bool isDungeonCompetitionOn() {
    const OM_Competition* competition = currentCompetition();
    return isOn(Setting::Competitions) && competition && std::ranges::any_of(competition->parts, [](const auto& part) {
               return part.enabled && part.targetType >= 1 && part.targetType <= kLastDungeonTarget;
           });
}

} // namespace

// --- Alliances ---

void GameScene::requestGuildInfoEnemy() {
    sendForAlliance("guild.info.enemy", MsgFlags::Busy);
}

void GameScene::requestGuildListForSetEnemy() {
    requestGuildInfoEnemy();
    sendForCountry("guild.info.list3", MsgFlags::Busy, {Int(setting(Setting::EnemyAlliancePageSize))});
}

void GameScene::requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId) {
    sendForAlliance("guild.admin.enemy", MsgFlags::Busy, {Long(firstEnemyId), Long(secondEnemyId)});
}

void GameScene::requestAllianceWaitingList(MsgFlags flags) {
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
    if (g_Country && g_Country->allianceDetail)
        sendForCountry("guild.info.member", MsgFlags::Busy, {Long(g_Country->allianceDetail->id)});
}

void GameScene::requestAllianceInformation(int mode, int64_t allianceId) {
    sendForCountry("guild.info.detail", MsgFlags::Busy, {Long(allianceId), Int(mode)});
}

void GameScene::requestCountryInfoGuild(MsgFlags flags) {
    sendForAlliance("country.info.guild", flags);
}

void GameScene::requestFullPopupJoinAlliance() {
    sendForCountry("guild.info.list", MsgFlags::Busy, {Int(setting(Setting::AllianceListPageSize)), Int(kFirstPage)});
}

// --- Flags ---

void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    if (verifyBaseTables() &&
        sendForAlliance("guild.admin.flag", MsgFlags::Busy, {Int(firstPart), Int(secondPart), Int(jewels)}) &&
        jewels > 0)
        logJewelUse("guild.admin.flag", jewels);
}

void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    if (verifyBaseTables() && sendForCountry("country.flag", MsgFlags::Busy, {Int(flag), Int(jewels)}) && jewels > 0)
        logJewelUse("country.flag", jewels);
}

// --- Competitions ---

void GameScene::requestCompRewardGuild(OM_Competition* competition, Rows rewards) {
    if (!competition)
        return;
    SFSArray values{Int(competition->id), Int(g_nCompetitionProgress[kAllianceCompetition])};
    values.addSFSArray(rewards.array());
    sendForAlliance("comp.reward.guild", MsgFlags::Busy, values);
}

void GameScene::requestCompRewardCountry(OM_Competition* competition) {
    if (competition)
        sendForCity("comp.reward.country", MsgFlags::Busy,
                    {Int(competition->id), Int(g_nCompetitionProgress[kPersonalCompetition])});
}

void GameScene::requestCompGuild(int64_t allianceId, int value, MsgFlags flags) {
    if (allianceId != -1)
        sendForCountry("comp.guild", flags, {Long(allianceId), Int(value)});
}

void GameScene::requestCompRefreshWithOption(MsgFlags flags) {
    stopRequestCompRefreshAction();
    if (currentCompetition())
        sendForAlliance("comp.refresh", flags);
}

void GameScene::requestCompRefresh() {
    requestCompRefreshWithOption(MsgFlags::Silent);
}

void GameScene::requestCompInfo(bool reset) {
    if (!g_Country || !isOn(Setting::Competitions))
        return;
    // The popups and the panels' countdowns end with the list they read; the panels find their competition again
    // by its id once the answer brings it.
    if (reset) {
        hideCompetitionDetail();
        hideCompetitionAllianceDetail();
        hideCompetitionAllianceRewardShare();
        hideSetAllianceEnemy();
        stopCompetitionAction();
        if (g_pCompetitionHeader)
            g_pCompetitionHeader->reset();
    }
    sendForAlliance("comp.info", MsgFlags::Silent);
}

// The answer opens the dungeons.
void GameScene::requestCompInfoDungeon1() {
    if (const OM_City* city = currentCity(); city && isDungeonCompetitionOn())
        sendForCity("comp.info.dungeon1", MsgFlags::Busy, {Int(city->cityType)});
    else
        selectorMenu_MyCity_Battle(BattlePage::Dungeons);
}

bool GameScene::requestCompInfoDungeon2(int dungeonNo) {
    return isDungeonCompetitionOn() && g_pCompetitionDungeonHeader &&
           g_pCompetitionDungeonHeader->getCompetitionDungeon(dungeonNo) &&
           sendForCity("comp.info.dungeon2", MsgFlags::Silent, {Int(dungeonNo)});
}
