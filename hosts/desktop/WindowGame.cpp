#include "hosts/desktop/WindowGame.h"

#include "app/NativeEntry.h"
#include "engine/Director.h"
#include "engine/render/Image.h"
#include "hosts/common/SavedTime.h"
#include "hosts/desktop/Window.h"
#include "hosts/offscreen/OffscreenSurface.h"
#include "realm/Folders.h"
#include "realm/state/SaveFile.h"

#include <cmath>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Of the game's time, which a busy machine slows: a replay that takes a minute there may take several of the real
// clock. A game that no longer moves on at all still gives up after the longest real wait.
constexpr double kPatience = 60;
constexpr double kSettling = 5;
constexpr auto kLongestRealWait = std::chrono::minutes(5);
constexpr auto kDeliveryPatience = 5s;
// How long each click of a double tap holds the button down.
constexpr auto kClickHeld = 40ms;
constexpr double kPauseAfterInput = 0.5; // long enough for most popups to open
constexpr double kDragStep = 1.0 / 30;
constexpr int kDragSteps = 10;
constexpr double kZoomPerNotch = 1.1;

double systemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

WindowGame::WindowGame(Window& window, std::filesystem::path dataFolder, realm::Options realmOptions)
    : window_(window), dataFolder_(std::move(dataFolder)), realmOptions_(std::move(realmOptions)),
      input_(window.sdlWindow()),
      start_(static_cast<double>(
          std::max(kFirstLaunch, latestSavedTime(realm::loadWorld(dataFolder_ / realm::kSaveFileName))))) {
    watchForFaults();
    launch();
}

WindowGame::WindowGame(Window& window, std::filesystem::path dataFolder, Server server)
    : window_(window), dataFolder_(std::move(dataFolder)), input_(window.sdlWindow()), start_(systemSeconds()),
      server_(std::move(server)) {
    watchForFaults();
    launch();
}

WindowGame::~WindowGame() {
    quit();
    forgetFaults();
}

double WindowGame::now() const {
    const std::chrono::duration<double> played = Clock::now() - started_;
    return start_ + played.count() + static_cast<double>(skippedMilliseconds_.load()) / 1000;
}

void WindowGame::launch() {
    if (server_) {
        host_ = std::make_unique<DesktopHost>(dataFolder_, server_->address, server_->port);
        host_->recordSentCommands();
        window_.launch();
        frame();
        return;
    }
    realm::Options options = realmOptions_;
    options.saveFile = dataFolder_ / realm::kSaveFileName;
    options.clock = [this] { return static_cast<realm::Time>(now()); };
    realm_.emplace(std::move(options), OwnRealm::Play::ByScript);
    host_ = realm_->host(dataFolder_);
    host_->keepClock([this] { return now(); });
    host_->recordSentCommands();
    window_.launch();
    frame();
}

void WindowGame::quit() {
    window_.end();
    host_.reset();
    realm_.reset();
}

void WindowGame::restart() {
    quit();
    launch();
}

void WindowGame::frame(Image* picture) {
    if (!window_.frame(*host_, picture))
        throw std::runtime_error("the window was closed, or the game left");
}

// A busy machine may hold a frame back for longer than the game lets one step be, and the game's animations then
// fall behind the real clock: a wait of the real clock alone can leave a popup still closing, its shade still taking
// the next tap. So a wait lasts its time on both clocks.
void WindowGame::wait(double seconds) {
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    const double gameEnd = nativeRenderedSeconds() + seconds;
    do
        frame();
    while ((Clock::now() < end || nativeRenderedSeconds() < gameEnd) && Clock::now() < start + kLongestRealWait);
}

bool WindowGame::waitUntil(const std::function<bool()>& condition) {
    return waitFor(condition, kPatience);
}

bool WindowGame::settle(const std::function<bool()>& condition) {
    return waitFor(condition, kSettling);
}

bool WindowGame::waitFor(const std::function<bool()>& condition, double seconds) {
    const double end = nativeRenderedSeconds() + seconds;
    const auto latest = Clock::now() + kLongestRealWait;
    while (!condition()) {
        if (nativeRenderedSeconds() >= end || Clock::now() >= latest)
            return false;
        frame();
    }
    return true;
}

void WindowGame::skip(double seconds) {
    if (server_)
        throw std::runtime_error("the clock of a realm that runs elsewhere cannot be moved");
    skippedMilliseconds_ += std::llround(seconds * 1000);
}

void WindowGame::deliver(const std::function<void()>& input) {
    const int before = window_.inputCount();
    input();
    const auto end = Clock::now() + kDeliveryPatience;
    while (window_.inputCount() == before) {
        if (Clock::now() >= end)
            throw std::runtime_error("the window never received the input");
        frame();
    }
}

Point WindowGame::pixelOf(Point scenePoint) const {
    const Point at = window_.windowPointOf(scenePoint);
    return {std::round(at.x), std::round(at.y)};
}

void WindowGame::moveTo(Point scenePoint) {
    pointer_ = pixelOf(scenePoint);
    input_.moveTo(*pointer_);
}

void WindowGame::click() {
    deliver([&] { input_.press(); });
    frame();
    deliver([&] { input_.release(); });
}

void WindowGame::tap(Point point) {
    moveTo(point);
    click();
    wait(kPauseAfterInput);
}

// The gap of a double tap is the player's, on the real clock, however far the game lags behind: the X server gives
// the second click when its time comes, though the game is in the middle of a long frame.
void WindowGame::doubleTap(Point point) {
    moveTo(point);
    const int before = window_.inputCount();
    input_.doubleClick(kClickHeld,
                       std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(kDoubleTapGap)));
    const auto end = Clock::now() + kDeliveryPatience;
    while (window_.inputCount() < before + 4) {
        if (Clock::now() >= end)
            throw std::runtime_error("the window never received the double tap");
        frame();
    }
    wait(kPauseAfterInput);
}

void WindowGame::drag(Point from, Point to) {
    moveTo(from);
    deliver([&] { input_.press(); });
    // The button rests for the last steps, so that nothing glides on.
    for (int step = 1; step <= kDragSteps + 2; ++step) {
        const Point at = from + (to - from) * std::min(1.0f, static_cast<float>(step) / kDragSteps);
        // A move to the same pixel gives no event to wait for.
        if (pixelOf(at) != pointer_)
            deliver([&] { moveTo(at); });
        wait(kDragStep);
    }
    deliver([&] { input_.release(); });
    wait(kPauseAfterInput);
}

void WindowGame::pinch(float factor) {
    const double notches = std::log(factor) / std::log(kZoomPerNotch);
    if (std::lround(notches) == 0)
        throw std::runtime_error("the wheel zooms in steps of 1.1");
    moveTo(windowSize().centre());
    for (long notch = std::labs(std::lround(notches)); notch > 0; --notch)
        deliver([&] { input_.turnWheel(notches > 0 ? 1 : -1); });
    wait(kPauseAfterInput);
}

void WindowGame::pressBack() {
    deliver([&] { input_.pressEscape(); });
    wait(kPauseAfterInput);
}

void WindowGame::type(std::string_view text) {
    for (const char character : text)
        deliver([&] {
            if (!input_.typeCharacter(character))
                throw std::runtime_error("the keyboard has no key for a character of the text");
        });
    wait(kPauseAfterInput);
}

void WindowGame::saveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    Image picture;
    frame(&picture);
    if (!savePng(picture, file))
        throw std::runtime_error("cannot write " + file.string());
}
