// How the scene runs the scripts of the tutorials and guides: it loads them, carries their commands out on its two
// tutorial layers, and starts and ends the first tutorial, the first-screen guides and the quest guides.
#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/quests/MissionType.h"
#include "model/quests/OM_Quest.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/tutorial/ScriptTurn.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "wire/NSData.h"

namespace {

// In seconds, as runAfter takes it in endTutorial.
constexpr double kReconnectDelay = 0.05;
constexpr std::int64_t kHomeCity = -1;
constexpr int kFirstScreenGuide = 11;
constexpr int kCityUnitGuide = 29;
// For this guide alone startQuestGuide passes false to refreshQuestButtonStatus; endQuestGuide
// passes true again.
constexpr int kNoQuestHelpGuide = 2;
constexpr int kGuideSeen = 1;

// Scripts give these as plain numbers, which holds() switches on, so a value must keep its
// meaning. A number outside the list counts as not fulfilled, and the script simply goes on.
enum Condition { QuestDone = 1, HasBuilding = 2, Trains = 3, HasSoldiers = 4, Builds = 5 };

// A script's scripted battle is kept in the table "Script" as a serialised array in Base64.
std::optional<SFSArray> scriptedArray(const std::string& key) {
    const std::optional<NSData> bytes = NSData::dataFromBase64String(getStringForIPhone_Table(key, "Script"));
    // Text that does not decode gives no array, and the caller hands that absence on to the
    // overlay.
    if (!bytes)
        return std::nullopt;
    return SFSArray::newFromBinaryData(*bytes);
}

bool hasBuilding(const OM_City& city, int type) {
    return city.getBuilding(type) != nullptr;
}

// Wants one building that meets all three tests at once: the type, at least the given level, and
// the busy flag. A finished building of the right level does not count.
bool isBuilding(const OM_City& city, int type, int atLeastLevel) {
    return city.buildings && city.buildings->findIf([&](const OM_BuildingOfCity& building) {
        return building.type == BuildingType{type} && building.level >= atLeastLevel && building.busy;
    });
}

// Tells whether a script's condition is met in the current city. Without a city the answer is
// false, except for a guide quest that is already finished. The value is a building type where it
// is used at all; Trains and HasSoldiers ignore it.
bool holds(int conditionType, int value) {
    const OM_City* city = currentCity();
    switch (conditionType) {
    case QuestDone: {
        const OM_Quest* quest = g_Country ? g_Country->guideQuest.get() : nullptr;
        if (!quest)
            return false;
        // Tested before the city, so a finished quest counts even while no city is loaded.
        if (quest->status == QuestStatus::Cleared || quest->completed)
            return true;
        if (!city)
            return false;
        // The building type comes from the script's value here, not from the quest, and a single
        // such building is enough whatever the quest's goal is.
        if (quest->missionType == MissionType::BuildingCount)
            return hasBuilding(*city, value);
        // One level below the goal is enough while the building is busy: with a goal of 5, a busy
        // building of the quest's type at level 4 fulfils the condition, and an idle one at level
        // 4 does not.
        return quest->missionType == MissionType::BuildingLevel && isBuilding(*city, quest->parameter, quest->goal - 1);
    }
    case HasBuilding: return city && hasBuilding(*city, value);
    case Trains:
        return city && city->soldierFactories &&
               city->soldierFactories->findIf(
                   [](const OM_SoldierFactoryOfCity& slot) { return !slot.isEmpty() && slot.count > 0; });
    // Wounded soldiers and those still in training count as well, so a city whose standing troops
    // are all gone can still pass.
    case HasSoldiers:
        return city && city->soldiers && city->soldiers->findIf([](const OM_SoldierOfCity& soldier) {
            return soldier.type != SoldierType::None &&
                   (soldier.standing > 0 || soldier.wounded > 0 || soldier.inTraining > 0);
        });
    // A building at level 0 does not pass, even while it is busy.
    case Builds: return city && isBuilding(*city, value, 1);
    default: return false;
    }
}

} // namespace

// --- Moving the script on ---

OM_Script* GameScene::getCurrentScript() const {
    return g_ScriptHeader ? g_ScriptHeader->currentScript : nullptr;
}

// Only the guidance that started the script moves it: a quest guide that has ended is gone for good.
void GameScene::doNextScript() {
    if (g_ScriptHeader && !g_ScriptHeader->paused && g_ScriptHeader->isGuidanceRunning())
        g_ScriptHeader->doNextScript();
}

