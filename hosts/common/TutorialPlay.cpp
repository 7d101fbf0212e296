#include "hosts/common/TutorialPlay.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/common/ScriptedGame.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "screens/tutorial/TutorialDoor.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/menus/UI_Button.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// A tutorial's script, while it is the one that runs; a quest guide's is not a tutorial.
const OM_ScriptHeader* tutorialScript() {
    const OM_ScriptHeader* script = g_ScriptHeader.get();
    return (g_bTutorial || g_bNewTutorial) && script && script->isGuidanceRunning() ? script : nullptr;
}

const Node* overlay() {
    return getTutorialOverlay();
}

// The overlay's buttons that let touches through to the element under them, the newest last.
std::vector<const UI_Button*> touchButtons(const Node& layer) {
    std::vector<const UI_Button*> buttons;
    const Node* skip = getTutorialSkipButton(&layer);
    for (const Node* child : layer.children())
        if (const auto* button = dynamic_cast<const UI_Button*>(child); button && button != skip)
            buttons.push_back(button);
    return buttons;
}

bool isOnOverlay(const Node* node) {
    for (; node; node = node->parent())
        if (isTutorialOverlay(node))
            return true;
    return false;
}

// How long a player looks before a tap.
constexpr double kPlayerPause = 0.5;

Rect window() {
    return {Point(), windowSize()};
}

// A tap asked for anywhere lands where none of the overlay's buttons lies.
std::optional<Point> freeSpot(const Node& layer) {
    const std::vector<const UI_Button*> buttons = touchButtons(layer);
    for (const Point fraction :
         std::array{Point(0.5f, 0.5f), Point(0.5f, 0.85f), Point(0.15f, 0.5f), Point(0.85f, 0.15f)}) {
        const Point at = windowSize().at(fraction);
        if (std::ranges::none_of(buttons, [&](const UI_Button* button) { return button->worldBox().contains(at); }))
            return at;
    }
    return std::nullopt;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

// What lies over the game and asks to be answered first: the device's own questions (to stay, not to leave) and the
// game's alerts.
std::optional<Point> answerOnTop() {
    for (const char* key : {"tHostText_Stay", "tHostText_OK"})
        if (const TextLabel* label = findLabel(TextPattern::literal(getStringForIPhone(key)));
            label && isOnButton(label))
            return label->worldBox().centre();
    if (const Node* alert = g_GameScene ? g_GameScene->getAlert() : nullptr)
        for (const MenuItem* button : liveButtons())
            if (isWithin(button, alert))
                return button->worldBox().centre();
    return std::nullopt;
}

void answerWhatIsOnTop(ScriptedGame& game) {
    for (int tries = 0; tries < 3; ++tries) {
        const std::optional<Point> answer = answerOnTop();
        if (!answer)
            return;
        game.tap(*answer);
        game.wait(kPlayerPause);
    }
}

} // namespace

TutorialWait tutorialWait() {
    const OM_ScriptHeader* script = tutorialScript();
    const OM_Script* command = script && !script->paused ? script->currentScript : nullptr;
    if (!command)
        return {};
    TutorialWait wait{.kind = TutorialWait::Time, .turn = script->commandCounter};
    if (command->is("TAP") || command->is("BGTEXT") || command->is("BGTEXT2")) {
        wait.kind = TutorialWait::Tap;
    } else if (script->awaitedFocus()) {
        wait.kind = TutorialWait::Element;
        if (const Node* layer = overlay()) {
            const std::vector<const UI_Button*> buttons = touchButtons(*layer);
            if (!buttons.empty())
                wait.element = buttons.back()->worldBox();
        }
    }
    return wait;
}

std::optional<std::string> tutorialWedge() {
    const TutorialWait wait = tutorialWait();
    const Node* layer = overlay();
    switch (wait.kind) {
    case TutorialWait::Nothing:
    case TutorialWait::Time: return std::nullopt;
    case TutorialWait::Tap:
        if (!isTutorialTouchLocked(layer) || !freeSpot(*layer))
            return "the step asks for a tap that the overlay does not take";
        return std::nullopt;
    case TutorialWait::Element: break;
    }
    if (wait.element.width <= 0 || wait.element.height <= 0)
        return "the step waits on an element that no button lets a tap through to";
    const Point centre = wait.element.centre();
    if (!window().contains(centre))
        return "the step waits on an element outside the window";
    // A building on the map takes its tap from the map.
    if (g_GameScene && g_GameScene->getTutorialFocusType() == 2)
        return std::nullopt;
    const std::vector<MenuItem*> buttons = liveButtons();
    const bool takesTap = std::ranges::any_of(
        buttons, [&](const MenuItem* button) { return !isOnOverlay(button) && button->worldBox().contains(centre); });
    if (!takesTap)
        return "nothing under the step's arrow takes a tap";
    return std::nullopt;
}

