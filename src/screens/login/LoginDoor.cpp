/*
 * Passes calls from the login on to whichever scene is running, so that callers need not hold a
 * scene or test for one. Most functions go to g_CurrentScene; those that need the city go to
 * g_GameScene, and some go to the interface layer. The two scene pointers are not interchangeable:
 * while the login runs, a scene may be current without being the game's scene yet, and
 * enterFirstTutorial is where one becomes the other.
 */
#include "screens/login/LoginDoor.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/TimedActions.h"
#include "screens/hud/UILayer.h"
#include "screens/login/UI_LoginConnectProgressbar.h"

namespace {

constexpr double kBuildingAnimationInterval = 0.1;

} // namespace

// The stage count is declared in two headers; the build stops if only one of them is changed.
static_assert(kCityEntryStages == OrrimundLayer::kCityEntryStages);

void addLoginBG() {
    if (g_CurrentScene)
        g_CurrentScene->addLoginBG();
}

void cleanLoginBG() {
    if (g_CurrentScene)
        g_CurrentScene->cleanLoginBG();
}

void showLoginSelectCountryType() {
    if (g_CurrentScene)
        g_CurrentScene->showLoginSelectCountryType();
}

void selectorDoActionCityInfoGeneral(int stage, bool fromLogin) {
    if (g_CurrentScene)
        g_CurrentScene->selectorDoActionCityInfoGeneral(stage, fromLogin);
}

void sendUserCountry() {
    if (g_CurrentScene)
        g_CurrentScene->sendUserCountry();
}

void sendNewLog_FTE(int step) {
    if (g_CurrentScene)
        g_CurrentScene->sendNewLog_FTE(step);
}

void checkShowAttendance() {
    if (g_CurrentScene)
        g_CurrentScene->checkShowAttendance();
}

void resetEventButton() {
    callIf(getuiLayer(), &UILayer::resetEventButton);
}

// Goes through g_GameScene, so it does nothing while only g_CurrentScene is set.
// enterFirstTutorial calls the scene directly instead.
void startTutorial() {
    if (g_GameScene)
        g_GameScene->startTutorial();
}

void enterFirstTutorial() {
    // The cast gives null both when no scene is running and when the running one is not a
    // GameScene, so one test covers both.
    auto* scene = dynamic_cast<GameScene*>(g_CurrentScene);
    if (!scene)
        return;
    scene->hideSelectGameServer(false);
    scene->hideSpinner();
    // Set before the game is initialised and the tutorial starts, because functions that reach the
    // scene through g_GameScene do nothing while it is null.
    g_GameScene = scene;
    scene->cleanLoginBG();
    scene->initGameSceneForNewStart();
    scene->startTutorial();
}

void initIAP() {
    callIf(g_CurrentScene, &OrrimundLayer::initIAP);
}

void initIAPWithFirst() {
    if (g_CurrentScene)
        g_CurrentScene->initIAPWithFirst();
}

void submitScoreToGameCenter(int score, const std::string& leaderboard) {
    if (g_CurrentScene)
        g_CurrentScene->submitScoreToGameCenter(score, leaderboard);
}

UI_LoginConnectProgressbar* getUILoginProgress() {
    return g_CurrentScene ? g_CurrentScene->getUILoginProgress() : nullptr;
}

// On false nothing has been scheduled, and the caller must go through the stages itself or the
// entry into the city stops there.
bool startCityEntryStages(int firstStagePercent, double interval) {
    UI_LoginConnectProgressbar* bar = getUILoginProgress();
    if (!bar)
        return false;
    // The target and the stages are set before the repeating action is registered, so its first
    // tick finds the bar prepared. The bar is both the owner and the target of that action.
    bar->setNextTargetP(firstStagePercent);
    bar->armCityEntryStages();
    registRepeatAction(bar, {bar, &UI_LoginConnectProgressbar::selectorDoActionCityInfoGeneral_New}, interval);
    return true;
}

void startConnectProgressbar() {
    callIf(g_CurrentScene, &OrrimundLayer::startConnectProgressbar);
}

void sendNewLog_Session(const std::optional<std::string>& session, int mode) {
    callIf(g_CurrentScene, &OrrimundLayer::sendNewLog_Session, session, mode);
}

// --- Worlds, servers and the account's saved data ---

void showLoginSelectZone() {
    if (g_CurrentScene)
        g_CurrentScene->showLoginSelectZone();
}

// OrrimundLayer has members with the same names as this and several other functions here. Inside
// that class an unqualified call finds the member, and the free function needs a leading "::".
void setLoginMode() {
    if (g_CurrentScene)
        g_CurrentScene->setLoginMode();
}