// Replaces a pending advance instead of adding a second one, so two calls in a row move the script
// once, after the later delay. The callback is tied to the command that is current now: if
// something else moves the script on before the time is up, the timer does nothing.
void GameScene::doNextScriptWithDelay(double seconds) {
    stopActionByTag(SceneActionTag::kNextScript);
    registOnceAction(this, nextScriptForThisCommand(), seconds, SceneActionTag::kNextScript);
}

// Unlike doNextScript, this does not look at the paused flag, so a paused script can still be
// moved to another command.
void GameScene::goToScript(OM_Script* command) {
    if (g_ScriptHeader && g_ScriptHeader->isGuidanceRunning())
        g_ScriptHeader->goToScript(command);
}

// Takes milliseconds, where doNextScriptWithDelay takes seconds.
void GameScene::delayScript(int milliseconds) {
    callIf(tutorialText_, &Tutorial_Text::delayScript, milliseconds);
}

// --- Loading a script ---

namespace {

// Every script starts on a clean overlay, and on a clean focus layer unless a quest guide keeps its label there.
void clearLayers(Tutorial_Text* text, Tutorial_FocusLayer* focus) {
    // A null focus layer means that it is left exactly as it is; startScriptForQuestGuide relies
    // on this. Otherwise the guide is ended before the layer's children are removed.
    if (focus) {
        focus->endQuestGuide();
        focus->removeAllChildren();
        focus->setVisible(true);
    }
    if (text) {
        text->removeAllChildren();
        text->setVisible(true);
    }
}

// Hands the script over to g_ScriptHeader, which owns it from then on. The guidance is set first,
// so the global never holds an unmarked script. The returned reference is good only until the
// global is reset or replaced, which endScript does.
OM_ScriptHeader& loadScript(std::unique_ptr<OM_ScriptHeader> script, Guidance guidance) {
    script->guidance = guidance;
    g_ScriptHeader = std::move(script);
    return *g_ScriptHeader;
}

} // namespace

void GameScene::startScript(int scriptId) {
    clearLayers(tutorialText_.get(), tutorialFocus_.get());
    // The old script is destroyed before the new one is built. Without this line both would exist
    // until the assignment in loadScript.
    g_ScriptHeader.reset();
    // g_bTutorial must already have its value for this run, as it alone decides which guidance the
    // script belongs to.
    const Guidance guidance = g_bTutorial ? Guidance::FirstTutorial : Guidance::NewTutorial;
    loadScript(std::make_unique<OM_ScriptHeader>(scriptId, false), guidance).startScript();
}

// Serves the new tutorials only, so the guidance is fixed here and not chosen from g_bTutorial as
// in startScript.
void GameScene::startScriptWithStep(int scriptId, int step) {
    clearLayers(tutorialText_.get(), tutorialFocus_.get());
    g_ScriptHeader.reset();
    loadScript(std::make_unique<OM_ScriptHeader>(scriptId, true), Guidance::NewTutorial).startScriptWithStep(step);
}

void GameScene::startScriptForQuestGuide(int scriptId) {
    // The focus layer is withheld because startQuestGuide has prepared it and put the guide's
    // label there; clearing it here would remove the label.
    clearLayers(tutorialText_.get(), nullptr);
    g_ScriptHeader.reset();
    loadScript(std::make_unique<OM_ScriptHeader>(scriptId, false), Guidance::QuestGuide).startScript();
}

void GameScene::startScriptForFirstScreenGuide(int scriptId) {
    clearLayers(tutorialText_.get(), tutorialFocus_.get());
    g_ScriptHeader.reset();
    OM_ScriptHeader& script = loadScript(std::make_unique<OM_ScriptHeader>(), Guidance::FirstScreenGuide);
    // These scripts are found by name: guide 11 loads "kScript_A11". The header is created empty,
    // so its data must be set before startScript runs.
    script.setDataWithScriptName(formatText("kScript_A%d", scriptId));
    script.startScript();
}

