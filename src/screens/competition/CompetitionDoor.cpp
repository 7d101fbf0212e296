/*
 * Turns what the competition screens ask into commands, or into calls on the scenes and the HUD
 * layer. It keeps no state of its own; the requests read the country, the progress counters and
 * the current competition from globals, and return without a word when a precondition fails. The
 * competition's popups open on g_GameScene but close on g_CurrentScene, while the panels are
 * reached through getuiLayer(). The functions that combine several steps, requestCompInfo and
 * endCompetitionDisplay, take down what is on show before the panels move on.
 */
#include "screens/competition/CompetitionDoor.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/announcements/Notifications.h"
#include "screens/competition/UI_Competition.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"

// --- Requests ---

void refreshCompetition(MsgFlags flags) {
    // Stands before the check, so the timed refresh ends even when no competition is current and
    // nothing is sent.
    stopRequestComPrefreshAction();
    if (currentCompetition())
        sendForAlliance("comp.refresh", flags);
}

void requestCompRewardCountry(OM_Competition* competition) {
    // The progress comes from the global counter at the moment of the call, not from the
    // competition passed in.
    if (competition)
        sendForCity("comp.reward.country", MsgFlags::Busy,
                    {Int(competition->id), Int(g_nCompetitionProgress[kPersonalCompetition])});
}

void requestCompGuild(int64_t allianceId, int part, MsgFlags flags) {
    // An id of -1 stands for no alliance: nothing is sent, so no answer will come to open a popup.
    if (allianceId != -1)
        sendForCountry("comp.guild", flags, {Long(allianceId), Int(part)});
}

void requestCompInfo(bool reset) {
    // This covers the reset as well: without a country, or with competitions switched off, the
    // popups and countdowns stay as they are.
    if (!g_Country || !isOn(Setting::Competitions))
        return;
    // The popups and the panels' countdowns end with the list they read; the panels find their competition again
    // by its id once the answer brings it.
    if (reset) {
        // All of this comes before the command is sent, so nothing on show still reads the old
        // list when the answer replaces it.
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

void requestGuildListForSetEnemy() {
    // The command is not put together here; the game scene does that.
    callIf(g_GameScene, &GameScene::requestGuildListForSetEnemy);
}

void shareAllianceReward(OM_Competition* competition, std::span<const RewardShare> shares) {
    if (!competition)
        return;
    SFSArray rows;
    // The values are told apart by position alone, so their order must stay. A share of {7, 1, 50,
    // 2} becomes the row [7, 1, 50, 2], with the member's id as a long.
    for (const RewardShare& share : shares)
        rows.add(SFSArray{Long(share.countryId), Int(share.rewardType), Int(share.rewardValue), Int(share.count)});
    // The rows go in as one nested array after the id and the alliance's progress: [id, progress,
    // [[7, 1, 50, 2]]]. With no shares the command is still sent, with an empty list of rows.
    SFSArray values{Int(competition->id), Int(g_nCompetitionProgress[kAllianceCompetition])};
    values.addSFSArray(rows);
    sendForAlliance("comp.reward.guild", MsgFlags::Busy, values);
}

void notifyRewardShare(int64_t countryId, const std::string& name) {
    // The name is passed as a present optional even when it is empty.
    callIf(g_CurrentScene, &OrrimundLayer::sendPushNotificationRequest, PushKind::Share, nullptr, countryId,
           std::optional<std::string>(name), std::string());
}

void requestCompInfoDungeon1() {
    if (g_GameScene)
        g_GameScene->requestCompInfoDungeon1();
}

// --- Popups ---

void showCompetitionDetail(int part, bool isCurrent, OM_Competition* competition) {
    // The popup opens on the game scene, whereas hideCompetitionDetail below asks whichever scene
    // is current.
    callIf(g_GameScene, &OrrimundLayer::showCompetitionDetail, part, isCurrent, competition);
}

void hideCompetitionDetail() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionDetail);
}

void hideCompetitionAllianceDetail() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionAllianceDetail);
}

void hideCompetitionAllianceRewardShare() {
    callIf(g_CurrentScene, &OrrimundLayer::hideCompetitionAllianceRewardShare);
}

void hideSetAllianceEnemy() {
    callIf(g_CurrentScene, &OrrimundLayer::hideSetAllianceEnemy);
}

// --- What the competitions' answers show ---

void showCompetitionUI(bool resetSides) {
    callIf(getuiLayer(), &UILayer::showCompetitionUI, resetSides);
}

