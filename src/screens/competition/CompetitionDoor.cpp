#include "screens/competition/CompetitionDoor.h"

#include "core/Texts.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/announcements/Notifications.h"

// --- Requests ---

void refreshCompetition(MsgFlags flags) {
    callIf(g_GameScene, &GameScene::stopRequestCompRefreshAction);
    if (currentCompetition())
        sendForAlliance("comp.refresh", flags);
}

void claimCompetitionReward(OM_Competition* competition) {
    if (competition)
        sendForCity("comp.reward.country", MsgFlags::Busy,
                    {Int(competition->id), Int(g_nCompetitionProgress[kPersonalCompetition])});
}

void askAllianceCompetition(int64_t allianceId, int part, MsgFlags flags) {
    if (allianceId != -1)
        sendForCountry("comp.guild", flags, {Long(allianceId), Int(part)});
}

void askEnemyAlliances() {
    callIf(g_GameScene, &GameScene::requestGuildListForSetEnemy);
}

void setEnemyAlliances(int64_t firstEnemyId, int64_t secondEnemyId) {
    callIf(g_GameScene, &GameScene::requestGuildAdminEnemy, firstEnemyId, secondEnemyId);
}

void shareAllianceReward(OM_Competition* competition, std::span<const RewardShare> shares) {
    if (!competition)
        return;
    SFSArray rows;
    for (const RewardShare& share : shares)
        rows.add(SFSArray{Long(share.countryId), Int(share.rewardType), Int(share.rewardValue), Int(share.count)});
    SFSArray values{Int(competition->id), Int(g_nCompetitionProgress[kAllianceCompetition])};
    values.addSFSArray(rows);
    sendForAlliance("comp.reward.guild", MsgFlags::Busy, values);
}

void notifyRewardShare(int64_t countryId, const std::string& name) {
    callIf(g_CurrentScene, &OrrimundLayer::sendPushNotificationRequest, PushKind::Share, nullptr, countryId,
           std::optional<std::string>(name), std::string());
}

// --- Popups ---

void showCompetition(int part, bool isCurrent, OM_Competition* competition) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionDetail, part, isCurrent, competition);
}

void hideCompetition() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionDetail);
}

void hideAllianceCompetition() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionAllianceDetail);
}

void hideRewardShare() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionAllianceRewardShare);
}

void hideEnemyChoice() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSetAllianceEnemy);
}

void showEnemyChoiceSpinner() {
    OrrimundLayer::showSpinner();
}

void hideEnemyChoiceSpinner() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSpinner);
}

// --- What the competitions' answers show ---

void showCompetitionPanels(bool resetSides) {
    callIf(g_GameScene, &GameScene::showCompetitionUI, resetSides);
}

void resetShownCompetition() {
    callIf(g_GameScene, &GameScene::resetCurrentCompetition);
}

void scheduleCompetitionRefresh() {
    callIf(g_GameScene, &GameScene::registRequestCompRefreshAction);
}

void refreshCompetitionFigures() {
    callIf(g_GameScene, &GameScene::refreshCompetitionProgress);
}

void showCompetitionPart(int part) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionDetailWithPannel, part);
}

void showAllianceCompetition(int part, Rows alliances, Rows members) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionAllianceDetail, part, alliances, members);
}

void showRewardShare(Rows members) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionAllianceRewardShare, members);
}

void showPersonalReward(Rows rewards) {
    if (g_GameScene)
        g_GameScene->showConfirmReward(rewards, 0, getStringForIPhone("tTitleText_PersonalCompetitionReward"));
}

void tellMembersOfRewardShare() {
    callIf(g_GameScene, &OrrimundLayer::sendPushNotificationRequest_NewPhpCallNoti_4);
}

void refreshEnemyAlliances() {
    callIf(g_GameScene, &OrrimundLayer::refreshEnemyAllianceInfo);
}

void showEnemyChoice(Rows alliances) {
    callIf(g_GameScene, &OrrimundLayer::showSetAllianceEnemy, alliances);
}

void refreshCompetitionDungeon(int dungeonType) {
    callIf(g_GameScene, &GameScene::refreshDungeonCompetitionInfoWithDungeonType, dungeonType);
}

// --- The HUD's panels ---

void refreshCompetitionTimes() {
    callIf(g_GameScene, &GameScene::refreshCompetitionRemainTime);
}

void resetCompetitionPanels(bool resetSides) {
    callIf(g_GameScene, &GameScene::resetCompetitionUI, resetSides);
}

void stopCompetitionPanelToggle() {
    callIf(g_GameScene, &GameScene::stopActionToggleAniCompetitionUI);
}

void endCompetitionPanels() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    scene->resetCurrentCompetition();
    scene->resetCompetitionUI(true);
}

void endCompetitionDisplay() {
    if (GameScene* scene = g_GameScene) {
        scene->hideCompetitionDetail();
        endCompetitionPanels();
    }
}

// --- Help ---

MenuHandler competitionHelp() {
    return {g_GameScene, &OrrimundLayer::showHelpForCompetition};
}

MenuHandler equipmentBonusHelp() {
    return {g_GameScene, &OrrimundLayer::showHelpForEquipmentBonus};
}

void hideCompetitionHelp() {
    callIf(g_CurrentScene, &OrrimundLayer::hideHelp);
}

void hideBonusHistory() {
    callIf(g_GameScene, &GameScene::hideDungeonEquipBonusHistory);
}