// Every kind of run ends here: the layers are cleared and hidden, and the script goes.
void GameScene::endScript(bool keepGuides) {
    unlockMap();
    // Taken before the guide is ended, because the check near the end of this method asks which
    // guide was running on entry.
    const int firstScreenGuide = g_nFirstScreenGuide;
    // At most one of these three runs is ended, the first tutorial before a new one and a new one
    // before a first-screen guide.
    if (g_bTutorial)
        endTutorial();
    else if (g_bNewTutorial)
        endNewTutorial(keepGuides);
    else if (g_nFirstScreenGuide != -1)
        endFirstScreenGuide();
    // Checked apart from the chain above. endQuestGuide returns at once while either tutorial flag
    // is still set, so the layers are cleared again below in any case.
    if (g_nQuestGuide != -1)
        endQuestGuide();

    if (tutorialText_) {
        tutorialText_->removeFill();
        tutorialText_->removeAllChildren();
        tutorialText_->setVisible(false);
    }
    // The script goes after the runs' own endings, so those still find it. From here on
    // getCurrentScript gives null, and timed work that was waiting for one of its commands no
    // longer advances anything.
    g_ScriptHeader.reset();
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
    // The waiting callback runs only now, when the layers are hidden and the script is gone, so
    // whatever it opens is not cleared by the lines above.
    if (firstScreenGuide == kCityUnitGuide && firstGuideDone_)
        gotoForFirstGuide(kCityUnitGuide);
    // With keepGuides set, quest guides are not watched again, and endNewTutorial has ended
    // silently, without the attendance request or the event check. Code that starts another
    // tutorial straight afterwards passes true.
    if (!keepGuides)
        restartQuestGuideMonitoring();
}

void GameScene::endScriptForEnterBackground() {
    endScript(true);
}

// --- The first tutorial ---

// It plays in the kingdom's first city, without the game server: the requests of its steps are answered here. A new
// player's scene has no city yet, so the city is entered first, while the server is still there to give it; the
// entry comes back here.
void GameScene::startTutorial() {
    setTSlotValue(TSlot::TutorialEnded, false);
    // The country is stored beside the flag, here and in endTutorial, so that the flag can be
    // matched to a country; -1 stands for none.
    setTSlot64Value(TSlot64::TutorialCountry, g_Country ? g_Country->id : -1);
    stopActionByTag(SceneActionTag::kNextScript);
    // Periodic requests and the watchdog are stopped before either way on, since the tutorial
    // drops the connection on purpose.
    g_bRequestPeriodic = false;
    stopActionByTag(SceneActionTag::kWatchdog);
    // This path only begins the entry into the home city and returns. Neither the script nor the
    // map lock is started until the method is called again with a map and a city.
    if (!map_ || !currentCity()) {
        if (g_Country)
            g_Country->setSelectedCity(kHomeCity);
        g_nGameMode = GameMode::Login;
        startConnectProgressbar();
        return;
    }
    // From here no answer can come from the server, so everything that the steps show must already
    // be loaded.
    disconnectSFS();
    setFocusMenuBuildingType(-1);
    callIf(tutorialText_, &Tutorial_Text::startTutorial);
    lockMap();
}

// The kingdom begins for real after a new login, whose first request tells the server that the tutorial is over.
void GameScene::endTutorial() {
    stopActionByTag(SceneActionTag::kNextScript);
    callIf(tutorialText_, &Tutorial_Text::endTutorial);
    unlockMap();
    // Both slots are written before the reconnect is scheduled, so they are in place when the new
    // login begins.
    setTSlotValue(TSlot::TutorialEnded, true);
    setTSlot64Value(TSlot64::TutorialCountry, g_Country ? g_Country->id : -1);
    addLoginBG();
    // The delay lets endScript, which calls this method, finish clearing the layers and dropping
    // the script before the connection starts.
    runAfter(kReconnectDelay, {this, &GameScene::connectSFS});
}

void GameScene::connectSFS() {
    application().connectSFS();
}

// --- First-screen guides ---

void GameScene::startFirstScreenGuide(int guide) {
    // Only guide 11 is ever shown, and only once, with no tutorial and no other first-screen guide
    // running. In every other case the step that the guide would have held up is taken at once.
    if (guide != kFirstScreenGuide || g_bTutorial || g_bNewTutorial ||
        getFirstGuideConfig(kFirstScreenGuide) == kGuideSeen || g_nFirstScreenGuide != -1) {
        gotoForFirstGuide(guide);
        return;
    }
    // Watching for quest guides is switched off and a running one is taken down, because both
    // kinds of guide use the same two layers.
    g_bMonitoringQuestGuide = false;
    callIf(hud_, &UILayer::refreshQuestButtonStatus, true);
    unlockMap();
    callIf(tutorialText_, &Tutorial_Text::endQuestGuide);
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
    g_nQuestGuide = -1;
    callIf(tutorialText_, &Tutorial_Text::startFirstScreenGuide, kFirstScreenGuide);
}

