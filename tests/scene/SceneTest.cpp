/*
 * Builds a new scene for each test and gives the tests their means to pass time, press buttons and
 * read what reached the host. The constructor stops before any login; enterGame() then fills the
 * globals of a logged-in country. takeSent() and takeCalls() empty the host's whole list, not just
 * the matches, so what a test does not ask for in that call is lost.
 */
#include "tests/scene/SceneTest.h"

#include "app/PNClient.h"
#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/system/Resources.h"
#include "model/city/OM_CityHeader.h"
#include "scene/GameScene.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "wire/SFSObject.h"

#include <cmath>

SceneTest::SceneTest() {
    resetEngine();
    setResourceFolders({resourceDir()});
    setupFontHeight();
    UI_Common::initMyGame();
    UI_Common::loadBasicUI();

    director().runScene(GameScene::scene());
    // A step of no length lets the director run once without time passing, before g_CurrentScene
    // is read.
    director().step(0);
    scene = dynamic_cast<GameScene*>(g_CurrentScene);
    // Actions are stopped before the splash is removed and the game scene set up by hand. The
    // qualified name calls Node's own version.
    scene->Node::stopAllActions();
    scene->removeSplash();
    scene->initMyGameScene();
}

SceneTest::~SceneTest() {
    resetEngine();
}

OM_City& SceneTest::enterGame() {
    g_Country = std::make_unique<OM_Country>();
    g_Country->id = kCountryId;
    g_Country->connected = true;
    g_Country->tutorialFinished = true;
    g_User->setLoginOK(true);
    g_GameClient = std::make_unique<PN_GameClient>();
    g_User->setGameServerConnection(true);
    g_bConnected = true;
    g_GameScene = scene;

    // The country must exist by now, since addCity() adds to its list.
    OM_City& city = addCity(CityType::Home);
    g_Country->setSelectedCity(&city);
    return city;
}

OM_City& SceneTest::addCity(CityType type) {
    OM_City& city = ensure(g_Country->cities).addNew();
    // The id follows from the type, so two cities of one type would share an id.
    city.id = kCityId + static_cast<int>(type);
    city.cityType = type;
    city.name = "Aldmere";
    return city;
}

void SceneTest::wait(double seconds) {
    // 1/64 is exact in binary, so 64 frames add up to exactly one second. wait(19.5) runs 1248
    // frames, moves the clock by 19 and keeps 0.5 for the next wait.
    constexpr double frame = 1.0 / 64;
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) {
        partOfSecond_ += frame;
        if (partOfSecond_ >= 1) {
            partOfSecond_ -= 1;
            ++host.now;
        }
        director().step(frame);
    }
}

void SceneTest::pressBack() {
    director().handleBackKey();
}

void SceneTest::tapButton(std::string_view captionKey) {
    const std::string caption = getStringForIPhone(captionKey);
    for (Node* node : scene->descendants()) {
        const auto* button = dynamic_cast<UI_Button*>(node);
        // Compares the shown text, not the key; the first match is pressed.
        if (!button || !button->getCaption() || button->getCaption()->text() != caption)
            continue;
        const Point pixels = director().sceneToSurface(button->getCaption()->worldBox().centre());
        director().handleTouch(TouchPhase::Began, {0, pixels.x, pixels.y});
        director().handleTouch(TouchPhase::Ended, {0, pixels.x, pixels.y});
        return;
    }
    ADD_FAILURE() << "No button says " << caption;
}

std::vector<SFSArray> SceneTest::takeSent(std::string_view command) {
    std::vector<SFSArray> bodies;
    // A request without a body still gives an empty array, so the size of the result is the number
    // of requests.
    for (const auto& request : std::exchange(host.requests, {}))
        if (request.command == command)
            bodies.push_back(
                copyOf(SFSObject::newFromBinaryData(request.bytes).getSFSArray("body")).value_or(SFSArray()));
    return bodies;
}

std::string SceneTest::alertText() const {
    return scene->getAlert() ? scene->getAlert()->getMessage() : "";
}

std::vector<std::string> SceneTest::takeCalls(std::string_view prefix) {
    auto calls = std::exchange(host.calls, {});
    std::erase_if(calls, [prefix](const std::string& call) { return !call.starts_with(prefix); });
    return calls;
}
