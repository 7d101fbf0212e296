// The scene's part of the alliances' road. Most names stand for a step of AllianceDoor.h; the invitations, the board
// and the office's popup go straight to the HUD.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/hud/UILayer.h"

namespace {

// Shared by the three shortcut requests below. They send the same commands as the plain ones, so
// the AllianceShortcut flag is all that sets them apart.
constexpr MsgFlags kShortcut = MsgFlags::AllianceShortcut | MsgFlags::Busy;

} // namespace

// --- Requests ---

void GameScene::requestGuildInfoEnemy() {
    ::requestGuildInfoEnemy();
}

// Sends two commands, first for the enemies already named and then for the alliances to choose
// from; the two answers arrive separately.
void GameScene::requestGuildListForSetEnemy() {
    ::requestGuildInfoEnemy();
    askAlliancesForEnemies();
}

// The leading :: matters here and in the methods like it: without it the name would resolve to
// this member, which would call itself without end.
void GameScene::requestGuildAdminEnemy(int64_t firstEnemyId, int64_t secondEnemyId) {
    ::requestGuildAdminEnemy(firstEnemyId, secondEnemyId);
}

void GameScene::requestAllianceWaitingList(MsgFlags flags) {
    ::requestAllianceWaitingList(flags);
}

void GameScene::requestGuildInfoMemberFromShortcutAllianceMember() {
    askAllianceMembers(kShortcut);
}

void GameScene::requestGuildInfoDetailFromShortcutAllianceMember() {
    askAllianceDetail(kShortcut);
}

void GameScene::requestCountryInfoGuildFromShortcutAllianceMember() {
    askAllianceStanding(kShortcut);
}

void GameScene::hideAlert_NeedRefreshAllianceMember() {
    ::hideAlert_NeedRefreshAllianceMember();
}

void GameScene::requestAllianceInformation(int mode, int64_t allianceId) {
    ::requestAllianceInformation(mode, allianceId);
}

void GameScene::requestCountryInfoGuild(MsgFlags flags) {
    askAllianceStanding(flags);
}

void GameScene::requestFullPopupJoinAlliance() {
    ::requestFullPopupJoinAlliance();
}

// Both the visited country and the city being visited must be known, since the message consists of
// their two ids; otherwise nothing is sent. The command is passed on as given.
void OrrimundLayer::requestAllianceCityInfo(std::string_view command, MsgFlags flags) {
    const OM_City* city = callIf(g_Country, &OM_Country::getCurrentVisitCity);
    if (city && g_Country->visitedCountry)
        send(command, flags, {Long(g_Country->visitedCountry->id), Long(city->id)});
}

// The scene is only tested, not used: the request goes out only while a GameScene exists.
void OrrimundLayer::requestGuildInfoMember2(int64_t memberId, MsgFlags flags) {
    if (g_GameScene)
        sendForAlliance("guild.info.member2", flags, {Long(memberId)});
}

// --- Screens ---

void GameScene::showFullPopupCreateAlliance() {
    ::showFullPopupCreateAlliance();
}

// Goes to this scene's own HUD and leaves the selected building alone, whereas the matching show
// also deselects it.
void GameScene::hideFullPopupCreateAlliance() {
    callIf(hud_, &UILayer::hideFullPopupCreateAlliance);
}

void GameScene::showFullPopupJoinAlliance() {
    ::showFullPopupJoinAlliance();
}

// More than a show: depending on the mode, the function called first closes the join list or the
// member list.
void GameScene::showFullPopupAllianceInformation(int mode) {
    ::showFullPopupAllianceInformation(mode);
}

void GameScene::hideFullPopupAllianceInformation() {
    callIf(hud_, &UILayer::hideFullPopupAllianceInformation);
}

void GameScene::showFullPopupAllianceEditDiscription(const std::string& text) {
    ::showFullPopupAllianceEditDiscription(text);
}

void GameScene::hideFullPopupEditAllianceInformation() {
    ::hideFullPopupEditAllianceInformation();
}

// The mode is not passed but read from the AllianceOpenMode slot, so a caller sets that slot
// first.
void GameScene::showFullPopupAllianceMembers() {
    ::showFullPopupAllianceMembers();
}

void GameScene::hideFullPopupAllianceMembers() {
    ::hideFullPopupAllianceMembers();
}

void GameScene::refreshAllianceMembers(int64_t memberId) {
    ::refreshAllianceMembers(memberId);
}

void GameScene::showFullPopupAllianceWaitingList() {
    ::showFullPopupAllianceWaitingList();
}

void GameScene::refreshAllianceWaitingList(int64_t countryId) {
    ::refreshAllianceWaitingList(countryId);
}

// Opens the invitations on the HUD and then deselects the building, even when there is no HUD. The
// door's function of the same name ends up here.
void GameScene::showFullPopupInviteMembers() {
    callIf(hud_, &UILayer::showFullPopupInviteMembers);
    deselectBuilding();
}

// The HUD refreshes the list only if the invitations are the popup now open; the building is
// deselected regardless.
void GameScene::refreshInviteMembers() {
    callIf(hud_, &UILayer::refreshInviteMembers);
    deselectBuilding();
}

void GameScene::showFullPopupAllianceForum() {
    callIf(hud_, &UILayer::showFullPopupAllianceForum);
    deselectBuilding();
}

// No deselectBuilding() follows here, unlike after the full-screen popups above.
void GameScene::showAllianceOfficeBuildingPopup() {
    callIf(hud_, &UILayer::showAllianceOfficeBuildingPopup);
}

// --- Rankings ---

void GameScene::showFullPopupRank(int tab) {
    callIf(hud_, &UILayer::showFullPopupRank, tab);
}

// If the rankings are no longer open, the HUD may open them again in place of another popup, using
// the tab alone; the page matters only to rankings that are still open.
void GameScene::refreshRanking(int tab, int page) {
    callIf(hud_, &UILayer::refreshRanking, tab, page);
}