// Both members must be set before the guide is started: when it is not shown, the other overload
// goes to gotoForFirstGuide at once, which uses them up.
void GameScene::startFirstScreenGuide(int guide, Node* target, NodeCallback done) {
    firstGuideTarget_ = target;
    firstGuideDone_ = std::move(done);
    startFirstScreenGuide(guide);
}

// Empties both members before calling anything, so the callback runs at most once and may itself
// store a new target without losing it. Only guide 29 with a city unit as its target gets the
// call; for guide 11 the callback is dropped. A target that is null fails the cast, so it is never
// called with nothing.
void GameScene::gotoForFirstGuide(int guide) {
    Node* target = firstGuideTarget_.get();
    const NodeCallback done = std::move(firstGuideDone_);
    firstGuideDone_ = {};
    firstGuideTarget_.reset();
    if (guide == kCityUnitGuide && dynamic_cast<UI_KingdomCityUnit*>(target))
        done(target);
}

void GameScene::endFirstScreenGuide() {
    if (g_bTutorial || g_bNewTutorial || g_nFirstScreenGuide == -1)
        return;
    unlockMap();
    // Written while g_nFirstScreenGuide still names the guide. startFirstScreenGuide reads this
    // mark and does not show guide 11 a second time.
    setFirstGuideConfig(g_nFirstScreenGuide, kGuideSeen);
    callIf(tutorialText_, &Tutorial_Text::endFirstScreenGuide);
    if (tutorialFocus_) {
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
}

// --- Quest guides ---

void GameScene::startQuestGuide(int guide) {
    if (g_bNewTutorial)
        return;
    if (guide == kNoQuestHelpGuide)
        callIf(hud_, &UILayer::refreshQuestButtonStatus, false);
    // The focus layer is made ready before the overlay starts the guide, since a script loaded
    // through startScriptForQuestGuide leaves that layer untouched.
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(true);
        tutorialFocus_->startQuestGuide();
    }
    callIf(tutorialText_, &Tutorial_Text::startQuestGuide, guide);
}

void GameScene::endQuestGuide() {
    if (g_bTutorial || g_bNewTutorial)
        return;
    // Done before the check for a running guide, so the quest button is refreshed even when there
    // is nothing to end.
    callIf(hud_, &UILayer::refreshQuestButtonStatus, true);
    if (g_nQuestGuide == -1)
        return;
    unlockMap();
    callIf(tutorialText_, &Tutorial_Text::endQuestGuide);
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
}

// A locked script puts the ending off; a guide that has no script loaded is ended.
void GameScene::checkEndQuestGuide() {
    if (g_nQuestGuide != -1 && !(g_ScriptHeader && g_ScriptHeader->locked))
        endQuestGuide();
}

// The two outcomes run opposite ways: an unfulfilled condition lets the script continue, a
// fulfilled one marks the guide quest as done and ends the guide. For example, HasBuilding with a
// type that the city already has ends it.
void GameScene::ifConditionIsFullfillThenEndScript(int conditionType, int value) {
    if (!holds(conditionType, value)) {
        doNextScript();
        return;
    }
    if (OM_Quest* quest = g_Country ? g_Country->guideQuest.get() : nullptr)
        quest->guideDone = true;
    endQuestGuide();
}

// --- The layers' commands ---

void GameScene::lockOn() {
    // The map and the overlay hold separate locks, so both are set here and both must be released
    // in lockOff.
    lockMap();
    callIf(tutorialText_, &Tutorial_Text::lockOn);
}

void GameScene::lockOff() {
    unlockMap();
    callIf(tutorialText_, &Tutorial_Text::lockOff);
}

void GameScene::showMenu(int width, int height, int anchorType, bool blink) {
    callIf(tutorialText_, &Tutorial_Text::showMenu, width, height, anchorType, blink);
}

// Resets the scene's record of the focus as well as what is drawn, so a screen that asks
// afterwards does not find the previous step's target.
void GameScene::hideMenu() {
    tutorialFocusMode_ = -1;
    tutorialFocusType_ = -1;
    focusMenuBuildingType_ = -1;
    callIf(tutorialText_, &Tutorial_Text::hideMenu);
    hideFocus();
}

