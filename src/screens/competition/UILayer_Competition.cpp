// The HUD's competition panels under the rank panel. At most one of a pair shows; while both the personal and the
// alliance competition apply, the pair turns over every ten seconds.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "screens/city/CityDoor.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionPannel.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kMargin = 8;
// Names the waiting action, so that stopActionToggleAniCompetitionUI can cancel it without
// touching the layer's other actions.
constexpr int kFlipWaitTag = 1000;
constexpr int kBackPanelTag = 2002;
constexpr float kFlipWait = 10;
// Seconds for a quarter; a whole turn is two of them, 0.6 seconds.
constexpr float kQuarterTurn = 0.3f;
// Indices into competitionPanels_. The order matters: each pair lies side by side with its
// personal panel first, so the partner of a pair's first panel is found by adding 1.
enum Panel { Personal = 0, Alliance = 1, PersonalInformation = 2, AllianceInformation = 3 };
constexpr int kCompetitionOnMode = 0;
constexpr int kDisplayMode = 2;
// Modes in which the city is not the player's own to look at: the 6th land, a visit, rearranging.
constexpr GameStatus kHidingModes = GameStatus::SixthLand | GameStatus::Visiting | GameStatus::Rearranging;

// False while g_Country is still null, so this means "known to have none". Code that needs a
// certain membership tests g_Country itself.
bool hasNoAlliance() {
    return g_Country && !g_Country->hasAlliance();
}

} // namespace

// --- Queries ---

bool UILayer::isCompetitionActive(int kind) {
    return g_pCompetitionHeader && g_pCompetitionHeader->isCompetitionActive(kind);
}

bool UILayer::isCompetitionOn() {
    return g_pCompetitionHeader && g_pCompetitionHeader->isCompetitionOn();
}

bool UILayer::isCompetitionDisplayStarted() {
    return g_pCompetitionHeader && g_pCompetitionHeader->isCompetitionDisplayStarted();
}

// Without a header the display counts as ended, whereas the other queries answer false;
// showCompetitionUI therefore hides the panels.
bool UILayer::isCompetitionDisplayEnd() {
    return !g_pCompetitionHeader || g_pCompetitionHeader->isCompetitionDisplayEnded();
}

// Looks only at which parts are active, not at membership. A player without an alliance gets false
// here while both parts are active, which is why showPair handles that case first.
bool UILayer::isPersonalComeptitionOnly() {
    return isCompetitionActive(kPersonalCompetition) && !isCompetitionActive(kAllianceCompetition);
}

bool UILayer::isAllianceComeptitionOnly() {
    if (hasNoAlliance() || !isCompetitionActive(kAllianceCompetition))
        return false;
    return !isCompetitionActive(kPersonalCompetition);
}

// Returns the index of the first panel of the pair in use: 0 for Personal and Alliance, 2 for the
// two information panels. Callers add 1 to reach the second.
int UILayer::getCompetitionDisplayMode() {
    return isCompetitionOn() ? kCompetitionOnMode : kDisplayMode;
}

// Counts the enabled parts that this player can take part in. With both enabled the result is 2
// for a member of an alliance and 1 for anyone else, including while g_Country is null.
int UILayer::getCompetitionCount(OM_Competition* competition) {
    if (!competition)
        return 0;
    int count = competition->part(kPersonalCompetition).enabled ? 1 : 0;
    if (g_Country && g_Country->hasAlliance() && competition->part(kAllianceCompetition).enabled)
        ++count;
    return count;
}

// --- Building and showing ---

void UILayer::makeCompetitionUI() {
    competitionFlipPending_ = false;
    const float right = windowSize().width - kMargin;
    // Eight below the rank panel, or 160 below the top of the window when there is no rank panel.
    const float top = rankPanel_ ? bottomOfRankPannel(rankPanel_) - kMargin : windowSize().height - 160;
    competitionPanels_ = {};
    // Must stay in the order of the Panel enum, because the loop stores each panel under its
    // position here.
    const std::array<UI_CompetitionPannel*, 4> panels{
        UI_CompetitionPannel::allocUI_CompetitionPannel(kPersonalCompetition, Personal),
        UI_CompetitionPannel::allocUI_CompetitionPannel(kAllianceCompetition, Alliance),
        UI_CompetitionPannel::allocUI_CompetitionPannelForInformation(kPersonalCompetition, PersonalInformation),
        UI_CompetitionPannel::allocUI_CompetitionPannelForInformation(kAllianceCompetition, AllianceInformation)};
    for (std::size_t index = 0; index < panels.size(); ++index) {
        UI_CompetitionPannel* panel = panels[index];
        const Size size = panel->contentSize();
        // The centre is half a panel in from the right and top limits, so panels of different
        // sizes still share their upper right corner. A panel 100 wide has its centre at right -
        // 50.
        place(this, panel, kAnchorCentre, {right - size.width / 2, top - size.height / 2}, HudZ::kCompetition);
        // Panels start hidden; showCompetitionUI decides which of them appears.
        panel->setVisible(false);
        competitionPanels_[index] = panel;
    }
}

