// The base layer's life, its road to the application object, and its timed actions.
#include "scene/OrrimundLayer.h"

#include "app/GameApplication.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/render/PictureCaches.h"
#include "model/lands/OM_6thDungeon.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/SceneListeners.h"
#include "scene/SceneRefs.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"

OrrimundLayer* g_CurrentScene = nullptr;

static const GlobalReset reset(g_CurrentScene);

namespace {

// Volume preferences are divided by this before they reach the audio code: a stored 50 becomes 50
// / 100.0 = 0.5. Being a double, it also keeps the division from cutting down to a whole number.
constexpr double kFullVolume = 100.0;

} // namespace

// --- Lifecycle ---

OrrimundLayer::OrrimundLayer() {
    setBackKeyEnabled(true);
    g_bShowGreyBG = false;
    // The newest layer takes the global at once, even while an older one is still alive. The
    // destructor relies on this to tell whether it has been replaced.
    g_CurrentScene = this;
    connectSceneListeners();
}

OrrimundLayer::~OrrimundLayer() {
    // A replaced layer must leave the global and the listeners alone. If A is built, then B,
    // g_CurrentScene is B; when A is destroyed the test sees B and returns. Without it, A's end
    // would cut off B.
    if (g_CurrentScene != this)
        return;
    g_CurrentScene = nullptr;
    disconnectSceneListeners();
}

void OrrimundLayer::keyBackClicked() {
    doAndroidBack();
}

void OrrimundLayer::initMyGameScene() {
    initMsgTimer();
    if (g_audio) {
        g_audio->stopBGM(true);
        g_audio->setBGMVolume(getPreferenceConfig(Preference::MusicVolume) / kFullVolume);
        g_audio->setSFXVolume(getPreferenceConfig(Preference::EffectVolume) / kFullVolume, false);
    }
    initGameMode(GameMode::StartUp);
    g_nShowSpinnerCount = 0;
}

void OrrimundLayer::initGameMode(GameMode mode) {
    g_bShowedHelpSimpleForHeroStatFactor = false;
    // Entering the game drops selections and status left from before; other modes, such as the
    // StartUp set by initMyGameScene, leave them as they are.
    if (mode == GameMode::InGame) {
        g_6thDungeonSelected.reset();
        g_6thDungeonHeader.reset();
        g_ConstructBuildingOfCity.reset();
        g_BuildingSelected.reset();
        g_BuildingHeader.reset();
        g_nGameStatus = GameStatus::None;
        g_nGameSubStatus = kNoSubStatus;
    }
    g_nGameMode = mode;
}

void OrrimundLayer::loadBaseUIAndMainUIResouce() {
    UI_Common::loadBasicUI();
    UI_Common::loadMainUI();
    callIf(this, &GameScene::removeSplash);
    callIf(g_audio, &TheAudioCode::startEffectMute);
    loginForNewAccountSystem();
}

void OrrimundLayer::setLoginMode() {
    // The contents are cleaned while g_GameScene is still set. Once it is null, the calls guarded
    // by it are skipped until enterTheDominion sets it again.
    callIf(this, &GameScene::cleanGameContents);
    addLoginBG();
    g_GameScene = nullptr;
}

void OrrimundLayer::setGameMode() {
    loginMode_ = false;
    callIf(this, &GameScene::showUILayer);
}

void OrrimundLayer::setNextSceneClass(std::string_view name) {
    hideSpinner();
    Scene* next = NSClassFromString(name);
    // For a name without a class the present scene stays, but its spinner is already gone.
    if (!next)
        return;
    director().runScene(next);
    textureCache().removeUnused();
}

void OrrimundLayer::enterTheDominion(int stage) {
    // Stage 1 changes nothing; every other stage goes on.
    if (stage == 1)
        return;
    // Coming from the login, this layer itself becomes the scene of the game. The cast gives null
    // if it is not a GameScene, which is why the pointer is tested again below. Otherwise the game
    // already stands and its contents are cleaned. loginMode_ is left as it is; setGameMode clears
    // it.
    if (loginMode_) {
        g_GameScene = dynamic_cast<GameScene*>(this);
        callIf(g_GameScene, &GameScene::initGameScene);
    } else {
        callIf(g_GameScene, &GameScene::cleanGameContents);
    }
    if (g_GameScene) {
        g_GameScene->initMsgTimer();
        g_GameScene->checkFacebookAllowed();
    }
}

void OrrimundLayer::endGuides() {
    if (g_GameScene) {
        g_GameScene->endFirstScreenGuide();
        g_GameScene->endQuestGuide();
    }
}

// --- Request road ---

void OrrimundLayer::sendMessage(std::string_view command, const SFSArray& parameters, MsgFlags flags, int switchId) {
    application().sendMessage(command, parameters, flags, switchId);
}

// --- Timed actions ---

Action* OrrimundLayer::registOnceAction(Node* node, NodeCallback callback, int tag) {
    return registOnceAction(node, std::move(callback), kOnceActionDelay, tag);
}

Action* OrrimundLayer::registOnceAction(Node* node, NodeCallback callback, double seconds, int tag) {
    // The action runs on the node, not on this layer, so its life and its tag belong to the node.
    // The node is used without a test and must not be null.
    return node->runAction(sequence(delay(static_cast<float>(seconds)), call(std::move(callback))), tag);
}

Action* OrrimundLayer::registRepeatAction(Node* node, NodeCallback callback, double interval, int tag) {
    // The delay lies inside the repeated sequence, so every round waits first: an interval of 2
    // gives calls at about 2, 4 and 6 seconds.
    return node->runAction(repeatForever(sequence(delay(static_cast<float>(interval)), call(std::move(callback)))),
                           tag);
}

void OrrimundLayer::stopTaggedAction() {
    // The watchdog is stopped just here; cleanAllPopup calls stopTaggedActionForGame directly and
    // so leaves it running.
    stopActionByTag(SceneActionTag::kWatchdog);
    stopTaggedActionForGame();
}

void OrrimundLayer::selectorReplayBGM() {
    callIf(g_audio, &TheAudioCode::selectorReplayBGM);
}

// --- Application services ---

bool OrrimundLayer::isReachable() const {
    return application().isReachable();
}

std::string OrrimundLayer::getNetworkStatusString() const {
    return application().getNetworkStatusString();
}

void OrrimundLayer::checkNReconnection() {
    application().checkNReconnection();
}

void OrrimundLayer::disconnectSFS() {
    application().disconnect();
}

void OrrimundLayer::connectGameServer(const std::string& host, int port) {
    application().connectGameServer(host, port);
}

void OrrimundLayer::disconnectEntryServer() {
    application().disconnectEntryServer();
}

void OrrimundLayer::checkVersionInfoForServerMaintenace_OnLoginEntry() {
    application().checkVersionInfoForServerMaintenace_OnLoginEntry();
}

std::string OrrimundLayer::getSoldierPortraitFileNameWithSoldierType(uint8_t soldierType, int* soldierClass) const {
    // The leading :: picks the free function. Without it the name would find this method, which
    // would call itself without end. The two portrait methods below depend on it likewise.
    return ::getSoldierPortraitFileNameWithSoldierType(soldierType, soldierClass);
}

std::string OrrimundLayer::getHeroPortraitFileName(int imageId) const {
    return ::getHeroPortraitFileName(imageId);
}

std::string OrrimundLayer::getHeroFaceFileName(int imageId) const {
    return ::getHeroFaceFileName(imageId);
}

std::string OrrimundLayer::getBuildingFileName(const std::string& name) const {
    return name;
}

std::string OrrimundLayer::getMapBGFileName(const std::string& name) const {
    return name;
}