void GameScene::cleanFocusMenuForNewTutorial() {
    callIf(tutorialText_, &Tutorial_Text::cleanFocusMenuForNewTutorial);
}

// The leading colons reach the free function of the same name. Without them the method would call
// itself without end.
void GameScene::cleanHireFocusMenuForNewTutorial() {
    ::cleanHireFocusMenuForNewTutorial();
}

void GameScene::setFocusMenuAnchorType(int anchorType) {
    callIf(tutorialText_, &Tutorial_Text::setFocusMenuAnchorType, anchorType);
}

void GameScene::setFocusMenuSize(Size size) {
    callIf(tutorialText_, &Tutorial_Text::setFocusMenuSize, size);
}

void GameScene::showFocus(int kind, bool arrowOnly, int angle, int target, const std::string& code) {
    if (tutorialFocus_)
        tutorialFocus_->showFocus(kind, arrowOnly, angle, target, code);
}

void GameScene::showAFocus(int kind, int target, NodeCallback tapped) {
    if (tutorialFocus_)
        tutorialFocus_->showAFocus(kind, target, std::move(tapped));
}

void GameScene::showAFocus(int kind, const std::string& code, NodeCallback tapped) {
    if (tutorialFocus_)
        tutorialFocus_->showAFocus(kind, code, std::move(tapped));
}

void GameScene::hideFocus() {
    if (tutorialFocus_)
        tutorialFocus_->hideFocus();
}

void GameScene::showBG(int picture) {
    // Ignored when no command is current, a check that showBG2 does not make.
    if (getCurrentScript())
        callIf(tutorialText_, &Tutorial_Text::showBG, picture);
}

void GameScene::hideBG() {
    callIf(tutorialText_, &Tutorial_Text::hideBG);
}

void GameScene::showBG2(int picture, bool withSkip, const std::string& folder) {
    callIf(tutorialText_, &Tutorial_Text::showBG2, picture, withSkip, folder);
}

void GameScene::hideBG2() {
    callIf(tutorialText_, &Tutorial_Text::hideBG2);
}

void GameScene::showBGText(int text, int holdMilliseconds) {
    if (tutorialText_)
        tutorialText_->showBGText(text, holdMilliseconds);
}

void GameScene::showBGText(int firstText, int secondText, int holdMilliseconds) {
    if (tutorialText_)
        tutorialText_->showBGText(firstText, secondText, holdMilliseconds);
}

void GameScene::goNextBGText() {
    callIf(tutorialText_, &Tutorial_Text::goNextBGText);
}

void GameScene::showBoxText(int first, int second, const std::string& key) {
    callIf(tutorialText_, &Tutorial_Text::showBoxText, first, second, key);
}

void GameScene::showBoxFText(int first, int second, const std::string& key) {
    callIf(tutorialText_, &Tutorial_Text::showBoxFText, first, second, key);
}

void GameScene::hideBoxText() {
    callIf(tutorialText_, &Tutorial_Text::hideBoxText);
}

void GameScene::fillOn(int rgb) {
    callIf(tutorialText_, &Tutorial_Text::fillOn, rgb);
}

void GameScene::fillOff() {
    callIf(tutorialText_, &Tutorial_Text::fillOff);
}

void GameScene::showLetterText(int text, int rgb) {
    callIf(tutorialText_, &Tutorial_Text::showLetterText, text, rgb);
}

void GameScene::showImage(int picture, Point position) {
    callIf(tutorialText_, &Tutorial_Text::showImage, picture, position);
}

void GameScene::hideImage(int picture) {
    callIf(tutorialText_, &Tutorial_Text::hideImage, picture);
}

void GameScene::setImageOpacity(int picture, int percent) {
    callIf(tutorialText_, &Tutorial_Text::setImageOpacity, picture, percent);
}

// Without the overlay there is nothing to play the battle on, and the tutorial ends.
void GameScene::showBattleAniWithReportID(const std::string& briefKey, const std::string& reportKey,
                                          const std::string& logKey) {
    if (!tutorialText_) {
        endScript();
        return;
    }
    // Each of the three can be absent on its own if its text does not decode; the overlay is given
    // them as they are.
    const std::optional<SFSArray> brief = scriptedArray(briefKey);
    const std::optional<SFSArray> report = scriptedArray(reportKey);
    const std::optional<SFSArray> log = scriptedArray(logKey);
    tutorialText_->showAnimationAttackWithReportData(brief, report, log);
}
