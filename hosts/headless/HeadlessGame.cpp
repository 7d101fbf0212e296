#include "hosts/headless/HeadlessGame.h"

#include "engine/Director.h"
#include "engine/system/Resources.h"
#include "hosts/common/Pinch.h"
#include "hosts/common/Script.h"
#include "hosts/offscreen/OffscreenSurface.h"
#include "realm/Folders.h"

#include <sstream>

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr double kPatience = 60;
constexpr double kPauseAfterInput = 0.5; // long enough for most popups to open
constexpr int kDragSteps = 10;

std::filesystem::path makeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orrimund-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    return name;
}

std::array<HostTouch, 1> fingerAt(Point point) {
    const Point pixel = director().sceneToSurface(point);
    return {HostTouch{0, pixel.x, pixel.y}};
}

} // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)), ownsDataFolder_(options_.dataFolder.empty()) {
    if (ownsDataFolder_)
        options_.dataFolder = makeTemporaryFolder();
    launch();
}

HeadlessGame::~HeadlessGame() {
    quit();
    std::error_code ignored;
    if (ownsDataFolder_)
        std::filesystem::remove_all(options_.dataFolder, ignored);
}

void HeadlessGame::launch() {
    host_ = std::make_unique<HeadlessHost>(options_.dataFolder,
                                           realm::Options{.tablesFolder = realm::bundledFolder("tables"),
                                                          .siteFolder = realm::bundledFolder("site"),
                                                          .picturesFolder = realm::bundledFolder("resources"),
                                                          .zoneCount = options_.zoneCount,
                                                          .notice = options_.notice,
                                                          .newMarket = options_.newMarket,
                                                          .events = options_.events,
                                                          .secret = realm::kOwnRealmSecret,
                                                          .jewels = options_.jewels,
                                                          .skipFirstTutorial = !options_.firstTutorial,
                                                          .beginLaterTutorials = options_.laterTutorials});
    // A restart never turns the clock back, though nothing saved since a skip may tell the time.
    const double now = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
    if (clockAtQuit_ > now)
        host_->advanceClock(clockAtQuit_ - now);
    setResourceFolders({realm::bundledFolder("resources")});
    watchForFaults();

    nativeInit(options_.size.width, options_.size.height);
    runFrame();
}

void HeadlessGame::quit() {
    if (host_)
        clockAtQuit_ = static_cast<double>(host_->getCurrentTimeMills()) / 1000;
    nativeShutdown();
    forgetFaults();
    surface_.reset();
    host_.reset();
}

void HeadlessGame::restart() {
    quit();
    launch();
}

void HeadlessGame::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    runScript(*this, lines, {.name = "script"});
}

void HeadlessGame::runFrame() {
    host_->advanceClock(kFrame);
    nativeStep(static_cast<float>(kFrame));
    host_->deliverEvents();
}

void HeadlessGame::wait(double seconds) {
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames)
        runFrame();
}

bool HeadlessGame::waitUntil(const std::function<bool()>& condition) {
    for (auto frames = std::lround(kPatience / kFrame); !condition(); --frames) {
        if (frames == 0)
            return false;
        runFrame();
    }
    return true;
}

void HeadlessGame::tap(Point point) {
    nativeTouchesBegin(fingerAt(point));
    runFrame();
    nativeTouchesEnd(fingerAt(point));
    wait(kPauseAfterInput);
}

void HeadlessGame::drag(Point from, Point to) {
    nativeTouchesBegin(fingerAt(from));
    // The finger rests for the last steps, so that nothing glides on.
    for (int step = 1; step <= kDragSteps + 2; ++step) {
        runFrame();
        nativeTouchesMove(fingerAt(from + (to - from) * std::min(1.0f, static_cast<float>(step) / kDragSteps)));
    }
    nativeTouchesEnd(fingerAt(to));
    wait(kPauseAfterInput);
}

void HeadlessGame::pinch(float factor) {
    const Point centre = director().surfaceSize().centre();
    ::pinch(centre.x, centre.y, factor);
    wait(kPauseAfterInput);
}

void HeadlessGame::pressBack() {
    if (host_->isTextFieldVisible())
        host_->dismissKeyboard();
    else
        nativeKeyDown(HostKey::Back);
    wait(kPauseAfterInput);
}

void HeadlessGame::saveScreenshot(const std::filesystem::path& file) {
    if (!surface_)
        surface_ = OffscreenSurface::create(options_.size.width, options_.size.height);
    if (!surface_)
        throw std::runtime_error("screenshots need EGL, which is not available");

    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    nativeDraw();
    if (!surface_->saveScreenshot(file))
        throw std::runtime_error("cannot write " + file.string());
}
