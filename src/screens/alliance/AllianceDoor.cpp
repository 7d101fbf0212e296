/*
 * Free functions turn what the alliance screens want into either a server command or a call on the
 * HUD layer. Commands go out through sendForAlliance() or, where the alliance is named by its id
 * or a list is wanted, through sendForCountry(). Screen calls pass through callIf(), so they do
 * nothing when the layer, scene or popup is absent. No state is kept here: the mode of a screen
 * lives in the open popup or in a transient slot, so whoever replaces a popup has to read its mode
 * before hiding it.
 */
#include "screens/alliance/AllianceDoor.h"

#include "core/Slots.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

using MemberPopup = UI_FullPopupAllianceMember;

constexpr int kFirstPage = 1;

// The mode of the full-screen popup that is open, or 0.
int openPopupMode() {
    return callIf(getUIFullPopup(), &UI_FullPopup::getMode);
}

} // namespace

// --- Requests ---

void askAllianceMembers(MsgFlags flags) {
    sendForAlliance("guild.info.member", flags);
}

void askAllianceDetail(MsgFlags flags) {
    sendForAlliance("guild.info.detail", flags);
}

void askAllianceStanding(MsgFlags flags) {
    sendForAlliance("country.info.guild", flags);
}

// The id comes from the alliance details last stored in g_Country, which need not be the player's
// own alliance; without stored details nothing is sent.
void askShownAllianceMembers() {
    if (g_Country && g_Country->allianceDetail)
        sendForCountry("guild.info.member", MsgFlags::Busy, {Long(g_Country->allianceDetail->id)});
}

// The alert goes away in any case, even if no alliance details are stored and the request is
// therefore not sent.
void hideAlert_NeedRefreshAllianceMember() {
    callIf(g_GameScene, &OrrimundLayer::hideAlert);
    askShownAllianceMembers();
}

// The same command as askAllianceDetail(), but with an explicit id, so it can ask about an
// alliance other than the player's. The mode travels with it.
void requestAllianceInformation(int mode, int64_t allianceId) {
    sendForCountry("guild.info.detail", MsgFlags::Busy, {Long(allianceId), Int(mode)});
}

void requestFullPopupJoinAlliance() {
    sendForCountry("guild.info.list", MsgFlags::Busy, {Int(setting(Setting::AllianceListPageSize)), Int(kFirstPage)});
}

void requestAllianceWaitingList(MsgFlags flags) {
    // A player without an alliance has no waiting list to ask for, so the request ends here.
    if (g_Country && g_Country->hasAlliance())
        sendForAlliance("guild.info.apply", flags);
}

void requestGuildInfoEnemy() {
    sendForAlliance("guild.info.enemy", MsgFlags::Busy);
}

void askAlliancesForEnemies() {
    sendForCountry("guild.info.list3", MsgFlags::Busy, {Int(setting(Setting::EnemyAlliancePageSize))});
}

void requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId) {
    sendForAlliance("guild.admin.enemy", MsgFlags::Busy, {Long(firstEnemyId), Long(secondEnemyId)});
}

void requestAllianceCityInfo(std::string_view command, MsgFlags flags) {
    if (g_CurrentScene)
        g_CurrentScene->requestAllianceCityInfo(command, flags);
}

// --- Screens ---

void showFullPopupCreateAlliance() {
    callIf(getuiLayer(), &UILayer::showFullPopupCreateAlliance);
    deselectBuilding();
}

void hideFullPopupCreateAlliance() {
    callIf(getuiLayer(), &UILayer::hideFullPopupCreateAlliance);
}

void showFullPopupJoinAlliance() {
    callIf(getuiLayer(), &UILayer::showFullPopupJoinAlliance);
    deselectBuilding();
}

void showFullPopupAllianceInformation(int mode) {
    UILayer* layer = getuiLayer();
    if (!layer)
        return;
    // The popup that led here is closed first. From the join list that is all; from the player's
    // own member list the stored member header is cleared too. In the other modes nothing is
    // closed at this point.
    if (mode == MemberPopup::kJoinListMode) {
        layer->hideFullPopupJoinAlliance();
    } else if (mode == MemberPopup::kOwnAllianceMode && isFullPopupOpen(FullPopupKind::AllianceMembers)) {
        layer->hideFullPopupAllianceMembers();
        callIf(g_Country, &OM_Country::clearAllianceMemberHeader);
    }
    layer->showFullPopupAllianceInformation(mode);
    deselectBuilding();
}

void hideFullPopupAllianceInformation() {
    callIf(getuiLayer(), &UILayer::hideFullPopupAllianceInformation);
}

void showFullPopupAllianceEditDiscription(const std::string& text) {
    // The mode must be read before the information popup is hidden, because it is kept only there.
    // Opened in mode 3, the editor is given 3, and closing it brings the information back in mode
    // 3.
    const int mode = openPopupMode();
    hideFullPopupAllianceInformation();
    callIf(getuiLayer(), &UILayer::showFullPopupEditAllianceInformation, mode, text);
    deselectBuilding();
}

void hideFullPopupEditAllianceInformation() {
    // As when opening the editor, the mode is taken from the open popup before it goes, then used
    // to show the information again.
    const int mode = openPopupMode();
    callIf(getuiLayer(), &UILayer::hideFullPopupEditAllianceInformation);
    showFullPopupAllianceInformation(mode);
}

