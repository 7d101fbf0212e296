/*
 * Runs the overlay that accompanies a tutorial or guide: it starts and ends the guidance, carries
 * out script commands and decides which touches to hold back. Each start method prepares the
 * overlay, records in the globals what is running and then starts the script, whose commands come
 * back here to lock touches, wait or show a focus button. The end methods undo that state, with -1
 * standing for no tutorial or guide. The focus button relies on the script header's focus point,
 * so the focus has to be set before showMenu runs.
 */
#include "screens/tutorial/Tutorial_Text.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/tutorial/ScriptTurn.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/UI_Button.h"

namespace {

constexpr int kFirstTutorialStartLog = 9000;
// For this tutorial id, cleaning the focus also cleans the hire screen's own focus menu.
constexpr int kHireChapter = 8301;
constexpr int kReplayZ = 13;
constexpr int kOwnAnchorType = -1;
constexpr std::string_view kTouchButton = "ui_tutorial_touch";

// The anchor says which part of the button lies on the focus point: type 1 puts its right edge
// there, so the button extends to the left. Types outside 1 to 4, among them 0, centre it.
Point anchorOf(int anchorType) {
    switch (anchorType) {
    case 1: return {1, 0.5f};
    case 2: return {0.5f, 0};
    case 3: return {0, 0.5f};
    case 4: return {0.5f, 1};
    default: return kAnchorCentre;
    }
}

} // namespace

Tutorial_Text* Tutorial_Text::allocTutorial_Text() {
    return makeInit(&Tutorial_Text::initTutorial_Text);
}

bool Tutorial_Text::initTutorial_Text() {
    if (!expect(initWithColor(kTransparent, TouchPriority::TutorialText)))
        return false;
    setContentSize(windowSize());
    // Touches stay off until startGuidance turns them on.
    setTouchEnabled(false);
    return true;
}

// --- Starting and ending ---

// Every start begins from the same place: no blink left over, touches taken, the overlay shown, and the player free
// to tap until the script locks the overlay.
void Tutorial_Text::startGuidance() {
    g_uiFocusBtnForNewTutorial.reset();
    touchLocked_ = false;
    setTouchEnabled(true);
    setVisible(true);
}

void Tutorial_Text::startTutorial() {
    startGuidance();
    // The flags are set before the script starts, so that whatever commands it runs already find
    // them.
    g_bTutorial = true;
    g_bTutorialTimerStopped = true;
    startScript(OM_ScriptHeader::kFirstTutorial);
    sendNewLog_FTE(kFirstTutorialStartLog);
}

void Tutorial_Text::startNewTutorial(int tutorialId) {
    startGuidance();
    g_bCheckStartNewTutorial = false;
    g_bNewTutorial = true;
    g_nCurrentTutorialID = tutorialId;
    g_nCurrentTutorialStep = 0;
    startScript(tutorialId);
}

void Tutorial_Text::startNewTutorialWithStep(int tutorialId, int step) {
    startGuidance();
    g_bCheckStartNewTutorial = false;
    g_bNewTutorial = true;
    g_nCurrentTutorialID = tutorialId;
    g_nCurrentTutorialStep = step;
    startScriptWithStep(tutorialId, step);
    // The id is read again from the global rather than the argument: if the script ended the
    // tutorial while starting, it is -1 and no log is sent. A step without a log id also gives -1.
    if (g_BaseTable && g_nCurrentTutorialID != -1)
        if (const int log = g_BaseTable->getFTEIDWithTutorialID(g_nCurrentTutorialID, step); log != -1)
            sendNewLog_FTE(log);
}

void Tutorial_Text::startQuestGuide(int guide) {
    startGuidance();
    g_nQuestGuide = guide;
    startScriptForQuestGuide(guide);
}

void Tutorial_Text::startFirstScreenGuide(int guide) {
    startGuidance();
    g_nFirstScreenGuide = guide;
    startScriptForFirstScreenGuide(guide);
}

void Tutorial_Text::endTutorial() {
    // Has no guard, unlike the two guide endings below, and clears the state of both kinds of
    // tutorial, whichever was running.
    g_uiFocusBtnForNewTutorial.reset();
    g_bCheckStartNewTutorial = false;
    g_bNewTutorial = false;
    g_nCurrentTutorialID = -1;
    g_nCurrentTutorialStep = 0;
    g_bTutorial = false;
    touchLocked_ = false;
    setTouchEnabled(false);
    setVisible(false);
    hideSkipBtn();
}

void Tutorial_Text::endQuestGuide() {
    g_uiFocusBtnForNewTutorial.reset();
    // With no quest guide running, the lock, touches and visibility are left alone, since they may
    // belong to a tutorial. The blink reference above is dropped in either case.
    if (g_nQuestGuide == -1)
        return;
    g_nQuestGuide = -1;
    touchLocked_ = false;
    setTouchEnabled(false);
    setVisible(false);
}

void Tutorial_Text::endFirstScreenGuide() {
    g_uiFocusBtnForNewTutorial.reset();
    // The same guard as for the quest guide: another guidance may be using the overlay.
    if (g_nFirstScreenGuide == -1)
        return;
    g_nFirstScreenGuide = -1;
    touchLocked_ = false;
    setTouchEnabled(false);
    setVisible(false);
}