UI_CompetitionPannel* UILayer::getCompetitionPannel(int index) const {
    return index >= Personal && index <= AllianceInformation ? competitionPanels_[index].get() : nullptr;
}

// Chooses the visible panels from the game's state. With resetSides a turning pair goes back to
// its first panel; without it the side that shows is kept.
void UILayer::showCompetitionUI(bool resetSides) {
    if (!g_Country)
        return;
    const auto show = [this](int panel, bool visible) {
        callIf(competitionPanels_[panel], &Node::setVisible, visible);
    };
    if (g_bNewTutorial) {
        hideAllCompetitionUI();
        return;
    }
    if (hasGameStatus(GameStatus::FullPopup) && isGameSubStatus(FullPopupKind::Battle) && battlePopup() &&
        battlePopup()->getCurrentPage() == BattlePage::NewLands) {
        hideAllCompetitionUI();
        return;
    }
    // Covers a missing header too, so the code below can rely on a display period that has not
    // ended.
    if (hasGameStatus(kHidingModes) || isCompetitionDisplayEnd()) {
        hideAllCompetitionUI();
        return;
    }

    // The pair in use shows its first panel, or only the one that applies.
    const auto showPair = [&](int first, int second, bool withoutAllianceCase) {
        // Used for the running competition only: a player without an alliance sees the personal
        // panel while that part is active, and the pair never turns.
        if (withoutAllianceCase && hasNoAlliance()) {
            show(second, false);
            show(first, isCompetitionActive(kPersonalCompetition));
        } else if (!isPersonalComeptitionOnly() && !isAllianceComeptitionOnly()) {
            // Visibility is touched only on request. A refresh in the middle of a wait would
            // otherwise throw the pair back to its first side.
            if (resetSides) {
                show(first, true);
                show(second, false);
            }
            // Safe to reach repeatedly, since a wait that is already pending makes the
            // registration return at once.
            registActionForToggleAniCompetitionUI();
        } else if (isPersonalComeptitionOnly()) {
            show(first, true);
            show(second, false);
        } else {
            show(first, false);
            show(second, true);
        }
    };
    // A running competition goes first; the information pair gets its turn only when none is on.
    // Each branch hides the other pair, so panels of both never show together.
    if (isCompetitionOn()) {
        showPair(Personal, Alliance, true);
        show(PersonalInformation, false);
        show(AllianceInformation, false);
    } else if (isCompetitionDisplayStarted()) {
        showPair(PersonalInformation, AllianceInformation, false);
        show(Personal, false);
        show(Alliance, false);
    }
}

// The stop has to come first: it clears competitionFlipPending_, and with that flag still set no
// new wait would be registered.
void UILayer::resetCompetitionUI(bool resetSides) {
    stopActionToggleAniCompetitionUI();
    showCompetitionUI(resetSides);
}

void UILayer::hideAllCompetitionUI() {
    for (const Weak<UI_CompetitionPannel>& panel : competitionPanels_)
        callIf(panel, &Node::setVisible, false);
}

// --- Turning the pair over ---

void UILayer::stopActionToggleAniCompetitionUI() {
    // The action and the flag go together. Cancelling the wait alone would leave the flag set and
    // block later registrations.
    stopActionByTag(kFlipWaitTag);
    competitionFlipPending_ = false;
}