void connectServer() {
    if (g_CurrentScene)
        g_CurrentScene->connectServer();
}

void connectGameServer(const std::string& host, int port) {
    if (g_CurrentScene)
        g_CurrentScene->connectGameServer(host, port);
}

void disconnectEntryServer() {
    if (g_CurrentScene)
        g_CurrentScene->disconnectEntryServer();
}

void selectorTryAgainDownloadContents() {
    if (g_CurrentScene)
        g_CurrentScene->selectorTryAgainDownloadContents();
}

void saveDataConfirm() {
    if (g_CurrentScene)
        g_CurrentScene->saveDataConfirm();
}

void loadDataConfirm_LoginEntry() {
    if (g_CurrentScene)
        g_CurrentScene->loadDataConfirm_LoginEntry();
}

// --- From the zone into the game ---

void stopTaggedActionForGame() {
    if (g_CurrentScene)
        g_CurrentScene->stopTaggedActionForGame();
}

void startTaggedActionForGame() {
    if (g_CurrentScene)
        g_CurrentScene->startTaggedActionForGame();
}

void startChattingRefreshAction() {
    callIf(getuiLayer(), &UILayer::startChattingRefreshAction);
}

void resetProductBuildingStatus() {
    if (g_GameScene)
        g_GameScene->resetProductBuildingStatus();
}

void cleanAllQueueInfo() {
    if (g_GameScene)
        g_GameScene->cleanAllQueueInfo();
}

void cleanChat() {
    callIf(getuiLayer(), &UILayer::cleanChat);
}

void rebuildBattleMenu() {
    callIf(getuiLayer(), &UILayer::rebuildBattleMenu);
}

void requestRemainingInformation() {
    if (!g_GameScene)
        return;
    GameScene& scene = *g_GameScene;
    scene.requestNewTerritoryForRegenMonster(MsgFlags::SecondPath | MsgFlags::Silent);
    scene.requestCountryInfoItem(MsgFlags::Silent);
    // Without a current city only the requests about the country and the general ones are sent.
    if (const OM_City* city = currentCity()) {
        // Read before the refresh is requested, so the test that follows does not go back to the
        // city. Only a home city also asks for the country's present.
        const bool atHome = city->cityType == CityType::Home;
        scene.requestCityInfoRefresh();
        if (atHome)
            scene.requestCountryInfoPresent(MsgFlags::Silent);
        scene.requestCityInfoInstalledTrap(MsgFlags::Silent);
        scene.requestCityInfoMagicFly(MsgFlags::Silent);
        scene.sendRequestCityInfoMarketForMarketOpenTimer();
    }
    scene.requestCountryInfoRentalEquip(MsgFlags::Silent);
    scene.requestCountryInfoTrap(MsgFlags::Silent);
    scene.requestMGiftInfo();
    scene.requestCompInfo(true);
    scene.requestCountryInfoGuild(MsgFlags::Silent);
}

void restartBuildingAnimation() {
    if (!g_GameScene)
        return;
    g_GameScene->resetProductBuildingStatus();
    // The running animation is stopped under its tag before a new one is registered with the same
    // tag. Otherwise each call would add one more, and the buildings would be animated several
    // times per interval.
    g_GameScene->stopActionByTag(SceneActionTag::kGameTick);
    OrrimundLayer::registRepeatAction(g_GameScene, {g_GameScene, &GameScene::animateBuilding},
                                      kBuildingAnimationInterval, SceneActionTag::kGameTick);
}

void hideGameOptions() {
    // Looks at the running scene rather than g_GameScene, which may not be set during the login,
    // and takes the layer from that same scene.
    if (const auto* scene = dynamic_cast<GameScene*>(g_CurrentScene))
        callIf(scene->getuiLayer(), &UILayer::hideFullPopupOption);
}

void refreshSceneLanguage() {
    auto* scene = dynamic_cast<GameScene*>(g_CurrentScene);
    if (!scene)
        return;
    // In login mode only the login's texts are refreshed; the game's interface is left alone.
    if (scene->isLoginMode()) {
        scene->refreshLanguageForLogin();
        return;
    }
    // The layer may be missing, in which case there are no texts to refresh.
    if (UILayer* hud = scene->getuiLayer()) {
        hud->refreshFullPopupOption();
        hud->refreshQueueInfo(QueueKind::Construction, false);
        hud->refreshQueueInfo(QueueKind::Training, false);
        hud->refreshMainMenuLanguage();
    }
}