// --- Commands ---

void Tutorial_Text::lockOn() {
    // The lock is set before the script goes on, so the next command already runs under it.
    touchLocked_ = true;
    doNextScript();
}

void Tutorial_Text::lockOff() {
    touchLocked_ = false;
    doNextScript();
}

void Tutorial_Text::delayScript(int milliseconds) {
    // The division is done in float, so 1500 becomes 1.5 seconds and not 1.
    runAction(sequence(delay(static_cast<float>(milliseconds) / 1000), callNextScriptForThisCommand()));
}

void Tutorial_Text::showMenu(int width, int height, int anchorType, bool blink) {
    hideMenuOnTouch_ = false;
    // One dimension other than zero is enough for the focus size to replace both arguments;
    // fractions are cut off, so 92.5 by 81.4 becomes 92 by 81.
    if (focusMenuSize_.width != 0 || focusMenuSize_.height != 0) {
        width = static_cast<int>(focusMenuSize_.width);
        height = static_cast<int>(focusMenuSize_.height);
    }
    if (focusMenuAnchorType_ != kOwnAnchorType)
        anchorType = focusMenuAnchorType_;
    // Without a script header the button goes to the origin.
    const Point at = g_ScriptHeader ? g_ScriptHeader->focusPoint : Point{};
    UI_Button* button =
        UI_Common::addFocusButton(this, kTouchButton, {static_cast<float>(width), static_cast<float>(height)}, {},
                                  anchorOf(anchorType), at, {.priority = TouchPriority::Default});
    if (!button)
        return;
    button->setVisibleImage(false);
    if (blink) {
        // Kept apart from the global, which can be reset on its own; hideMenu clears this
        // reference.
        focusMenuSprite_ = g_uiFocusBtnForNewTutorial.get();
        startFocusMenuAnimation(focusMenuSprite_.get());
    } else {
        // Without a blink, onTouchBegan takes the menu away at the first touch that falls on the
        // overlay's own buttons.
        hideMenuOnTouch_ = true;
    }
    button->setClaimTouch(false);
}

void Tutorial_Text::hideMenu() {
    // Comes first, so that the pulse is stopped and its sprite hidden before the buttons go. The
    // loop below takes each direct UI_Button child, not just the one from showMenu.
    cleanFocusMenuForNewTutorial();
    hideMenuOnTouch_ = false;
    for (Node* child : children())
        if (dynamic_cast<UI_Button*>(child))
            child->removeFromParent();
    focusMenuSprite_.reset();
}

void Tutorial_Text::cleanFocusMenuForNewTutorial() {
    if (Node* focused = g_uiFocusBtnForNewTutorial.get()) {
        focused->setVisible(false);
        // Ends the pulse; otherwise it would go on running on the hidden sprite.
        focused->stopAllActions();
        g_uiFocusBtnForNewTutorial.reset();
    }
    if (g_nCurrentTutorialID == kHireChapter)
        cleanHireFocusMenuForNewTutorial();
}

void Tutorial_Text::showAnimationAttackWithReportData(Row report, Row log, Row mail) {
    // One replay at a time: a second request is ignored while the first still exists.
    if (animationAttack_)
        return;
    Node* replay = makeScriptedReplay(report, log.array(), mail);
    if (!replay)
        return;
    replay->setAnchor({0, 0});
    replay->setPosition({0, 0});
    addChild(replay, kReplayZ);
    animationAttack_ = replay;
}

bool Tutorial_Text::isShowingAnimationAttack() const {
    return static_cast<bool>(animationAttack_);
}

void Tutorial_Text::hideAnimationAttack() {
    if (Node* replay = animationAttack_.get()) {
        replay->removeFromParent();
        animationAttack_.reset();
    }
}

// --- Touches ---

bool Tutorial_Text::onTouchBegan(const Touch& touch) {
    if (!isVisible())
        return false;
    const Point location = locationFromTouch(touch);
    // The overlay's own buttons, and what lies under its touch buttons, take the touch themselves.
    if (isTouchForMe(location)) {
        // The scene's menu, not this layer's own: it also takes the hand away.
        if (hideMenuOnTouch_)
            ::hideMenu();
        return false;
    }
    // An alert that comes up over a step (a refusal, a lost answer) is answered before the step goes on: the overlay
    // would leave it standing for good.
    if (g_GameScene && getAlert())
        return false;
    // Only a locked overlay claims a touch, and only inside its touch area; when unlocked it lets
    // touches through to the screen below.
    return touchLocked_ && inAreaForTouch(location);
}

void Tutorial_Text::onTouchEnded(const Touch& touch) {
    // When the script header handles the tap itself, neither the guide's ending nor the base class
    // sees it.
    if (g_ScriptHeader && g_ScriptHeader->doTabProcess())
        return;
    // A tap that the script did not use dismisses a quest guide, but not during the first
    // tutorial. The call goes to the global function, not to this class's method of the same name.
    if (!g_bTutorial && g_nQuestGuide != -1)
        ::endQuestGuide();
    ExLayer::onTouchEnded(touch);
}