// Starts one ten-second wait before a turn, and only if the pair may turn: the player has an
// alliance, not just one part applies, and no popup is open.
void UILayer::registActionForToggleAniCompetitionUI() {
    if (hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand) || g_bInBackground || competitionFlipPending_)
        return;
    if (::isPopupOpened() || isPersonalComeptitionOnly() || isAllianceComeptitionOnly())
        return;
    if (!g_Country || !g_Country->hasAlliance())
        return;
    const int first = getCompetitionDisplayMode();
    // The turn moves both panels at once, so both must exist before the wait begins.
    if (!competitionPanels_[first] || !competitionPanels_[first + 1])
        return;
    competitionFlipPending_ = true;
    runAction(sequence(delay(kFlipWait), call(this, &UILayer::toggleAniCompetionUI)), kFlipWaitTag);
}

// Runs when the wait is over. The front panel turns to its edge, displayNewSide swaps the two, the
// turn is completed, and selectorResetCompetitionUI starts the next wait.
void UILayer::toggleAniCompetionUI() {
    // The mode may have changed during the ten seconds, so it is checked again. Clearing the flag
    // lets a later showCompetitionUI start a new wait.
    if (hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand)) {
        competitionFlipPending_ = false;
        return;
    }
    const int first = getCompetitionDisplayMode();
    UI_CompetitionPannel* front = competitionPanels_[first].get();
    UI_CompetitionPannel* back = competitionPanels_[first + 1].get();
    if (!front || !back)
        return;
    // The angle goes from 0 to 90, jumps to 270 and ends at 360, so the swap happens while the
    // panel is edge-on and the new side is not mirrored. Only this panel carries the callbacks; on
    // both, the visibility would be swapped twice.
    front->runAction(sequence(orbit(kQuarterTurn, 0, 90), call(this, &UILayer::displayNewSide),
                              orbit(kQuarterTurn, 270, 90), call(this, &UILayer::selectorResetCompetitionUI)));
    // Makes the same movement without callbacks, which keeps it in step with the front panel when
    // it becomes visible halfway.
    back->runAction(sequence(orbit(kQuarterTurn, 0, 90), orbit(kQuarterTurn, 270, 90)), kBackPanelTag);
}

void UILayer::displayNewSide() {
    const int first = getCompetitionDisplayMode();
    UI_CompetitionPannel* front = competitionPanels_[first].get();
    UI_CompetitionPannel* back = competitionPanels_[first + 1].get();
    if (!front || !back)
        return;
    // Both panels are set from this one value, so exactly one is visible afterwards whatever the
    // back panel showed before.
    const bool frontShown = front->isVisible();
    front->setVisible(!frontShown);
    back->setVisible(frontShown);
}

// Passes false to keep the side that has just turned up; true would jump back to the first panel
// after every turn.
void UILayer::selectorResetCompetitionUI() {
    resetCompetitionUI(false);
}

// --- Forwarders ---

void UILayer::showCompetitionDetailWithPannel(int panel) {
    // The panel comes from a slot that anything may have set.
    if (panel < Personal || panel > AllianceInformation)
        return;
    callIf(competitionPanels_[panel], &UI_CompetitionPannel::showCompetitionDetail);
}

void UILayer::refreshCompetitionRemainTime() {
    for (const Weak<UI_CompetitionPannel>& panel : competitionPanels_)
        callIf(panel, &UI_CompetitionPannel::refreshRemainTime);
}

void UILayer::refreshCompetitionProgress() {
    // Only the two panels of a running competition receive progress; the information panels are
    // left alone.
    callIf(competitionPanels_[Personal], &UI_CompetitionPannel::refreshProgress,
           UI_Competition::getCompetitionProgress(kPersonalCompetition));
    callIf(competitionPanels_[Alliance], &UI_CompetitionPannel::refreshProgress,
           UI_Competition::getCompetitionProgress(kAllianceCompetition));
}

void UILayer::stopCompetitionAction() {
    for (const Weak<UI_CompetitionPannel>& panel : competitionPanels_)
        callIf(panel, &UI_CompetitionPannel::stopCompetitionAction);
}

void UILayer::resetCurrentCompetition() {
    for (const Weak<UI_CompetitionPannel>& panel : competitionPanels_)
        callIf(panel, &UI_CompetitionPannel::resetCurrentCompetition, false);
}

void UILayer::registRequestCompRefreshAction() {
    // The personal panel alone carries this action for the whole HUD, so starting and stopping
    // must address the same panel.
    callIf(competitionPanels_[Personal], &UI_CompetitionPannel::registRequestCompRefreshAction);
}

void UILayer::stopRequestComPrefreshAction() {
    callIf(competitionPanels_[Personal], &UI_CompetitionPannel::stopRequestComPrefreshAction);
}