void resetCurrentCompetition() {
    callIf(getuiLayer(), &UILayer::resetCurrentCompetition);
}

void registRequestCompRefreshAction() {
    // refreshCompetition stops the timed refresh before it sends, so this has to be called again
    // afterwards for the refresh to go on.
    callIf(getuiLayer(), &UILayer::registRequestCompRefreshAction);
}

void stopRequestComPrefreshAction() {
    callIf(getuiLayer(), &UILayer::stopRequestComPrefreshAction);
}

void refreshCompetitionProgress() {
    callIf(getuiLayer(), &UILayer::refreshCompetitionProgress);
}

void showCompetitionDetailWithPannel(int panel) {
    callIf(getuiLayer(), &UILayer::showCompetitionDetailWithPannel, panel);
}

void showCompetitionAllianceDetail(int part, Rows alliances, Rows members) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionAllianceDetail, part, alliances, members);
}

void showCompetitionAllianceRewardShare(Rows members) {
    callIf(g_GameScene, &OrrimundLayer::showCompetitionAllianceRewardShare, members);
}

void showPersonalReward(Rows rewards) {
    // The title is looked up only when there is a game scene to show it.
    if (g_GameScene)
        g_GameScene->showConfirmReward(rewards, 0, getStringForIPhone("tTitleText_PersonalCompetitionReward"));
}

void sendPushNotificationRequest_NewPhpCallNoti_4() {
    callIf(g_GameScene, &OrrimundLayer::sendPushNotificationRequest_NewPhpCallNoti_4);
}

void refreshEnemyAllianceInfo() {
    callIf(g_GameScene, &OrrimundLayer::refreshEnemyAllianceInfo);
}

void showSetAllianceEnemy(Rows alliances) {
    callIf(g_GameScene, &OrrimundLayer::showSetAllianceEnemy, alliances);
}

void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType) {
    callIf(getuiLayer(), &UILayer::refreshDungeonCompetitionInfoWithDungeonType, dungeonType);
}

// --- The HUD's panels ---

void refreshCompetitionRemainTime() {
    callIf(getuiLayer(), &UILayer::refreshCompetitionRemainTime);
}

void resetCompetitionUI(bool resetSides) {
    callIf(getuiLayer(), &UILayer::resetCompetitionUI, resetSides);
}

void stopActionToggleAniCompetitionUI() {
    callIf(getuiLayer(), &UILayer::stopActionToggleAniCompetitionUI);
}

void stopCompetitionAction() {
    // Part of the reset in requestCompInfo, where it ends the countdowns before the list is asked
    // for again.
    callIf(getuiLayer(), &UILayer::stopCompetitionAction);
}

void endCompetitionPanels() {
    // The finished competition is let go first, because the next call makes the panels anew for
    // the competition as it then stands. In the other order they would be built for the one that
    // is over.
    resetCurrentCompetition();
    resetCompetitionUI(true);
}

void endCompetitionDisplay() {
    // The check covers the panels too, although they belong to the HUD layer: without a game scene
    // nothing is closed or reset.
    if (g_GameScene) {
        hideCompetitionDetail();
        endCompetitionPanels();
    }
}

// --- Help ---

MenuHandler competitionHelp() {
    // g_GameScene is read when the handler is made, not when the button is tapped, so make the
    // handler while the scene that should show the help is there.
    return {g_GameScene, &OrrimundLayer::showHelpForCompetition};
}

MenuHandler equipmentBonusHelp() {
    // Bound to the scene at the moment of the call, like competitionHelp.
    return {g_GameScene, &OrrimundLayer::showHelpForEquipmentBonus};
}

void hideDungeonEquipBonusHistory() {
    // Unlike the hides of the competition's popups, this one goes to the game scene, as the method
    // belongs to GameScene itself.
    callIf(g_GameScene, &GameScene::hideDungeonEquipBonusHistory);
}

// --- The competitions' look, for other screens ---

float addHorizonDivider(float width, Node* parent, Point anchor, Point position) {
    return UI_Competition::addHorizonDivider(width, parent, anchor, position);
}

UI_Button* addCompetitionImageButton(std::string_view frameName, int tag, Node* parent, Point anchor, Point position,
                                     float width, MenuHandler handler) {
    // The handler came by value, so it can be moved on; it must not be used here after this call.
    return UI_Competition::addCompetitionImageButton(frameName, tag, parent, anchor, position, width,
                                                     std::move(handler));
}
