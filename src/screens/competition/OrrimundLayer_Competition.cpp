// The competition popups: at most one detail, one alliance detail, one reward share and one choice of enemies, each
// opened over the detail; the answers reach the open one through these.
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneLayout.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionAllianceDetail.h"
#include "screens/competition/UI_CompetitionAllianceRewardShare.h"
#include "screens/competition/UI_SetAllianceEnemy.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/HelpText.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

enum HelpTag { Goal = 0, Bonus = 1, Competition = 2 };
// The popups' frame is the one of the merchant's offers.
constexpr auto kFrameSheet = "newUI_specialOffer.json";
constexpr int kHelpColumn = 3;
constexpr int kBonusHelpColumn = 2;

} // namespace

// Opens the detail for one part of a competition, replacing the one that is open. Nothing opens
// for a null record or for one without a part that counts for this player, yet by then the
// previous detail is already closed.
void OrrimundLayer::showCompetitionDetail(int mode, bool isCurrent, OM_Competition* competition) {
    hideSubWindow();
    hideCompetitionDetail();
    if (!competition || competitionDetail_)
        return;
    // The count is 0, 1 or 2, and the alliance part counts only for a player who has an alliance.
    // With a single enabled part, a request for the other becomes 1 - mode, so 0 turns into 1 and
    // 1 into 0.
    const int count = UILayer::getCompetitionCount(competition);
    if (count == 0)
        return;
    // A record with one part open shows that one, whichever was asked for.
    if (count == 1 && !competition->part(mode).enabled)
        mode = 1 - mode;
    // The sheet has to be loaded before the popup is built, because the popup's frame is drawn
    // from it.
    UI_Common::loadPlist(kFrameSheet);
    competitionDetail_.show(this, atOrigin(UI_Competition::allocUI_Competition(mode, isCurrent, competition, count)),
                            SceneZ::kPopup);
    // Runs last because it reaches the popup through competitionDetail_, which show has just
    // filled.
    showCompetitionDetailAni();
}

UI_Competition* OrrimundLayer::getCompetitionDetail() const {
    return competitionDetail_.get();
}

UI_CompetitionAllianceRewardShare* OrrimundLayer::getCompetitionAllianceRewardShare() const {
    return allianceRewardShare_.get();
}

UI_SetAllianceEnemy* OrrimundLayer::getSetAllianceEnemy() const {
    return setAllianceEnemy_.get();
}

// Asks for the personal part of the running competition; showCompetitionDetail may still switch to
// the other part if that is the only one open.
void OrrimundLayer::showCompetitionDetailFromDungeon() {
    OM_Competition* current = currentCompetition();
    if (!current)
        return;
    hideHelpSimpleDesc();
    showCompetitionDetail(kPersonalCompetition, true, current);
}

void OrrimundLayer::showCompetitionDetailAni() {
    callIf(competitionDetail_, &UI_Competition::showCompetitionDetailAni);
}

// The HUD owns the panels, so the index is passed on to it and its range is checked there.
void OrrimundLayer::showCompetitionDetailWithPannel(int panel) {
    callIf(getuiLayer(), &UILayer::showCompetitionDetailWithPannel, panel);
}

// Needs an open detail, since the mode and the competition are taken from it. If the player has
// closed it before the answer arrives, the rows are dropped.
void OrrimundLayer::showCompetitionAllianceDetail(int kind, Rows allianceRows, Rows memberRows) {
    // The ruling of this popup: the open one closes, then the new one opens.
    hideCompetitionAllianceDetail();
    OM_Competition* competition = callIf(competitionDetail_, &UI_Competition::getCompetition);
    if (!competition)
        return;
    UI_Common::loadPlist(kFrameSheet);
    competitionAllianceDetail_.show(this,
                                    atOrigin(UI_CompetitionAllianceDetail::allocUI_CompetitionAllianceDetail(
                                        competitionDetail_->getMode(), competition, kind, allianceRows, memberRows)),
                                    SceneZ::kPopup);
}

