#include "hosts/headless/SteppedGame.h"

#include "app/NativeEntry.h"
#include "engine/Director.h"
#include "engine/system/Resources.h"
#include "hosts/common/Pinch.h"
#include "hosts/common/StandInHost.h"
#include "hosts/offscreen/OffscreenSurface.h"
#include "realm/Folders.h"

#include <cmath>

namespace {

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

SteppedGame::SteppedGame(SurfaceSize size, std::filesystem::path dataFolder)
    : size_(size), dataFolder_(std::move(dataFolder)), ownsDataFolder_(dataFolder_.empty()) {
    if (ownsDataFolder_)
        dataFolder_ = makeTemporaryFolder();
}

SteppedGame::~SteppedGame() {
    std::error_code ignored;
    if (ownsDataFolder_)
        std::filesystem::remove_all(dataFolder_, ignored);
}

void SteppedGame::start() {
    setResourceFolders({realm::bundledFolder("resources")});
    watchForFaults();
    nativeInit(size_.width, size_.height);
    runFrame();
}

void SteppedGame::stop() {
    nativeShutdown();
    forgetFaults();
    if (surface_)
        director().setScreenKeepsPicture(false);
    surface_.reset();
}

void SteppedGame::wait(double seconds) {
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames)
        runFrame();
}

bool SteppedGame::waitUntil(const std::function<bool()>& condition) {
    for (auto frames = std::lround(kPatience / kFrame); !condition(); --frames) {
        if (frames == 0)
            return false;
        runFrame();
    }
    return true;
}

void SteppedGame::press(Point point) {
    nativeTouchesBegin(fingerAt(point));
    runFrame();
    nativeTouchesEnd(fingerAt(point));
}

void SteppedGame::tap(Point point) {
    press(point);
    wait(kPauseAfterInput);
}

void SteppedGame::doubleTap(Point point) {
    press(point);
    wait(kDoubleTapGap);
    press(point);
    wait(kPauseAfterInput);
}

void SteppedGame::drag(Point from, Point to) {
    nativeTouchesBegin(fingerAt(from));
    // The finger rests for the last steps, so that nothing glides on.
    for (int step = 1; step <= kDragSteps + 2; ++step) {
        runFrame();
        nativeTouchesMove(fingerAt(from + (to - from) * std::min(1.0f, static_cast<float>(step) / kDragSteps)));
    }
    nativeTouchesEnd(fingerAt(to));
    wait(kPauseAfterInput);
}

void SteppedGame::pinch(float factor) {
    const Point centre = director().surfaceSize().centre();
    ::pinch(centre.x, centre.y, factor);
    wait(kPauseAfterInput);
}

void SteppedGame::pressBack() {
    if (host().isTextFieldVisible())
        host().dismissKeyboard();
    else
        nativeKeyDown(HostKey::Back);
    wait(kPauseAfterInput);
}

void SteppedGame::type(std::string_view text) {
    host().typeText(text);
}

void SteppedGame::saveScreenshot(const std::filesystem::path& file) {
    if (!surface_) {
        surface_ = OffscreenSurface::create(size_.width, size_.height);
        if (!surface_)
            throw std::runtime_error("screenshots need EGL, which is not available");
        // The pbuffer keeps what was drawn into it, so every frame is painted onto it, whole or by parts. Through the
        // frame texture, a shot's filtered pixels would be rounded as the path its frame took, which follows the
        // frames drawn before it: one shot more would move the pixels of the shots after it.
        director().setScreenKeepsPicture(true);
    }

    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    nativeDraw();
    if (!surface_->saveScreenshot(file))
        throw std::runtime_error("cannot write " + file.string());
}
