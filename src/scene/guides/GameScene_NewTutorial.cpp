// Starting, resuming and ending the later tutorials, and ending every script run in one place.
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapLayer.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

#include <utility>

namespace {

// Handed to doNextScriptWithDelay when checkTrainCompleteForNewTutorial finds the training done,
// so the next step follows after a short wait and not within the same call.
constexpr double kScriptPause = 0.2;
// The first-screen guide whose end hands over to the kingdom city unit that started it.
constexpr int kKingdomCityGuide = 29;

// Both start methods ask this before they end the running script, so a refused start leaves that
// script in place. By then the pending next-script action is already stopped in either method.
bool mayRunNewTutorial() {
    return g_Country && isOn(Setting::NewTutorial);
}

} // namespace

// --- Starting ---

void GameScene::startNewTutorial(int tutorialId) {
    // The quick quest guide is hidden and reset before the check below, so it goes even when the
    // tutorial is then refused.
    hideQuickQuestGuide();
    resetQuickQuestGuide();
    // A next step still waiting from the previous script would otherwise run in the middle of the
    // new one.
    stopActionByTag(SceneActionTag::kNextScript);
    if (!mayRunNewTutorial())
        return;
    hideAnimation();
    // Must come before the text layer starts the tutorial: endScript empties and hides that layer
    // and resets g_ScriptHeader. Passing true keeps the old script's end from asking for
    // attendance or restarting quest guide monitoring while a new tutorial is about to begin.
    endScript(true);
    setFocusMenuBuildingType(-1);
    callIf(tutorialText_, &Tutorial_Text::startNewTutorial, tutorialId);
    if (map_) {
        map_->setInitConfigForNewTutorial(false);
        map_->adjustBuildingUIPosition();
        // endScript has just unlocked the map, so the lock is taken again here, after the old
        // script is gone.
        map_->lockOn();
    }
    showNewTutorialMode(true);
}

// A chapter that cannot go on from where the server left it is closed there instead.
void GameScene::startNewTutorialWithStep(int tutorialId, int step) {
    stopActionByTag(SceneActionTag::kNextScript);
    if (!mayRunNewTutorial())
        return;
    hideAnimation();
    endScript(true);
    const OM_City* city = currentCity();
    // Resuming needs the home city in front and both an ID and a step that pass validation. If one
    // of these fails, the old script has already been ended, the chapter is reported as ended and
    // nothing new starts.
    if (!city || city->cityType != CityType::Home || !isValidTutorialID(tutorialId) ||
        !isValidTutorialStep(tutorialId, step)) {
        // sendTutoEnd takes no argument, so the chapter is put in the global for the length of the
        // call and then set back to -1, which leaves no tutorial marked as current.
        g_nCurrentTutorialID = tutorialId;
        sendTutoEnd();
        g_nCurrentTutorialID = -1;
        return;
    }
    setFocusMenuBuildingType(-1);
    callIf(tutorialText_, &Tutorial_Text::startNewTutorialWithStep, tutorialId, step);
    if (map_) {
        // With the SixthLand status the map keeps its configuration and its building UI where they
        // are, but it is locked all the same.
        if (!hasGameStatus(GameStatus::SixthLand)) {
            map_->setInitConfigForNewTutorial(false);
            map_->adjustBuildingUIPosition();
        }
        map_->lockOn();
    }
    showNewTutorialMode(true);
}

// --- Ending ---

void GameScene::endScript(bool keepGuides) {
    // Ends whichever script is running and leaves both tutorial layers empty and hidden. With
    // keepGuides true, a new tutorial ends silently and quest guide monitoring is not restarted,
    // as callers want when another script follows at once.
    callIf(map_, &MapLayer::lockOff);
    // Copied before anything is ended, because the test near the bottom must see the guide that
    // was running when the call began, even if ending it changes the global.
    const int firstScreenGuide = g_nFirstScreenGuide;
    // At most one of these three is ended per call, and a tutorial takes precedence over a
    // first-screen guide.
    if (g_bTutorial)
        endTutorial();
    else if (g_bNewTutorial)
        endNewTutorial(keepGuides);
    else if (g_nFirstScreenGuide != -1)
        endFirstScreenGuide();
    // Not part of the chain above, since a quest guide can be on as well. endQuestGuide returns
    // early if a tutorial flag is still set, so the tutorials have to be ended first.
    if (g_nQuestGuide != -1)
        endQuestGuide();

    // Done again here for the paths on which no quest guide was ended, and for a quest guide that
    // left the text alone because a first-screen guide was on.
    if (tutorialText_) {
        tutorialText_->removeFill();
        tutorialText_->removeAllChildren();
        tutorialText_->setVisible(false);
    }
    g_ScriptHeader.reset();
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
    // Comes after both layers are cleared, so that the clearing cannot wipe what the hand-over
    // puts there. It happens whatever keepGuides says.
    if (firstScreenGuide == kKingdomCityGuide)
        gotoForFirstGuide(kKingdomCityGuide);
    if (!keepGuides)
        restartQuestGuideMonitoring();
}