void showFullPopupAllianceMembers() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // The slot must be set before this call, as the function takes no mode of its own. The value
    // is only a first choice: an open information popup can override it below.
    int mode = getTSlotValue(TSlot::AllianceOpenMode);
    UI_FullPopup* shown = scene->getUIFullPopup();
    if (auto* members = dynamic_cast<MemberPopup*>(shown)) {
        // An open list is reused. It takes the slot's mode unless that is the join list's, in
        // which case it keeps its own, and it is refreshed either way.
        if (mode != MemberPopup::kJoinListMode)
            members->setMode(mode);
        members->refresh(-1);
        return;
    }

    if (shown && isFullPopupOpen(FullPopupKind::AllianceInformation)) {
        // The list normally inherits the mode of the information it replaces: with 1 in the slot
        // and information open in mode 3, it opens in mode 3. A shortcut, mode 5, is kept. The
        // read has to come before the hide below.
        if (mode != MemberPopup::kShortcutMode)
            mode = shown->getMode();
        hideFullPopupAllianceInformation();
    } else if (shown && scene->selectorHome(false)) {
        // Some other popup is open, and a true result from selectorHome(false) means the member
        // list is not shown.
        return;
    }
    callIf(getuiLayer(), &UILayer::showFullPopupAllianceMembers, mode);
    deselectBuilding();
}

void hideFullPopupAllianceMembers() {
    // Without this check the layer would be told to hide the member list while another popup, or
    // none, is open.
    if (isFullPopupOpen(FullPopupKind::AllianceMembers))
        callIf(getuiLayer(), &UILayer::hideFullPopupAllianceMembers);
}

void refreshAllianceMembers(int64_t memberId) {
    callIf(getuiLayer(), &UILayer::refreshAllianceMembers, memberId);
    deselectBuilding();
}

void showFullPopupAllianceWaitingList() {
    callIf(getuiLayer(), &UILayer::showFullPopupAllianceWaitingList);
    deselectBuilding();
}

void refreshAllianceWaitingList(int64_t countryId) {
    callIf(getuiLayer(), &UILayer::refreshAllianceWaitingList, countryId);
    deselectBuilding();
}

// --- What an alliance screen needs of the rest of the game ---

void requestGuildInfoMember2(int64_t memberId, MsgFlags flags) {
    callIf(g_GameScene, &OrrimundLayer::requestGuildInfoMember2, memberId, flags);
}

void refreshRanking(int tab, int page) {
    callIf(getuiLayer(), &UILayer::refreshRanking, tab, page);
}

void showFullPopupRank(int tab) {
    callIf(getuiLayer(), &UILayer::showFullPopupRank, tab);
}

void showFullPopupSelectFlag(int kind) {
    callIf(getuiLayer(), &UILayer::showFullPopupSelectFlag, kind);
}

MenuHandler memberSelectionReset() {
    // The handler is bound to the scene that is current when it is made, so it should be made anew
    // for a screen built after a change of scene.
    return {g_CurrentScene, &OrrimundLayer::resetSelectForAllianceMemberList};
}

void resetSelectForAllianceMemberList() {
    // The cast gives null for no popup and for any popup of another type, and callIf() then does
    // nothing.
    callIf(dynamic_cast<MemberPopup*>(getUIFullPopup()), &MemberPopup::resetSelectForAllianceMemberList);
}

// --- What a change of membership shows ---

void refreshAllanceOfficeBallon() {
    callIf(g_GameScene, &GameScene::refreshAllanceOfficeBallon);
}

void showAllianceOfficeBuildingPopup() {
    callIf(getuiLayer(), &UILayer::showAllianceOfficeBuildingPopup);
}

void refreshWaitingListCountBadge() {
    callIf(getuiLayer(), &UILayer::refreshWaitingListCountBadge);
}

void refreshMemberListWaitingBadge() {
    callIf(dynamic_cast<MemberPopup*>(getUIFullPopup()), &MemberPopup::refreshWaitingListCountBadge);
}

void resetChatAndCompetition() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // The old chat is cleaned up before the manager's panel is refreshed, so that the panel is not
    // redrawn over the former alliance's chat.
    scene->cleanupChat();
    scene->resetChattingRefreshAction();
    scene->refreshChatManagerUI();
    scene->resetCompetitionUI(false);
}

void refreshChatManagerAndCompetition() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // Unlike resetChatAndCompetition(), this leaves the chat itself and its refresh action alone.
    scene->refreshChatManagerUI();
    scene->resetCompetitionUI(false);
}

MenuHandler mailListAfterJoining() {
    return {g_GameScene, &GameScene::gotoMailListForAnimation};
}

// --- What the buildings' popups and the city's answers ask of the alliance ---

void showFullPopupInviteMembers() {
    // Goes through the scene rather than straight to the layer, and the scene's method also
    // deselects the building.
    callIf(g_GameScene, &GameScene::showFullPopupInviteMembers);
}

void showFullPopupAllianceForum() {
    callIf(g_GameScene, &GameScene::showFullPopupAllianceForum);
}
