/*
 * Draws a loading bar with a random tip and steps through the stages of entering the city. A
 * repeating action moves the bar one point at a time towards a target, and each finished stage
 * sets the next target. Stages run only after armCityEntryStages has reset the step and armed the
 * panel; from then on each call of selectorDoActionCityInfoGeneral_New runs one. The last stage
 * hands over to the tutorial, the choice of country type or the attendance check, and a full bar
 * calls cleanLoginBG.
 */
#include "screens/login/UI_LoginConnectProgressbar.h"

#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/TimedActions.h"
#include "screens/login/LoginDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/Gauge.h"

namespace {

constexpr int kFull = 100;
constexpr double kFillInterval = 0.1;
// Looked up by stage minus one: stage 1 sets 40 and stage 2 sets 70, and at that moment the bar
// jumps to 40 if it hadn't got there.
constexpr std::array<int, kCityEntryStages> kTargetAfterStage{40, 70, 80, 90, 98, kFull};

constexpr float kTipBoxOverhang = 180;
constexpr float kTipMargin = 20;
constexpr auto kTipTable = "Tip";

} // namespace

UI_LoginConnectProgressbar* UI_LoginConnectProgressbar::allocUI_LoginConnectProgressbar(int startPercent,
                                                                                        int targetPercent) {
    return makeInit(&UI_LoginConnectProgressbar::initUI_LoginConnectProgressbar, startPercent, targetPercent);
}

void UI_LoginConnectProgressbar::initUI_LoginConnectProgressbar(int startPercent, int targetPercent) {
    initUI_LoginBase(0, TouchPriority::Dialog);
    // The start goes in as a target because setNextTargetP turns the old target into the current
    // value. From 10 to 40, target_ is first 10, then percent_ becomes 10 and target_ 40.
    target_ = startPercent;
    setNextTargetP(targetPercent);
    setupPage();
    refreshProgressbar();
    registProgressBarAnimationAction();
}

// --- The bar ---

void UI_LoginConnectProgressbar::setupPage() {
    const Point centre = contentSize().at({0.5f, 0.25f});
    Sprite* trough = addSprite(this, "ui_login_progressbar_background.png", kAnchorCentre, centre, 1);
    bar_ = Gauge::addInto(trough, "ui_login_progressbar_bar.png");
    callIf(bar_, &Gauge::setProgress, percent_, kFull);
    addSprite(this, "ui_login_progressbar_middlepart.png", kAnchorCentre, centre + Point{0, heightOf(trough) / 2 + 4},
              1);

    Node* tipBox = UI_Common::makeHorizonBox("tip_box", widthOf(trough) + kTipBoxOverhang);
    addTip(place(this, tipBox, kAnchorTop, centre + Point{0, 2}));
}

void UI_LoginConnectProgressbar::addTip(Node* tipBox) {
    const int count = intValue(getStringForIPhone_Table("Tip_MaxCount", kTipTable));
    // A missing or zero count leaves the box empty and keeps the remainder below from dividing by
    // zero. Keys start at 1, so a count of 5 gives Tip_1 to Tip_5.
    if (count <= 0)
        return;
    seedRandom(getNowTime(0));
    const std::string tip = getStringForIPhone_Table(formatText("Tip_%d", nextRandom() % count + 1), kTipTable);
    UI_Common::addLabel(tipBox, tip, kAnchorTopLeft, {kTipMargin, tipBox->contentHeight() - 34},
                        {.width = tipBox->contentWidth() - 2 * kTipMargin});
}

void UI_LoginConnectProgressbar::setNextTargetP(int percent) {
    percent_ = std::exchange(target_, percent);
}

void UI_LoginConnectProgressbar::registProgressBarAnimationAction() {
    stopAllActions();
    registRepeatAction(this, {this, &UI_LoginConnectProgressbar::refreshProgressbar}, kFillInterval);
}

void UI_LoginConnectProgressbar::refreshProgressbar() {
    // The tick that reaches 100 only draws it; cleaning waits for the next one, so the full bar is
    // seen. At 0.1 seconds a tick, ten points take about a second.
    if (percent_ >= kFull)
        cleanLoginBG();
    else if (percent_ < target_)
        callIf(bar_, &Gauge::setProgress, ++percent_, kFull);
}

// --- The stages ---

void UI_LoginConnectProgressbar::armCityEntryStages() {
    setDoActionStepForProgressBar(0);
    initSelectorDoActionCityInfoGeneral();
}

void UI_LoginConnectProgressbar::selectorDoActionCityInfoGeneral_New() {
    // Disarmed while a stage runs, so a call arriving from within that stage returns at once and
    // can't start the next one.
    if (!std::exchange(armed_, false))
        return;
    selectorDoActionCityInfoGeneral();
    armed_ = true;
}

void UI_LoginConnectProgressbar::selectorDoActionCityInfoGeneral() {
    if (step_ >= kCityEntryStages || !g_CurrentScene)
        return;
    const int stage = ++step_;
    // Taken once at the first stage and kept, so that later stages get the same answer even if the
    // game mode changes meanwhile.
    if (stage == 1)
        fullLogin_ = g_nGameMode == GameMode::Login;
    ::selectorDoActionCityInfoGeneral(stage, fullLogin_);
    if (stage == kCityEntryStages)
        handOver();
    setNextTargetP(kTargetAfterStage.at(stage - 1));
}

// A brand-new player goes on to the tutorial instead.
void UI_LoginConnectProgressbar::handOver() {
    if (!g_Country)
        return;
    if (!g_Country->tutorialFinished) {
        startTutorial();
        return;
    }
    // Lets OrrimundLayer::checkAuthenticatePlayer run again for this entry.
    g_bCheckAuthenticateDone = false;
    if (g_Country->countryType == static_cast<int>(CountryType::None)) {
        addLoginBG();
        showLoginSelectCountryType();
        hideSpinner();
    } else {
        checkShowAttendance();
    }
    resetEventButton();
    sendUserCountry();
}