void GameScene::endScriptForEnterBackground() {
    // True means a silent end: no attendance request, event check or guide monitoring is started
    // on the way into the background.
    endScript(true);
}

// Takes down the tutorial's screen state, then, unless silent, goes on to what follows a tutorial.
// The first such end in which g_bSendAttendInfo is still false leads to attendance or events; with
// the flag set, only the quest guide timer is started.
void GameScene::endNewTutorial(bool silent) {
    stopActionByTag(SceneActionTag::kNextScript);
    hideMenu();
    if (tutorialText_) {
        tutorialText_->endTutorial();
        if (map_) {
            map_->lockOff();
            map_->refreshCityInfoMapArea();
            if (!hasGameStatus(GameStatus::SixthLand))
                map_->adjustBuildingUIPosition();
        }
    }
    showNewTutorialMode(false);
    if (silent)
        return;
    if (g_bSendAttendInfo) {
        initQuestGuideTimer();
        return;
    }
    // Set before the branch, so a later end takes the timer path above even if this one had no
    // reward rows and went to checkShowEvent.
    g_bSendAttendInfo = true;
    if (baseTable().hasRows(Table::BaseRewardSelection))
        sendAttendInfo();
    else
        checkShowEvent();
}

// --- Quest guides ---

// A quest guide's script goes with it: left alive, a later lock of it would hold the map with nothing on the screen.
void GameScene::endQuestGuide() {
    if (g_bTutorial || g_bNewTutorial)
        return;
    // Placed before the test for a running guide, so the quest button is refreshed even when there
    // is no guide to end.
    callIf(hud_, &UILayer::refreshQuestButtonStatus, true);
    if (g_nQuestGuide == -1)
        return;
    callIf(map_, &MapLayer::lockOff);
    callIf(tutorialText_, &Tutorial_Text::endQuestGuide);
    // The script header and the text layer are shared with the first-screen guide. While one of
    // those is on, they are left alone and only the focus layer is cleared.
    if (g_nFirstScreenGuide == -1) {
        g_ScriptHeader.reset();
        if (tutorialText_) {
            tutorialText_->removeFill();
            tutorialText_->removeAllChildren();
        }
    }
    if (tutorialFocus_) {
        tutorialFocus_->endQuestGuide();
        tutorialFocus_->removeAllChildren();
        tutorialFocus_->setVisible(false);
    }
}

void GameScene::checkEndQuestGuide() {
    // A locked script keeps its guide. With no header at all nothing holds it, so the guide is
    // ended.
    if (g_nQuestGuide != -1 && !(g_ScriptHeader && g_ScriptHeader->locked))
        endQuestGuide();
}

// --- What the steps wait for ---

// Done when the barracks' slot for the script's soldier has no time left; with nothing to watch there is nothing to
// wait for either.
bool GameScene::checkTrainCompleteForNewTutorial() {
    const OM_City* city = currentCity();
    OM_BuildingOfCity* barrack = city ? city->getBuilding(BuildingType::Barrack) : nullptr;
    const OM_SoldierFactoryOfCity* factory =
        barrack && city->soldierFactories ? city->soldierFactories->findIf([&](const OM_SoldierFactoryOfCity& slot) {
            return slot.buildingId == barrack->id && static_cast<int>(slot.soldierType) == g_nDForNewTutorial;
        })
                                          : nullptr;
    // A missing city, barracks or slot gives a null factory and counts as done, so the script
    // cannot hang on training that does not exist.
    tutorialTrainingDone_ = !factory || factory->getRemainTime() <= 0;
    if (!tutorialTrainingDone_)
        return false;
    // Stopped only once the training is done; on the early return above, the waiting action is
    // left as it was.
    stopActionByTag(SceneActionTag::kTutorialWait);
    if (factory) {
        // The script goes on with the training popup in front. If another full popup is open it is
        // closed first, and barrack cannot be null here because the slot was found through it.
        if (!dynamic_cast<UI_FullPopupTrainingSoldier*>(getUIFullPopup())) {
            if (getUIFullPopup())
                selectorHome(false);
            callIf(hud_, &UILayer::showFullPopupTrainingSoldier, barrack);
        }
        hideWaitMessageForNewTutorial();
    }
    doNextScriptWithDelay(kScriptPause);
    return true;
}

// --- Tap arrows that call back ---

void GameScene::showAFocus(int kind, int target, NodeCallback tapped) {
    // Without a focus layer the callback is dropped and never called, so a script must not count
    // on it in that case.
    if (tutorialFocus_)
        tutorialFocus_->showAFocus(kind, target, std::move(tapped));
}

void GameScene::showAFocus(int kind, const std::string& code, NodeCallback tapped) {
    if (tutorialFocus_)
        tutorialFocus_->showAFocus(kind, code, std::move(tapped));
}

void GameScene::cleanHireFocusMenuForNewTutorial() {
    // The cast gives null both when no full popup is open and when a different one is, so the call
    // can be made at any step.
    if (auto* recruits = dynamic_cast<UI_FullPopupRecruitHero*>(getUIFullPopup()))
        recruits->cleanHireFocusMenuForNewTutorial();
}
