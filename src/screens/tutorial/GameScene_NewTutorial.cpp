// Starting, resuming and ending the later tutorials, and what their steps wait for.
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapDoor.h"
#include "screens/troops/TroopDoor.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

#include <algorithm>
#include <map>

namespace {

// The new tutorials, and the steps besides the first at which each can be resumed.
const std::map<int, std::vector<int>> kResumableSteps{
    {8100, {22, 30, 33, 52, 56, 58, 60, 62, 65}},
    {8200, {5, 13, 16, 28, 31, 34, 50}},
    {8300, {5}},
    {8301, {5}},
    {8400, {5, 27}},
    {8500, {5}},
    {8600, {5, 19, 22}},
    {8601, {}},
    {8700, {10}},
    {8800, {5, 21}},
    {8900, {5, 11}},
};

constexpr double kScriptPause = 0.2;

bool mayRunNewTutorial() {
    return g_Country && isOn(Setting::NewTutorial);
}

} // namespace

// --- The overlay and the focus layer ---

// A new player's story is told over the login background, before there is a city to show.
void GameScene::initGameSceneForNewStart() {
    hideGameTitleLogo();
    tutorialText_.hide();
    callIf(tutorialFocus_, &Tutorial_FocusLayer::endQuestGuide);
    tutorialFocus_.hide();
    startInGameMode(SceneZ::kTutorialOverLogin);
}

void GameScene::startInGameMode(int tutorialZ) {
    initGameMode(GameMode::InGame);
    callIf(g_GameScene, &GameScene::resetQuickQuestGuide);
    callIf(tutorialText_.show(this, Tutorial_Text::allocTutorial_Text(), tutorialZ), &Node::setVisible, false);
    callIf(tutorialFocus_.show(this, Tutorial_FocusLayer::create(), tutorialZ), &Node::setVisible, false);
}

// --- Starting ---

void GameScene::startNewTutorial(int tutorialId) {
    hideQuickQuestGuide();
    resetQuickQuestGuide();
    stopActionByTag(SceneActionTag::kNextScript);
    if (!mayRunNewTutorial())
        return;
    hideAnimation();
    endScript(true);
    setFocusMenuBuildingType(-1);
    callIf(tutorialText_, &Tutorial_Text::startNewTutorial, tutorialId);
    if (map_) {
        fitMapForNewTutorial();
        lockMap();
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
    if (!city || city->cityType != CityType::Home || !isValidTutorialID(tutorialId) ||
        !isValidTutorialStep(tutorialId, step)) {
        g_nCurrentTutorialID = tutorialId;
        sendTutoEnd();
        g_nCurrentTutorialID = -1;
        return;
    }
    setFocusMenuBuildingType(-1);
    callIf(tutorialText_, &Tutorial_Text::startNewTutorialWithStep, tutorialId, step);
    if (map_) {
        if (!hasGameStatus(GameStatus::SixthLand))
            fitMapForNewTutorial();
        lockMap();
    }
    showNewTutorialMode(true);
}

bool GameScene::isValidTutorialID(int tutorialId) {
    return kResumableSteps.contains(tutorialId);
}

bool GameScene::isValidTutorialStep(int tutorialId, int step) {
    return step == 1 || (isValidTutorialID(tutorialId) && std::ranges::count(kResumableSteps.at(tutorialId), step) > 0);
}

// --- Ending ---

void GameScene::endNewTutorial(bool silent) {
    stopActionByTag(SceneActionTag::kNextScript);
    hideMenu();
    if (tutorialText_) {
        tutorialText_->endTutorial();
        if (map_) {
            unlockMap();
            refreshMapArea();
            if (!hasGameStatus(GameStatus::SixthLand))
                placeMapPanels();
        }
    }
    showNewTutorialMode(false);
    if (silent)
        return;
    if (g_bSendAttendInfo) {
        initQuestGuideTimer();
        return;
    }
    g_bSendAttendInfo = true;
    if (baseTable().hasRows(Table::BaseRewardSelection))
        sendAttendInfo();
    else
        checkShowEvent();
}

// --- What the steps wait for ---

// Done when the barracks' slot for the script's soldier has no time left; with nothing to watch there is nothing to
// wait for either.
void GameScene::checkTrainCompleteForNewTutorial() {
    const OM_City* city = currentCity();
    OM_BuildingOfCity* barrack = city ? city->getBuilding(BuildingType::Barrack) : nullptr;
    const OM_SoldierFactoryOfCity* factory =
        barrack && city->soldierFactories ? city->soldierFactories->findIf([&](const OM_SoldierFactoryOfCity& slot) {
            return slot.buildingId == barrack->id && static_cast<int>(slot.soldierType) == g_nDForNewTutorial;
        })
                                          : nullptr;
    tutorialTrainingDone_ = !factory || factory->getRemainTime() <= 0;
    if (!tutorialTrainingDone_)
        return;
    stopActionByTag(SceneActionTag::kTutorialWait);
    if (factory) {
        if (!isFullPopupTrainingSoldierOpen()) {
            if (getUIFullPopup())
                selectorHome(false);
            callIf(hud_, &UILayer::showFullPopupTrainingSoldier, barrack);
        }
        hideWaitMessageForNewTutorial();
    }
    doNextScriptWithDelay(kScriptPause);
}
