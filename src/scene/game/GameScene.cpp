// The scene's life: the splashes, building and clearing the city's layers, and its small pieces of state.
#include "scene/GameScene.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_Country.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/hud/UILayer.h"
#include "screens/map/MapDoor.h"
#include "widgets/UI_Common.h"

// Owns nothing. The scene clears it on exit and in its destructor, but only while it still points
// to that scene, so a successor already stored here keeps its place.
GameScene* g_GameScene = nullptr;

static const GlobalReset reset(g_GameScene);

namespace {

constexpr float kFirstSplashSeconds = 1.5f;
// The second splash stays up while the sheets load; this is only long enough for it to be drawn.
constexpr float kSecondSplashSeconds = 0.1f;

template <class LayerType>
void removeLayer(Weak<LayerType>& layer) {
    // The layer may be gone already, as the reference is weak; its parent is what holds it.
    if (layer)
        layer->removeFromParent();
    layer.reset();
}

} // namespace

// --- Lifecycle ---

Scene* GameScene::scene() {
    auto* root = make<Scene>();
    root->addChild(create());
    return root;
}

GameScene* GameScene::create() {
    return make<GameScene>();
}

GameScene::GameScene() {
    splashBackground_.show(this, make<ColorLayer>(withAlpha(kWhite)));
    showSplash("SplashImage/splash_google.png");
}

GameScene::~GameScene() {
    if (g_GameScene == this)
        g_GameScene = nullptr;
}

void GameScene::onEnter() {
    OrrimundLayer::onEnter();
    // Loading starts about 1.6 seconds after entering: 1.5 for the first splash, then 0.1 in which
    // the second gets drawn.
    runAction(sequence(delay(kFirstSplashSeconds), call(this, &GameScene::changeSplash), delay(kSecondSplashSeconds),
                       call(this, &OrrimundLayer::loadBaseUIAndMainUIResouce)));
}

void GameScene::onExit() {
    // Cleared ahead of the cleanup, so code reached from the steps below that tests the pointer
    // finds no game scene.
    if (g_GameScene == this)
        g_GameScene = nullptr;
    cleanLoginBG();
    UI_Common::freeMainUI();
    cleanAllPopup(true);
    OrrimundLayer::onExit();
}

void GameScene::showSplash(const std::string& file) {
    hideSplashPicture();
    splash_.adopt(place(this, Sprite::fromFile(file), kAnchorCentre, windowCentre()));
}

void GameScene::changeSplash() {
    // If removeSplash has run in the meantime, there is no picture to change, and showing one
    // would bring the splash back.
    if (splash_)
        showSplash("SplashImage/splash_quelbrand.png");
}

void GameScene::removeSplash() {
    hideSplashPicture();
    splashBackground_.hide();
}

// A splash picture shows only while the game starts, so its texture need not stay.
void GameScene::hideSplashPicture() {
    // The texture is reached through the sprite, so it has to be dropped from the cache before the
    // slot lets the sprite go.
    if (splash_)
        textureCache().remove(splash_->texture());
    splash_.hide();
}

void GameScene::initGameScene() {
    // The scene can be set up again while parts of an earlier game are still on it. These, the
    // map, the HUD and the balloons go first, or the new ones would be added beside them.
    for (NodeSlot* leftOver : std::initializer_list<NodeSlot*>{
             &sixthDungeonInfo_, &sixthDungeonStatusBar_, &sixthLand_, &tooltip_, &attendanceChart_, &specialOffer_,
             &newLandGuide_, &intensifyFail_, &tutorialText_, &tutorialFocus_})
        leftOver->hide();
    removeCityMap();
    removeLayer(hud_);
    removeBalloons();

    addChild(makeCityMap(), SceneZ::kMap);
    addChild(makeBalloons(), SceneZ::kBalloons);
    hud_ = UILayer::create();
    // hud_ is a weak reference; being a child of the scene is what keeps the layer.
    addChild(hud_, SceneZ::kHud);

    startInGameMode(SceneZ::kTutorial);
    warMedalAnimationRuns_ = false;
}

// Stops the game tick before taking the interface apart. The HUD is hidden rather than removed,
// and showUILayer brings it back.
void GameScene::cleanGameContents() {
    stopTaggedActionForGame();
    removeGetResourceUIAll();
    removePreviousUI();
    callIf(hud_, &Node::setVisible, false);
}

// --- Layers ---

void GameScene::setUILayer(UILayer* layer) {
    hud_ = layer;
}

UILayer* GameScene::getuiLayer() const {
    return hud_;
}

UI_FullPopup* GameScene::getUIFullPopup() const {
    return callIf(hud_, &UILayer::getUIFullPopup);
}

void GameScene::showUILayer() {
    callIf(hud_, &Node::setVisible, true);
}

float GameScene::getMainMenuBarHeight() const {
    return callIf(hud_, &UILayer::getMainMenuBarHeight);
}

float GameScene::getResourceBarHeight() const {
    return callIf(hud_, &UILayer::getResourceBarHeight);
}

// --- Scene state ---

void GameScene::hideTappedWaringMessage() {
    tappedWarning_.hide();
}

void GameScene::hideAnimationMessageForGameScene() {
    animationMessage_.hide();
}

void GameScene::hideDungeonEquipBonusHistory() {
    dungeonBonusHistory_.hide();
}

// Looks at the loaded report, so it is also false when there is no country or no report.
bool GameScene::isAttackDungeon() const {
    return g_Country && g_Country->report && g_Country->report->kind == BattleKind::Dungeon;
}