// Unlike the alliance detail, an open share is kept and the new rows are ignored. The alliance
// detail is closed in either case.
void OrrimundLayer::showCompetitionAllianceRewardShare(Rows members) {
    hideCompetitionAllianceDetail();
    OM_Competition* competition = callIf(competitionDetail_, &UI_Competition::getCompetition);
    if (allianceRewardShare_ || !competition)
        return;
    UI_Common::loadPlist(kFrameSheet);
    allianceRewardShare_.show(
        this, atOrigin(UI_CompetitionAllianceRewardShare::allocUI_CompetitionAllianceRewardShare(competition, members)),
        SceneZ::kPopup);
}

// Does not depend on the detail being open. A second answer is ignored while the choice is still
// on screen.
void OrrimundLayer::showSetAllianceEnemy(Rows alliances) {
    hideCompetitionAllianceDetail();
    if (setAllianceEnemy_)
        return;
    UI_Common::loadPlist(kFrameSheet);
    setAllianceEnemy_.show(this, atOrigin(UI_SetAllianceEnemy::allocUI_SetAllianceEnemy(alliances)), SceneZ::kPopup);
}

void OrrimundLayer::sendPushNotificationRequest_NewPhpCallNoti_4() {
    callIf(allianceRewardShare_, &UI_CompetitionAllianceRewardShare::sendPushNotificationRequest_NewPhpCallNoti_4);
}

void OrrimundLayer::refreshEnemyAllianceInfo() {
    callIf(competitionDetail_, &UI_Competition::refreshEnemyAllianceInfo);
}

// Tag 0 the goal's help, 1 the bonus prizes', 2 what the popup's part of a competition is.
void OrrimundLayer::showHelpForCompetition(Node* sender) {
    const UI_Competition* popup = buttonInfoOf<UI_Competition>(sender);
    if (!popup || !g_BaseTable)
        return;
    const bool alliance = popup->getMode() == kAllianceCompetition;
    const OM_Competition* competition = popup->getCompetition();
    // The -1 never reaches the table: both cases that use the id first check that there is a
    // competition.
    const int textId = competition ? competition->part(popup->getMode()).textId : -1;
    // Stays without a value for an unknown tag or a text that the table lacks, and then no tooltip
    // appears.
    std::optional<std::string> text;
    switch (tagOf(sender)) {
    case Goal:
        if (competition)
            text = g_BaseTable->getTextCompetition(textId, kHelpColumn);
        break;
    case Bonus:
        if (competition)
            if (const auto bonus = g_BaseTable->getTextCompetition(textId, kBonusHelpColumn))
                text = titled(getStringForIPhone_DBFirst("tST_20141030_001"), *bonus);
        break;
    // Reads only the popup's mode, so this help works even when the competition can no longer be
    // found by its id.
    case Competition:
        text = titled(getStringForIPhone_DBFirst(alliance ? "tST_20141030_003" : "tST_20141030_002"),
                      getStringForIPhone_DBFirst(alliance ? "tST_CompetitionDesc_Ally" : "tST_CompetitionDesc_Single"));
        break;
    default: break;
    }
    if (text && !text->empty())
        showHelpWithTooltipText(*text, sender);
}

// --- Closing them ---

void OrrimundLayer::hideCompetitionDetail() {
    // The panels are reset only if a detail was really closed. Passing false keeps the side of the
    // pair that is showing instead of going back to the first.
    if (competitionDetail_.hide())
        ::resetCompetitionUI(false);
}

// Also called before another alliance popup opens, so that the two do not lie on top of each
// other.
void OrrimundLayer::hideCompetitionAllianceDetail() {
    competitionAllianceDetail_.hide();
}

void OrrimundLayer::hideCompetitionAllianceRewardShare() {
    allianceRewardShare_.hide();
}

void OrrimundLayer::hideSetAllianceEnemy() {
    setAllianceEnemy_.hide();
}