bool playTutorialStep(ScriptedGame& game) {
    answerWhatIsOnTop(game);
    const TutorialWait wait = tutorialWait();
    const auto movedOn = [&] {
        const TutorialWait now = tutorialWait();
        return now.kind == TutorialWait::Nothing || now.turn != wait.turn;
    };
    if (wait.kind == TutorialWait::Nothing)
        return true;
    if (wait.kind == TutorialWait::Time)
        return game.waitUntil(movedOn);
    // As a player taps, once what was pointed at has come to rest, and again when a tap came too early to count: a
    // tap that counted takes the step's button away, or moves the script on.
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        game.wait(kPlayerPause);
        if (movedOn())
            return true;
        // What the step waits on may be on its way, as a popup opens behind its splash or a battle plays out: a
        // player waits for the screen to come to rest before calling the step wedged.
        if (tutorialWedge() && !game.waitUntil([&] { return movedOn() || !tutorialWedge(); }))
            return false;
        if (movedOn())
            return true;
        const Node* layer = overlay();
        if (wait.kind == TutorialWait::Element)
            game.tap(tutorialWait().element.centre());
        else if (const std::optional<Point> spot = layer ? freeSpot(*layer) : std::nullopt)
            game.tap(*spot);
        game.wait(kPlayerPause);
        const TutorialWait now = tutorialWait();
        if (movedOn() || (wait.kind == TutorialWait::Element && now.element.width <= 0))
            return game.waitUntil(movedOn);
    }
    return game.waitUntil(movedOn);
}

namespace {

std::string whereTheScriptIs() {
    const OM_Script* command = g_ScriptHeader ? g_ScriptHeader->currentScript : nullptr;
    return "step " + std::to_string(g_nCurrentTutorialStep) + " (" + (command ? command->keyword : "none") + ")";
}

std::string describe(Point at) {
    return std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y));
}

// Every button on the screen but the step's own element, as it stands once the step has come to rest.
void tapEverythingElse(ScriptedGame& game) {
    game.wait(kPlayerPause);
    game.waitUntil([] { return tutorialWait().kind != TutorialWait::Element || !tutorialWedge(); });
    const TutorialWait wait = tutorialWait();
    if (wait.kind != TutorialWait::Element || tutorialWedge())
        return;
    std::vector<Point> others;
    for (const MenuItem* button : liveButtons())
        if (const Rect box = button->worldBox();
            !isOnOverlay(button) && !box.contains(wait.element.centre()) && !wait.element.contains(box.centre()))
            others.push_back(box.centre());
    const std::string step = whereTheScriptIs();
    const auto movedOn = [&] {
        const TutorialWait now = tutorialWait();
        return now.kind == TutorialWait::Nothing || now.turn != wait.turn;
    };
    for (const Point at : others) {
        game.tap(at);
        game.wait(kPlayerPause);
        // What the tap opened may still be going, as a warning fades or a popup opens behind its splash: the step is
        // judged once the screen has come to rest, as a player would judge it.
        if (!movedOn() && tutorialWedge())
            game.waitUntil([&] { return movedOn() || !tutorialWedge(); });
        if (movedOn())
            throw std::runtime_error("a tap at " + describe(at) + " moved the tutorial on from its " + step +
                                     " to its " + whereTheScriptIs());
        if (const auto wedge = tutorialWedge())
            throw std::runtime_error("after a tap at " + describe(at) + " at its " + step + ": " + *wedge);
    }
}

// The back key at the step once it has come to rest, and the answer to what it asks. A step that waits on a tap or an
// element must still wait on it; one that waits on time may have run out meanwhile.
void pressBackAt(ScriptedGame& game) {
    game.wait(kPlayerPause);
    game.waitUntil([] { return !tutorialWedge(); });
    const TutorialWait wait = tutorialWait();
    if (wait.kind == TutorialWait::Nothing || tutorialWedge())
        return;
    const std::string step = whereTheScriptIs();
    game.pressBack();
    game.wait(kPlayerPause);
    answerWhatIsOnTop(game);
    const auto movedOn = [&] {
        const TutorialWait now = tutorialWait();
        return now.kind == TutorialWait::Nothing || now.turn != wait.turn;
    };
    if (!movedOn() && tutorialWedge())
        game.waitUntil([&] { return movedOn() || !tutorialWedge(); });
    if (wait.kind != TutorialWait::Time && movedOn())
        throw std::runtime_error("the back key moved the tutorial on from its " + step + " to its " +
                                 whereTheScriptIs());
    if (const auto wedge = tutorialWedge())
        throw std::runtime_error("after the back key at its " + step + ": " + *wedge);
}

enum class Detour { None, Astray, Back };

void playToTheEnd(ScriptedGame& game, Detour detour) {
    // Far more steps than the longest script has.
    constexpr int kMostSteps = 1000;
    for (int step = 0; step < kMostSteps && tutorialWait().kind != TutorialWait::Nothing; ++step) {
        if (detour == Detour::Astray && tutorialWait().kind == TutorialWait::Element)
            tapEverythingElse(game);
        if (detour == Detour::Back)
            pressBackAt(game);
        if (!playTutorialStep(game))
            throw std::runtime_error("the tutorial waits in vain at its " + whereTheScriptIs() + ": " +
                                     tutorialWedge().value_or("nothing moves it on"));
    }
}

} // namespace

void playTutorialToItsEnd(ScriptedGame& game) {
    playToTheEnd(game, Detour::None);
}

void playTutorialAstray(ScriptedGame& game) {
    playToTheEnd(game, Detour::Astray);
}

void playTutorialBackingOut(ScriptedGame& game) {
    playToTheEnd(game, Detour::Back);
}
